/*
 * Converts between engine ticks and the servers' time stamps by shifting by epoch and scaling by
 * the tick constants, and answers calendar questions from a time's date parts. No state is kept
 * between calls: NowMillisecond and NowSeconds read the clock, and the other methods work on the
 * time or text they are given.
 */
#include "shared/TimeHelper.h"

namespace ClientServerLib {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

std::int64_t TimeHelper::NowMillisecond() {
    return (DateTime::UtcNow().Ticks() - epoch) / TimeSpan::TicksPerMillisecond;
}

std::int64_t TimeHelper::NowSeconds() { return (DateTime::UtcNow().Ticks() - epoch) / TimeSpan::TicksPerSecond; }

DateTime TimeHelper::MSToDateTime(std::int64_t ms) {
    return DateTime(ms * TimeSpan::TicksPerMillisecond + epoch, DateTimeKind::Utc);
}

bool TimeHelper::IsSameDay(DateTime time1, DateTime time2) {
    const DateTime a = time1.ToLocalTime();
    const DateTime b = time2.ToLocalTime();
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

int TimeHelper::GetIntervalDay(DateTime time1, DateTime time2) {
    // Both operands are midnights, so 23:59 to 00:01 on the next day counts as 1, not 0.
    return static_cast<int>((time2.Date().Ticks() - time1.Date().Ticks()) / TimeSpan::TicksPerDay);
}

DateTime TimeHelper::ParseDateTime(std::string_view timeFormat) {
    return DateTime::Parse(timeFormat).value_or(DateTime::MinValue);
}

DateTime TimeHelper::GetWeekStartTime(DateTime now) {
    const std::int64_t back = static_cast<std::int64_t>(now.DayOfWeek()) * TimeSpan::TicksPerDay +
                              now.Hour() * TimeSpan::TicksPerHour + now.Minute() * TimeSpan::TicksPerMinute +
                              now.Second() * TimeSpan::TicksPerSecond;
    return now.AddTicks(-back);
}

DateTime TimeHelper::GetWeekEndTime(DateTime now) {
    // Wednesday is 3 and adds 4 days; Sunday is 0 and adds 7.
    return now.Date().AddDays(7 - static_cast<int>(now.DayOfWeek()));
}

}  // namespace ClientServerLib
