#pragma once
// The epoch clock in milliseconds and seconds (the servers' time stamps: since 1970-01-01 00:00 UTC) and calendar
// tests for days and weeks. Reads the engine's injected clock; stateless, any thread.

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"

namespace ClientServerLib {

class TimeHelper {
public:
    static constexpr std::int64_t PerDay = 86400000;
    static constexpr std::int64_t PerHour = 3600000;
    static constexpr std::int64_t PerMinute = 60000;
    static constexpr std::int64_t PerSecond = 1000;
    static constexpr std::int64_t PerMillisecond = 1;
    static constexpr std::int64_t epoch = engine::DateTime::UnixEpochTicks;  // 1970-01-01 00:00 UTC in ticks

    static std::int64_t NowMillisecond();  // truncated
    static std::int64_t NowSeconds();      // truncated
    static engine::DateTime MSToDateTime(std::int64_t ms);  // UTC

    // Both taken to local time (a time not marked local counts as UTC); the same year, month and day.
    static bool IsSameDay(engine::DateTime time1, engine::DateTime time2);
    // Whole calendar days from time1's date to time2's date, each cut to its own midnight; negative backwards.
    static int GetIntervalDay(engine::DateTime time1, engine::DateTime time2);
    // The parsed date-time (engine::DateTime::Parse forms); DateTime::MinValue when the text does not parse.
    static engine::DateTime ParseDateTime(std::string_view timeFormat);
    // Sunday 00:00:00 of now's week, now's milliseconds and finer ticks kept; kind kept.
    static engine::DateTime GetWeekStartTime(engine::DateTime now);
    // The coming Sunday 00:00:00.000 (on a Sunday, the next one); kind kept.
    static engine::DateTime GetWeekEndTime(engine::DateTime now);
};

}  // namespace ClientServerLib
