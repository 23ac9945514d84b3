#pragma once
// Calendar time: DateTime counts 100-ns ticks since 0001-01-01 00:00 with a kind (UTC, local, unspecified);
// TimeSpan is a signed tick count. Plain values, any thread. Now/UtcNow/Today read the injected clock
// (Clock.h), and local-zone conversion asks the same clock for the zone offset. Arithmetic past 0001-01-01 or
// 9999-12-31 clamps to the ends and logs one warning naming the call.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Fractions round to the nearest tick.
    static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t Ticks() const { return ticks; }
    // Components carry the sign of the span: -1.5 h has Hours() == -1 and Minutes() == -30.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    TimeSpan& operator+=(TimeSpan other) {
        ticks += other.ticks;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan other) {
        ticks -= other.ticks;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00 UTC
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;  // 0001-01-01 00:00, Unspecified
    // Ticks outside [0, MaxTicks] clamp, with a warning.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // An invalid date or time (month 13, February 30, hour 24) gives MinValue and a warning.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local, from the injected clock
    static DateTime UtcNow();  // UTC, from the injected clock
    static DateTime Today();   // local midnight of Now()
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a bad month
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

    // ISO 8601: "yyyy-MM-dd", optionally followed by "T" (or a space) and "HH:mm", ":ss", a fraction (up to
    // 7 digits count), then "Z" or "+hh:mm"/"-hh:mm" (also "+hhmm", "+hh"). No zone gives Unspecified; "Z"
    // gives Utc; an offset gives the instant converted to Utc. Anything else is nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);  // Utc
    static DateTime FromUnixSeconds(std::int64_t seconds);            // Utc
    // Local times are converted to UTC first; Unspecified ones are taken as UTC. Floors before 1970.
    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToUnixSeconds() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    // Utc and Unspecified are taken as UTC; Local stays as it is.
    DateTime ToLocalTime() const;
    // Local and Unspecified are taken as local time; Utc stays as it is.
    DateTime ToUniversalTime() const;

    // Fractions round to the nearest tick; the kind is kept.
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // the day clamps to the month's length (Jan 31 + 1 = Feb 28/29)
    DateTime AddYears(int years) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime Subtract(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }

    // Custom format letters: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f..fffffff, tt
    // t; 'quoted' or "quoted" text and \x are literal, as is every other character. English names, invariant.
    std::string ToString(std::string_view format) const;
    std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

    // Compares the ticks only, as the kind is a label (a UTC and a local value of equal ticks are equal).
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    struct Raw {};
    constexpr DateTime(Raw, std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;
    static std::optional<std::int64_t> TicksFromParts(int year, int month, int day, int hour, int minute,
                                                      int second, int millisecond);

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::Raw{}, DateTime::MaxTicks, DateTimeKind::Unspecified};

}  // namespace engine
