/*
 * Holds the server time in one atomic that is read without a lock; an optional ticker thread
 * advances it between updates.
 */
#include "net/ServerTime.h"

#include "net/NetClock.h"
#include "net/NetLog.h"
#include "shared/TimeHelper.h"

engine::DateTime ServerTime::UtcNow() {
    return ClientServerLib::TimeHelper::MSToDateTime(LongTime());
}

void ServerTime::UpdateSeverTime(std::int64_t ms) {
    std::lock_guard guard(lockObj);
    longTime.store(ms);
}

// A joinable ticker means the thread was already started, so a second call changes nothing.
void ServerTime::OutInit(int frame) {
    if (frame <= 0 || ticker.joinable()) return;
    threadFrame = frame;
    ticker = std::jthread([this](std::stop_token stop) { AddTimeThread(stop); });
}

// The jthread asks its thread to stop and joins it; declared after lockObj, it is destroyed before
// the mutex its thread locks.
ServerTime::~ServerTime() = default;

void ServerTime::AddTimeThread(std::stop_token stop) {
    try {
        auto clock = NetClock::Current();
        // Each deadline is counted from the previous one, so late wake-ups do not add up.
        for (auto next = clock->NowMs() + threadFrame; clock->WaitUntil(next, stop); next += threadFrame) {
            std::lock_guard guard(lockObj);
            longTime.fetch_add(threadFrame);
        }
    } catch (const std::exception& e) {
        NetLog::Exception(std::string("ServerTime ticking stopped: ") + e.what());
    }
}
