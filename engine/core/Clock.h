#pragma once
// The wall clock behind DateTime::Now/UtcNow and local-zone conversion. Process-wide and injectable: tests
// and the test fixture install a FakeClock with Clock::Set and go back to the system clock with Clock::Reset.
// Clocks are read from any thread.

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;  // DateTime ticks, UTC
    // Local time minus UTC at the given UTC instant (DST included where the zone has it).
    virtual TimeSpan LocalOffset(std::int64_t utcTicks) const = 0;

    static std::shared_ptr<Clock> Current();
    static void Set(std::shared_ptr<Clock> clock);  // null goes back to the system clock
    static void Reset();
};

// The machine's clock and time zone (the TZ environment variable or the system zone).
class SystemClock : public Clock {
public:
    std::int64_t UtcNowTicks() const override;
    TimeSpan LocalOffset(std::int64_t utcTicks) const override;
};

// A clock that moves only when told to, with a fixed local offset (no DST).
class FakeClock : public Clock {
public:
    // Default: 2026-01-01 00:00 UTC, local zone UTC+0.
    FakeClock();
    explicit FakeClock(DateTime utcNow, TimeSpan localOffset = TimeSpan());

    std::int64_t UtcNowTicks() const override { return nowTicks.load(std::memory_order_relaxed); }
    TimeSpan LocalOffset(std::int64_t) const override {
        return TimeSpan(offsetTicks.load(std::memory_order_relaxed));
    }

    void SetUtcNow(DateTime utcNow);  // a Local value is converted with this clock's offset
    void Advance(TimeSpan span) { nowTicks.fetch_add(span.Ticks(), std::memory_order_relaxed); }
    void SetLocalOffset(TimeSpan offset) { offsetTicks.store(offset.Ticks(), std::memory_order_relaxed); }

private:
    std::atomic<std::int64_t> nowTicks;
    std::atomic<std::int64_t> offsetTicks;
};

}  // namespace engine
