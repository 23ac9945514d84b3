#pragma once
// Monotonic milliseconds for the heartbeat and the server clock's ticking thread: the steady clock, or a
// manual clock that tests move by hand. Waiting threads wake when the deadline passes or their stop token
// fires. Any thread.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>

class NetClock {
public:
    virtual ~NetClock() = default;
    virtual std::int64_t NowMs() const = 0;
    // Blocks until NowMs() >= deadlineMs (true) or a stop is requested (false).
    virtual bool WaitUntil(std::int64_t deadlineMs, std::stop_token stop) = 0;

    static std::shared_ptr<NetClock> Current();
    static void Set(std::shared_ptr<NetClock> clock);  // null: back to the steady clock
};

class SteadyNetClock : public NetClock {
public:
    std::int64_t NowMs() const override;
    bool WaitUntil(std::int64_t deadlineMs, std::stop_token stop) override;

private:
    std::mutex lock;
    std::condition_variable_any wake;
};

// Moves only through Advance, which wakes every waiter whose deadline has passed.
class ManualNetClock : public NetClock {
public:
    std::int64_t NowMs() const override;
    bool WaitUntil(std::int64_t deadlineMs, std::stop_token stop) override;
    void Advance(std::int64_t ms);
    int Waiters() const;  // threads blocked in WaitUntil now
    // Waits (for real, bounded) until n threads are blocked in WaitUntil; for tests that must not race a
    // thread.
    bool WaitForWaiters(int n, std::int64_t realTimeoutMs = 10000) const;

private:
    mutable std::mutex lock;
    mutable std::condition_variable_any changed;
    std::int64_t now = 0;
    int waiters = 0;
};
