#pragma once
// A real game server for the tests: listens on 127.0.0.1 on a free port, speaks the frame format, answers
// login and heartbeats, relays bingo broadcasts to the other sessions and misbehaves on command. Runs on its
// own thread; every method may be called from the test's thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/MsgBase.h"

class GameServerFixture {
public:
    GameServerFixture();
    ~GameServerFixture();
    GameServerFixture(const GameServerFixture&) = delete;
    GameServerFixture& operator=(const GameServerFixture&) = delete;

    int Port() const { return port; }

    // What the server has received, in order, from every session.
    std::vector<MsgBase> Received() const;
    int ReceivedCount(int code) const;
    int Accepted() const;      // connections accepted so far
    int OpenSessions() const;  // connections open now
    // Waits on the server's own events (not a sleep) until pred holds or the time runs out.
    bool WaitFor(const std::function<bool()>& pred,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

    void SetServerTime(std::int64_t ms);  // the Time of every reply from now on
    void SetEchoToSender(bool echo);      // relay broadcasts back to their sender too

    void Send(const MsgBase& msg);                  // to every open session
    void SendRaw(std::vector<std::uint8_t> bytes);  // to every open session, as they are
    void SendGarbage();                             // bytes that are no frame
    void CloseMidFrame();                           // half a frame, then close every session
    void SendOverlongFrame(const MsgBase& msg);     // a frame whose body runs past its announced length
    void GoSilent(bool silent);                     // stop answering anything, keep the sessions open
    void DropAll();                                 // close every session cleanly
    void RefuseConnections();                       // stop listening: new connects are refused

    static std::vector<std::uint8_t> FrameOf(const MsgBase& msg);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    int port = 0;
};
