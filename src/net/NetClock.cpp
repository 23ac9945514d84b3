/*
 * Supplies the process-wide clock and its two implementations, each able to wait for a deadline
 * and to be interrupted by a stop token. Current hands out a shared_ptr, so a clock replaced
 * through Set lives on while a thread still holds it. The manual clock uses one condition variable
 * both for its waiters and for the tests that count them.
 */
#include "net/NetClock.h"

#include <atomic>
#include <chrono>

namespace {

std::mutex currentLock;
std::shared_ptr<NetClock>& CurrentSlot() {
    static std::shared_ptr<NetClock> clock = std::make_shared<SteadyNetClock>();
    return clock;
}

}  // namespace

std::shared_ptr<NetClock> NetClock::Current() {
    std::lock_guard guard(currentLock);
    return CurrentSlot();
}

void NetClock::Set(std::shared_ptr<NetClock> clock) {
    std::lock_guard guard(currentLock);
    CurrentSlot() = clock ? std::move(clock) : std::make_shared<SteadyNetClock>();
}

std::int64_t SteadyNetClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool SteadyNetClock::WaitUntil(std::int64_t deadlineMs, std::stop_token stop) {
    using namespace std::chrono;
    std::unique_lock guard(lock);
    auto deadline = steady_clock::time_point(milliseconds(deadlineMs));
    // The constantly false predicate sends spurious wake-ups back to waiting.
    wake.wait_until(guard, stop, deadline, [] { return false; });
    return !stop.stop_requested();
}

std::int64_t ManualNetClock::NowMs() const {
    std::lock_guard guard(lock);
    return now;
}

bool ManualNetClock::WaitUntil(std::int64_t deadlineMs, std::stop_token stop) {
    std::unique_lock guard(lock);
    ++waiters;
    // Wakes WaitForWaiters, which watches the count.
    changed.notify_all();
    // With now at 500 and a deadline of 800, Advance(200) leaves the thread waiting and a further
    // Advance(100) releases it with true.
    bool reached = changed.wait(guard, stop, [&] { return now >= deadlineMs; });
    --waiters;
    changed.notify_all();
    return reached;
}

void ManualNetClock::Advance(std::int64_t ms) {
    {
        std::lock_guard guard(lock);
        now += ms;
    }
    changed.notify_all();
}

int ManualNetClock::Waiters() const {
    std::lock_guard guard(lock);
    return waiters;
}

bool ManualNetClock::WaitForWaiters(int n, std::int64_t realTimeoutMs) const {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, std::chrono::milliseconds(realTimeoutMs), [&] { return waiters >= n; });
}
