/*
 * Calculates with dates and durations as whole ticks, a DateTime's counted from 0001-01-01, and
 * converts them to and from text. Calendar fields are worked out from the day number on demand:
 * CivilFromDays splits it and DaysFromCivil rebuilds it. Arithmetic saturates first and then
 * passes through Clamped, so that the Raw constructor is given counts already within the calendar.
 * The kind travels with the ticks, and conversions between local and UTC ask the current Clock for
 * the offset. Impossible parts make a constructor warn, while Parse answers with an empty result.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"

namespace engine {

// Sections: TimeSpan | calendar arithmetic | DateTime | parsing | formatting

namespace {

// 1969 full years of 365 days are 718,685 days, plus 477 leap days.
constexpr std::int64_t DaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

// C++ division rounds toward zero; this rounds down, which counts before an origin need.
// FloorDiv(-1, 12) is -1, where plain division gives 0; FloorDiv(-12, 12) has no remainder and
// stays -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Doubles round to the nearest tick; out of the int64 range they saturate (DateTime then clamps them).
std::int64_t RoundTicks(double value, std::int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // NaN would pass both range tests below, and casting it to an integer is undefined.
    if (std::isnan(ticks)) return 0;
    // The limits lie just inside the int64 range of about 9.22e18, so the cast below has a value
    // that fits; infinities saturate here too.
    if (ticks >= 9.2e18) return INT64_MAX;
    if (ticks <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(ticks);
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm; valid for every year here).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end of its year.
    y -= m <= 2;
    // An era is 400 years, after which the calendar repeats. Subtracting 399 makes the division
    // round down for negative years: -1 gives era -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. From March on, month lengths follow a pattern of 153
    // days per five months, which the formula reproduces: March 1 gives 0, April 1 gives 31,
    // January 1 gives 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146,097 days, and 719,468 days separate 0000-03-01 from 1970-01-01. For
    // 1970-01-01 the era is 4, yoe 369 and doe 135,080: 584,388 + 135,080 - 719,468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, going through the same March-based years and 400-year eras.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146,096 - 100 + 4 - 1 = 145,999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 9 is December and 10 is January.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that the March-based count took from them.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Brings a tick count into the calendar; what names the calling operation in the warning. A count
// of -5 becomes 0, one past MaxTicks becomes MaxTicks.
std::int64_t Clamped(std::int64_t ticks, const char* what) {
    if (ticks >= 0 && ticks <= DateTime::MaxTicks) return ticks;
    Console::Warning(std::string("DateTime.") + what +
                     ": the result is outside 0001-01-01..9999-12-31; clamped");
    return ticks < 0 ? 0 : DateTime::MaxTicks;
}

// a + b without overflow, saturating (then clamped by the caller).
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    // A sum can overflow only when both operands have the same sign, so b alone tells the
    // direction.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

// TimeSpan

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts are added up without a range check, so 90 minutes simply make an hour and a half and
// negative parts subtract.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
            milliseconds * TicksPerMillisecond) {}

// This and the four conversions below differ only in their unit. Fractions are kept to the nearest
// tick, NaN gives zero, and huge values saturate without a warning.
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(RoundTicks(milliseconds, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundTicks(seconds, TicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(RoundTicks(minutes, TicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(RoundTicks(hours, TicksPerHour));
}
TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(RoundTicks(days, TicksPerDay));
}

// One day, two hours, three minutes and 4.5 seconds give "1.02:03:04.5000000". The day part and
// the fraction appear only when they are not zero, and a negative span gets one leading minus.
std::string TimeSpan::ToString() const {
    // The magnitude as unsigned, so that INT64_MIN has one too.
    std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    std::uint64_t days = magnitude / perDay;
    std::uint64_t rest = magnitude % perDay;
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%s", ticks < 0 ? "-" : "");
    if (days)
        n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(
        buffer + n, sizeof buffer - n, "%02u:%02u:%02u", static_cast<unsigned>(rest / TicksPerHour),
        static_cast<unsigned>(rest / TicksPerMinute % 60), static_cast<unsigned>(rest / TicksPerSecond % 60));
    if (auto fraction = static_cast<unsigned>(rest % TicksPerSecond))
        std::snprintf(buffer + n, sizeof buffer - n, ".%07u", fraction);
    return buffer;
}

// DateTime

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(Clamped(ticks, "DateTime(ticks)")), kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind(kind) {
    // Impossible parts are rejected, not carried over: 2023-02-29 comes back empty and goes on to
    // the warning.
    if (auto t = TicksFromParts(year, month, day, hour, minute, second, millisecond)) {
        ticks = *t;
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text,
                  "DateTime(%d, %d, %d, %d, %d, %d, %d): not a valid date and time; using 0001-01-01", year,
                  month, day, hour, minute, second, millisecond);
    Console::Warning(text);
}

// Shared by the constructor and Parse, so both accept the same dates. Hour 24 and second 60 are
// refused, which rules out leap seconds.
std::optional<std::int64_t> DateTime::TicksFromParts(int year, int month, int day, int hour, int minute,
                                                     int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return {};
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return {};
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    // The time comes from the current Clock; Now and Today build on this call and so follow the
    // same clock.
    return DateTime(Raw{}, Clamped(Clock::Current()->UtcNowTicks(), "UtcNow"), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a month that does not exist.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime::Civil DateTime::ToCivil() const {
    // Ticks are not negative, so plain division already rounds down to the day.
    Civil c{};
    CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysTo1970, c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const {
    return ToCivil().year;
}
int DateTime::Month() const {
    return ToCivil().month;
}
int DateTime::Day() const {
    return ToCivil().day;
}

// Day 0 gives 1, Monday. 1970-01-01 is day 719,162, and 719,163 % 7 is 4, a Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    Civil c = ToCivil();
    // Distance from January 1 of the same year, plus one so that January 1 is day 1; December 31
    // of a leap year is 366.
    return static_cast<int>(ticks / TimeSpan::TicksPerDay - DaysTo1970 - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(Raw{}, ticks - ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::ToLocalTime() const {
    // Any other kind is read as UTC, so an Unspecified time is shifted by the offset as well.
    if (kind == DateTimeKind::Local) return *this;
    TimeSpan offset = Clock::Current()->LocalOffset(ticks);
    return DateTime(Raw{}, Clamped(ticks + offset.Ticks(), "ToLocalTime"), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // Here an Unspecified time is read as local, the opposite of ToLocalTime.
    if (kind == DateTimeKind::Utc) return *this;
    // The offset is known by UTC instant: guess with the offset at the local ticks read as UTC, then correct
    // once, which settles every zone whose offset changes by less than a day (DST gaps land after the gap).
    auto clock = Clock::Current();
    std::int64_t guess = ticks - clock->LocalOffset(ticks).Ticks();
    // Take a zone going from +1 to +2 hours at 01:00 UTC. Local 01:30 first reads +2 and guesses
    // 23:30 the day before; the offset there is +1, giving the right 00:30 UTC. Local 02:30, which
    // the change skips, becomes 01:30 UTC, shown as 03:30.
    std::int64_t utc = ticks - clock->LocalOffset(guess).Ticks();
    return DateTime(Raw{}, Clamped(utc, "ToUniversalTime"), DateTimeKind::Utc);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Saturating comes before the clamp because a wrapped sum could land back inside the calendar
    // and pass as a valid date.
    return DateTime(Raw{}, Clamped(SaturatingAdd(ticks, value), "AddTicks"), kind);
}

namespace {
// ticks + value units, rounded to the tick, clamped to the calendar with a warning naming the call.
std::int64_t AddUnits(std::int64_t ticks, double value, std::int64_t ticksPerUnit, const char* what) {
    return Clamped(SaturatingAdd(ticks, RoundTicks(value, ticksPerUnit)), what);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return DateTime(Raw{}, AddUnits(ticks, value, TimeSpan::TicksPerMillisecond, "AddMilliseconds"), kind);
}
DateTime DateTime::AddSeconds(double value) const {
    return DateTime(Raw{}, AddUnits(ticks, value, TimeSpan::TicksPerSecond, "AddSeconds"), kind);
}
DateTime DateTime::AddMinutes(double value) const {
    return DateTime(Raw{}, AddUnits(ticks, value, TimeSpan::TicksPerMinute, "AddMinutes"), kind);
}
DateTime DateTime::AddHours(double value) const {
    return DateTime(Raw{}, AddUnits(ticks, value, TimeSpan::TicksPerHour, "AddHours"), kind);
}
// A day is a fixed 24 hours of ticks: AddDays(0.5) moves 12 hours, and a local time is not
// adjusted when the zone's offset changes in between.
DateTime DateTime::AddDays(double value) const {
    return DateTime(Raw{}, AddUnits(ticks, value, TimeSpan::TicksPerDay, "AddDays"), kind);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = ToCivil();
    // Months are counted from year 0 in 64 bits, so no int argument can overflow. November 2023
    // plus 3 is 2023 * 12 + 10 + 3 = 24,289, which splits into year 2024 and remainder 1,
    // February.
    std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    // Rounding down keeps the remainder in 0..11 even for a negative total, so month stays in
    // 1..12.
    std::int64_t year = FloorDiv(total, 12);
    int month = static_cast<int>(total - year * 12) + 1;
    if (year < 1 || year > 9999) {
        Console::Warning("DateTime.AddMonths: the result is outside 0001-01-01..9999-12-31; clamped");
        return DateTime(Raw{}, year < 1 ? 0 : MaxTicks, kind);
    }
    // A day the target month lacks becomes its last day: January 31 plus one month is February 28
    // or 29. Adding months one by one can therefore end on another day than adding them together.
    int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    // The time of day is carried over unchanged.
    return DateTime(Raw{}, days * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 from overflowing an int. 120,000 months already leave the calendar from any
    // start, so the clamped result is the same.
    if (years > 10000 || years < -10000) return AddMonths(years > 0 ? 120000 : -120000);
    return AddMonths(years * 12);
}

namespace {
// The Unix epoch plus count units, saturating before the clamp.
std::int64_t FromUnix(std::int64_t count, std::int64_t ticksPerUnit, const char* what) {
    std::int64_t ticks;
    // Ticks per unit are positive, so the sign of count tells which way the product overflowed.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) ticks = count > 0 ? INT64_MAX : INT64_MIN;
    return Clamped(SaturatingAdd(ticks, DateTime::UnixEpochTicks), what);
}
}  // namespace

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(Raw{}, FromUnix(milliseconds, TimeSpan::TicksPerMillisecond, "FromUnixMilliseconds"),
                    DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(Raw{}, FromUnix(seconds, TimeSpan::TicksPerSecond, "FromUnixSeconds"), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Only a Local time is converted; Unspecified ticks are taken as UTC here, unlike in
    // ToUniversalTime.
    std::int64_t utc = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
    // Rounds down, so one tick before the epoch is millisecond -1 and not 0.
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounding down twice gives the same second as rounding down once from the ticks.
    return FloorDiv(ToUnixMilliseconds(), 1000);
}

// Parsing

namespace {

// A cursor over the text being parsed; its reads check the bounds, so running off the end is an
// ordinary mismatch.
struct Reader {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Peek(char c) const { return pos < text.size() && text[pos] == c; }
    // Moves on only when the character matches, so alternatives can be tried one after another.
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++pos;
        return true;
    }
    bool IsDigit() const { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; }
    // Exactly n digits.
    bool Digits(int n, int& value) {
        value = 0;
        for (int i = 0; i < n; ++i) {
            // Signs and spaces are refused too. The digits before a mismatch stay consumed, so the
            // caller has to give up and not retry at the same place.
            if (!IsDigit()) return false;
            value = value * 10 + (text[pos++] - '0');
        }
        return true;
    }
};

}  // namespace

// Takes a date, then optionally a time, seconds, a fraction and a zone. Without a zone the kind is
// Unspecified and with Z it is Utc; an offset is applied and the result is Utc, so
// "2024-03-01T10:00+02:00" becomes 08:00 Utc.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    Reader r{text};
    int year, month, day, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    if (!r.Digits(4, year) || !r.Take('-') || !r.Digits(2, month) || !r.Take('-') || !r.Digits(2, day))
        return {};
    if (r.Take('T') || r.Take(' ')) {
        if (!r.Digits(2, hour) || !r.Take(':') || !r.Digits(2, minute)) return {};
        if (r.Take(':')) {
            if (!r.Digits(2, second)) return {};
            if (r.Take('.') || r.Take(',')) {
                if (!r.IsDigit()) return {};
                std::int64_t scale = TimeSpan::TicksPerSecond / 10;
                // The first digit counts tenths of a second, each further one ten times less:
                // ".25" adds 2 tenths and 5 hundredths. Once scale reaches 0, extra digits are
                // consumed but add nothing.
                for (; r.IsDigit(); ++r.pos, scale /= 10) fraction += (r.text[r.pos] - '0') * scale;
            }
        }
    }
    auto parts = TicksFromParts(year, month, day, hour, minute, second, 0);
    if (!parts) return {};
    std::int64_t ticks = *parts + fraction;
    // Nothing after the date or time means that no zone was given.
    if (r.AtEnd()) return DateTime(Raw{}, ticks, DateTimeKind::Unspecified);
    if (r.Take('Z') || r.Take('z')) {
        if (!r.AtEnd()) return {};
        return DateTime(Raw{}, ticks, DateTimeKind::Utc);
    }
    // The sign has to be noted before Take steps over it.
    bool negative = r.Peek('-');
    if (!r.Take('+') && !r.Take('-')) return {};
    int offsetHours, offsetMinutes = 0;
    if (!r.Digits(2, offsetHours)) return {};
    if (!r.AtEnd()) {
        // The colon is optional and so are the minutes: "+05:30", "+0530" and "+05" are accepted.
        r.Take(':');
        if (!r.Digits(2, offsetMinutes) || !r.AtEnd()) return {};
    }
    if (offsetHours > 14 || offsetMinutes > 59) return {};
    std::int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    std::int64_t utc = ticks - (negative ? -offset : offset);
    // An offset can push a valid date off the calendar: 0001-01-01T00:00+01:00 would lie before
    // tick 0. It is refused here, not clamped as in arithmetic.
    if (utc < 0 || utc > MaxTicks) return {};
    return DateTime(Raw{}, utc, DateTimeKind::Utc);
}

// Formatting

namespace {

// minDigits is a minimum width filled with zeros; a longer value is written in full.
void AppendNumber(std::string& out, long long value, int minDigits) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, value);
    out += buffer;
}

}  // namespace

// Walks the format in runs of one repeated character, whose length picks the form: for March, "M"
// gives 3, "MM" 03, "MMM" Mar and "MMMM" March. Characters without a meaning are copied as they
// are.
std::string DateTime::ToString(std::string_view format) const {
    Civil c = ToCivil();
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size();) {
        char ch = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        const int n = static_cast<int>(run);
        switch (ch) {
            case 'y':
                // One or two letters give the year within its century, so 2005 is 5 or 05; more
                // letters give the whole year, padded to at most 10 digits.
                if (n <= 2)
                    AppendNumber(out, c.year % 100, n);
                else
                    AppendNumber(out, c.year, std::min(n, 10));
                break;
            case 'M':
                if (n <= 2)
                    AppendNumber(out, c.month, n);
                else
                    out += n == 3 ? std::string(MonthNames[c.month - 1], 3) : MonthNames[c.month - 1];
                break;
            case 'd':
                if (n <= 2) {
                    AppendNumber(out, c.day, n);
                } else {
                    const char* name = DayNames[static_cast<int>(DayOfWeek())];
                    out += n == 3 ? std::string(name, 3) : name;
                }
                break;
            case 'H':
                AppendNumber(out, Hour(), std::min(n, 2));
                break;
            case 'h':
                // On the 12-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2));
                break;
            case 'm':
                AppendNumber(out, Minute(), std::min(n, 2));
                break;
            case 's':
                AppendNumber(out, Second(), std::min(n, 2));
                break;
            case 'f': {
                int digits = std::min(n, 7);
                long long value = ticks % TimeSpan::TicksPerSecond;
                // Cuts the seven-digit fraction to the wanted length without rounding: for "fff",
                // 1,234,567 is divided by ten four times and leaves 123. Rounding up could give
                // 1000, one digit too many.
                for (int k = digits; k < 7; ++k) value /= 10;
                AppendNumber(out, value, digits);
                break;
            }
            case 't':
                out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
                break;
            case '\'':
            case '"': {
                // Quoted literal: each quote opens or closes; the run is walked one character at a time.
                std::size_t close = format.find(ch, i + 1);
                // A quote without its partner makes the rest of the format literal.
                if (close == std::string_view::npos) close = format.size();
                out.append(format.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            case '\\':
                // The character after a backslash is copied as it is, and a backslash at the very
                // end writes nothing. The index is already moved past both, so continue skips the
                // step by run below.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            default:
                out.append(run, ch);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace engine
