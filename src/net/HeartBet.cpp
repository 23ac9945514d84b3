/*
 * Watches an open link: Start sends one heartbeat at once and launches the thread for the later
 * ones, NoteFrameReceived renews the time of the last frame, and the thread closes the link when
 * that time lies too far back. These times and the running flag are atomic because several threads
 * share them. The decision rests on lastReceiveMono; lastTimeReciveTime only serves the log text
 * here.
 */
#include "net/HeartBet.h"

#include "framework/AppConfigs.h"
#include "net/NetClock.h"
#include "net/NetLog.h"
#include "net/NetMessage.h"
#include "net/NetworkManager.h"
#include "net/ServerTime.h"
#include "shared/TimeHelper.h"

void HeartBet::Start() {
    if (!AppConfigs::OpenHeartBet) return;
    auto clock = NetClock::Current();
    lastReceiveMono.store(clock->NowMs());  // a new link counts from its connect
    lastTimeReciveTime.store(ServerTime::LongTime());
    if (running.load()) return;
    if (heartBetThread.joinable()) heartBetThread.join();  // an ended thread of an earlier link
    NetworkManager::StaticSendStringMessage(NetMessage::HeartBet, "", -1);
    // Set before the thread exists: a thread that ends at once stores false, and storing true
    // after that would hide it.
    running.store(true);
    std::int64_t firstBeat = clock->NowMs() + heartBetInterval;
    heartBetThread =
        std::jthread([this, firstBeat](std::stop_token stop) { HeartBetThread(stop, firstBeat); });
}

void HeartBet::StopHeartBet() {
    if (!heartBetThread.joinable()) return;
    try {
        heartBetThread.request_stop();
        heartBetThread.join();
    } catch (const std::exception& e) {
        NetLog::Exception(std::string("HeartBet: stopping failed: ") + e.what());
    }
    heartBetThread = std::jthread();
    running.store(false);
}

void HeartBet::UpdateSeverTime(std::int64_t serverMs) {
    ServerTime::Instance()->UpdateSeverTime(serverMs);
    lastTimeReciveTime.store(serverMs);
}

void HeartBet::NoteFrameReceived() {
    lastReceiveMono.store(NetClock::Current()->NowMs());
}

void HeartBet::HeartBetThread(std::stop_token stop, std::int64_t firstBeat) {
    // An exception leaving a thread's function would end the process, so both kinds are logged
    // here.
    try {
        auto clock = NetClock::Current();
        // Beats are spaced from firstBeat, not from the last send, so slow sends do not shift
        // them.
        for (std::int64_t next = firstBeat; clock->WaitUntil(next, stop); next += heartBetInterval) {
            std::int64_t silent = clock->NowMs() - lastReceiveMono.load();
            // Silence is tested only on a beat. With 5000 and 8000 ms and the last frame at 2.1 s,
            // the beat at 10 s sees 7900 ms and goes on; the one at 15 s sees 12900 ms and closes.
            if (silent > serverInteval) {
                using ClientServerLib::TimeHelper;
                NetLog::Warning(
                    "Close net work by HeartBet time out! serverTime:" + ServerTime::UtcNow().ToString() +
                    " lastReciveTime:" + TimeHelper::MSToDateTime(lastTimeReciveTime.load()).ToString() +
                    " Inteval:" + std::to_string(silent) + "ms");
                NetworkManager::Close(true);
                break;
            }
            if (!NetworkManager::Connected()) break;
            NetworkManager::StaticSendStringMessage(NetMessage::HeartBet, "", -1);
        }
    } catch (const std::exception& e) {
        NetLog::Exception(std::string("HeartBet thread: ") + e.what());
    } catch (...) {
        NetLog::Exception("HeartBet thread: unknown failure");
    }
    running.store(false);
}
