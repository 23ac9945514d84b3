#pragma once
// The server clock: the Time of the latest message received from the game server, in ms since 1970-01-01 UTC.
// Written by the network manager as messages arrive; read from any thread (64-bit, read and written whole).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/core/DateTime.h"
#include "shared/SingleSysObj.h"

class ServerTime : public ClientServerLib::SingleSysObj<ServerTime> {
public:
    static std::int64_t LongTime() { return longTime.load(); }
    static void LongTime(std::int64_t ms) { longTime.store(ms); }
    static engine::DateTime UtcNow();  // LongTime as a UTC date and time

    void UpdateSeverTime(std::int64_t ms);
    // Starts a thread that adds threadFrame ms to the clock every threadFrame ms of the monotonic clock
    // (NetClock). Nothing in the game starts it, so the clock moves only as messages arrive.
    void OutInit(int threadFrame);
    ~ServerTime();

private:
    friend class ClientServerLib::SingleSysObj<ServerTime>;
    ServerTime() = default;
    void AddTimeThread(std::stop_token stop);

    int threadFrame = 0;
    std::mutex lockObj;
    std::jthread ticker;
    static inline std::atomic<std::int64_t> longTime{0};
};
