/*
 * Holds the process's current clock behind a mutex, and implements the system clock and the
 * settable one. Current returns its own shared_ptr, so a clock one thread is using outlives
 * another thread's Set.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

std::mutex clockMutex;

// Callers hold clockMutex while they read or replace the pointer, since this returns a reference
// to it.
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

// Rounds down where / rounds toward zero: for -1 and 10 the quotient is 0, the remainder is not
// zero and the signs differ, so the result is -1. Instants before 1970 thus fall in the right
// second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

std::shared_ptr<Clock> Clock::Current() {
    std::lock_guard lock(clockMutex);
    return Installed();
}

void Clock::Set(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(clockMutex);
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void Clock::Reset() {
    Set(nullptr);
}

std::int64_t SystemClock::UtcNowTicks() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime::UnixEpochTicks + hundredNs.count();
}

TimeSpan SystemClock::LocalOffset(std::int64_t utcTicks) const {
    static std::once_flag zoneRead;
    // localtime_r is not required to read the TZ setting itself, so it is loaded here, once per
    // process.
    std::call_once(zoneRead, [] { tzset(); });
    auto seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    // The local wall time read back as if it were UTC, minus the instant, is the zone's offset then.
    std::time_t asUtc = timegm(&local);
    if (asUtc == static_cast<std::time_t>(-1)) return TimeSpan();
    // If 12:00 UTC reads as 14:00 local, asUtc is 7200 seconds ahead and the offset is +2 hours.
    return TimeSpan::FromTicks(static_cast<std::int64_t>(asUtc - seconds) * TimeSpan::TicksPerSecond);
}

FakeClock::FakeClock() : FakeClock(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc)) {}

FakeClock::FakeClock(DateTime utcNow, TimeSpan localOffset)
    : nowTicks(utcNow.Ticks()), offsetTicks(localOffset.Ticks()) {
    // A Local start is turned into UTC: 10:00 with an offset of +2 hours is stored as 08:00.
    if (utcNow.Kind() == DateTimeKind::Local) nowTicks = utcNow.Ticks() - localOffset.Ticks();
}

void FakeClock::SetUtcNow(DateTime utcNow) {
    std::int64_t ticks = utcNow.Ticks();
    if (utcNow.Kind() == DateTimeKind::Local) ticks -= offsetTicks.load(std::memory_order_relaxed);
    nowTicks.store(ticks, std::memory_order_relaxed);
}

}  // namespace engine
