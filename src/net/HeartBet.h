#pragma once
// The heartbeat: while a connection is open, a background thread sends code 5 every heartBetInterval ms and
// closes the connection when no frame has arrived for more than serverInteval ms. Both are measured on the
// monotonic NetClock from the last frame received, so a half-open link is found. Started and stopped by the
// network manager on the main thread; the thread's whole body is guarded.

#include <atomic>
#include <cstdint>
#include <thread>

#include "shared/SingleSysObj.h"

class HeartBet : public ClientServerLib::SingleSysObj<HeartBet> {
public:
    void Start();  // no-op unless AppConfigs::OpenHeartBet; keeps a running thread, refreshing its clock
    void StopHeartBet();                          // ends the thread and waits for it
    void UpdateSeverTime(std::int64_t serverMs);  // the server clock and the time of the last receipt
    void NoteFrameReceived();                     // any thread: a frame arrived now (monotonic)
    bool IsRunning() const { return running.load(); }

    std::atomic<std::int64_t> lastTimeReciveTime{
        0};                       // server time of the last received message, ms since 1970
    int heartBetInterval = 5000;  // ms between heartbeats
    int serverInteval = 8000;     // ms without a frame before the link counts as dead

private:
    friend class ClientServerLib::SingleSysObj<HeartBet>;
    HeartBet() = default;
    void HeartBetThread(std::stop_token stop, std::int64_t firstBeat);

    std::jthread heartBetThread;
    std::atomic<bool> running{false};
    std::atomic<std::int64_t> lastReceiveMono{0};  // NetClock ms of the last frame received
};
