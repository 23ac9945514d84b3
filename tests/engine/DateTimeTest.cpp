/*
 * Checks calendar dates and time spans, both counted in ticks of 100 nanoseconds, from
 * construction and arithmetic through parsing and formatting to time zones. Many tests walk a
 * table of cases, with SCOPED_TRACE naming the row that failed. Two DateTime values are equal when
 * their ticks are equal, whatever their kind, so the kind is checked on its own where it matters.
 * The clock is shared by the whole process, so a test that replaces it has to reset it before it
 * ends.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::FakeClock;
using engine::TimeSpan;

// Installs a fake clock for one test and puts the system clock back.
class DateTimeClock : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the clock member is already filled
    // here and no time set by an earlier test is carried over.
    void SetUp() override { Clock::Set(clock); }
    void TearDown() override { Clock::Reset(); }
    // The fixture keeps its own pointer so that a test can move the time after the clock has been
    // installed.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

TEST(DateTime, KnownDatesHaveTheirCalendarFields) {
    struct Case {
        int year, month, day;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Ticks count from 0001-01-01, which is tick 0. Day 60 is 29 February in a leap year (31 + 29)
    // but 1 March in 1900 (31 + 28 + 1). MaxTicks is the last tick of 9999-12-31, so taking off
    // one day less one tick gives the midnight at which that day starts.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 630'873'792'000'000'000, DayOfWeek::Tuesday, 60},
        {2000, 12, 31, 631'138'176'000'000'000, DayOfWeek::Sunday, 366},
        {1900, 3, 1, 599'317'056'000'000'000, DayOfWeek::Thursday, 60},  // 1900 is no leap year
        {2024, 2, 29, 638'447'616'000'000'000, DayOfWeek::Thursday, 60},
        {2026, 12, 26, 639'338'400'000'000'000, DayOfWeek::Saturday, 360},
        {9999, 12, 31, DateTime::MaxTicks - (TimeSpan::TicksPerDay - 1), DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        DateTime d(c.year, c.month, c.day);
        EXPECT_EQ(d.Ticks(), c.ticks);
        // Starts from the ticks in the table and not from d, so an error in the constructor cannot
        // be hidden by a matching error in the getters.
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTime, TimeOfDayFieldsAndDate) {
    DateTime d(2026, 12, 26, 21, 7, 9, 345, DateTimeKind::Utc);
    EXPECT_EQ(d.Hour(), 21);
    EXPECT_EQ(d.Minute(), 7);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 345);
    // Date() drops the time and keeps the kind. The values compare equal although the right side
    // is Unspecified.
    EXPECT_EQ(d.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 21, 7, 9, 345));
    // Seven fraction digits show single ticks: MaxValue is one tick short of the year 10000.
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 2100 can be divided by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    // A month outside 1 to 12 gives 0 days.
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
}

TEST(DateTime, InvalidPartsGiveMinValueAndAWarning) {
    // Has to exist before the first bad date is built, since a capture collects only what is
    // written while it lives.
    engine::ConsoleCapture capture;
    EXPECT_EQ(DateTime(2026, 2, 29), DateTime::MinValue);
    EXPECT_EQ(DateTime(2026, 13, 1), DateTime::MinValue);
    // Hour 24 is refused and not carried over into the next day.
    EXPECT_EQ(DateTime(2026, 1, 1, 24, 0, 0), DateTime::MinValue);
    EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue);
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 4);
    EXPECT_TRUE(capture.Contains("DateTime(2026, 2, 29"));
}

TEST(DateTime, ArithmeticAcrossBoundaries) {
    DateTime d(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(d.AddHours(1), DateTime(2024, 2, 29, 0, 30, 0));
    EXPECT_EQ(d.AddDays(2), DateTime(2024, 3, 1, 23, 30, 0));
    EXPECT_EQ(d.AddMinutes(-30), DateTime(2024, 2, 28, 23, 0, 0));
    EXPECT_EQ(d.AddSeconds(0.1).Ticks() - d.Ticks(), 1'000'000);  // rounds to the tick, not truncated
    // A millisecond has 10,000 ticks, so 1.5 of them make 15,000 and the fraction is kept.
    EXPECT_EQ(d.AddMilliseconds(1.5).Ticks() - d.Ticks(), 15'000);
    EXPECT_EQ(d.AddTicks(7).Ticks() - d.Ticks(), 7);
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
    // The day is cut to the length of the target month: 31 January plus one month is 29 February
    // in 2024. The next line crosses a year backwards and lands in November, which has 30 days.
    // AddYears cuts 29 February to the 28th in the same way.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 1, 31).AddMonths(-2), DateTime(2025, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));

    TimeSpan span = DateTime(2027, 1, 1) - DateTime(2026, 12, 26, 8, 0, 0);
    // From 08:00 on 26 December to midnight on 1 January is 5 days and 16 hours, and 5 * 24 + 16 =
    // 136 hours.
    EXPECT_EQ(span, TimeSpan(5, 16, 0, 0));
    EXPECT_DOUBLE_EQ(span.TotalHours(), 136.0);
    EXPECT_EQ(DateTime(2026, 12, 26) + TimeSpan::FromDays(1.5), DateTime(2026, 12, 27, 12, 0, 0));
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 2));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(3).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, ArithmeticPastTheEndsClampsWithAWarning) {
    engine::ConsoleCapture capture;
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    // The result is MaxValue itself, the last tick of the range, and not midnight on the last
    // valid day.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime(1, 1, 1).AddYears(-1), DateTime::MinValue);
    // INT64_MIN has no positive counterpart in 64 bits, so a range check must not negate it. The
    // 1e300 days below do not fit into an integer tick count at all, so they have to be caught
    // before the conversion.
    EXPECT_EQ(DateTime::MinValue.AddTicks(INT64_MIN), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.AddDays(1e300), DateTime::MaxValue);
    // One warning for each of the six calls that left the range.
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 6);
}

TEST(DateTime, ParsesIsoText) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Text with Z or an offset comes out as Utc with the offset taken off: 08:00+02:00 is 06:00,
    // and 01:00-05:30 is 06:30. Without either, the kind stays Unspecified. One tick is the
    // seventh decimal of a second, so further digits are cut: .123456789 gives 1,234,567 ticks.
    const Case cases[] = {
        {"2026-12-26T08:00:00", DateTime(2026, 12, 26, 8, 0, 0), DateTimeKind::Unspecified},
        {"2026-12-26", DateTime(2026, 12, 26), DateTimeKind::Unspecified},
        {"2026-12-26 08:30", DateTime(2026, 12, 26, 8, 30, 0), DateTimeKind::Unspecified},
        {"2026-12-26T08:00:00Z", DateTime(2026, 12, 26, 8, 0, 0), DateTimeKind::Utc},
        {"2026-12-26T08:00:00.5Z", DateTime(2026, 12, 26, 8, 0, 0, 500), DateTimeKind::Utc},
        {"2026-12-26T08:00:00.1234567", DateTime(2026, 12, 26, 8, 0, 0).AddTicks(1'234'567),
         DateTimeKind::Unspecified},
        {"2026-12-26T08:00:00.123456789", DateTime(2026, 12, 26, 8, 0, 0).AddTicks(1'234'567),
         DateTimeKind::Unspecified},
        {"2026-12-26T08:00:00+02:00", DateTime(2026, 12, 26, 6, 0, 0), DateTimeKind::Utc},
        {"2026-12-26T01:00:00-05:30", DateTime(2026, 12, 26, 6, 30, 0), DateTimeKind::Utc},
        {"2026-12-26T08:00:00+0100", DateTime(2026, 12, 26, 7, 0, 0), DateTimeKind::Utc},
        {"2024-02-29T23:59:59", DateTime(2024, 2, 29, 23, 59, 59), DateTimeKind::Unspecified},
        {"0001-01-01T00:00:00", DateTime::MinValue, DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::Parse(c.text);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
}

TEST(DateTime, RejectsMalformedText) {
    // Some rows look valid at first sight. An hour without minutes is refused, and so is an offset
    // of 15 hours. The row for year 1 with +01:00 is well formed, but taking off the hour would
    // lead to a time before tick 0. The last row writes the year in full-width digits, which are
    // not ASCII digits.
    for (const char* text : {"", "2026", "2026-13-01", "2026-02-29", "2026-12-26T25:00:00", "2026-12-26T08",
                             "2026-12-26T08:00:00X", "2026-12-26T08:00:00+2", "2026-12-26T08:00:00.",
                             "26-12-2026", "2026-12-26T08:00:00Zjunk", "0001-01-01T00:00:00+01:00",
                             "2026-12-26T08:00:00+15:00", "２０２６-12-26"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text).has_value());
    }
}

TEST(DateTime, FormatsCustomPatterns) {
    // Month, day, minute and second have one digit each, so padded and bare fields give different
    // text: MM prints 03 and M prints 3.
    DateTime d(2026, 3, 7, 14, 5, 9, 42);
    struct Case {
        const char* format;
        const char* expected;
    };
    // Single quotes, double quotes and a backslash let letters through as plain text. Brackets are
    // no format letters and are printed as they stand. With 42 milliseconds, fff gives 042, while
    // a single f shows only the tenths, which are 0.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2026-03-07 14:05:09"},
        {"yy/M/d H:m:s", "26/3/7 14:5:9"},
        {"hh:mm tt", "02:05 PM"},
        {"h t", "2 P"},
        {"fff", "042"},
        {"ss.f", "09.0"},
        {"dddd, MMMM d", "Saturday, March 7"},
        {"ddd MMM", "Sat Mar"},
        {"'Day' d 'of' MMMM", "Day 7 of March"},
        {"\\d\\a\\y d", "day 7"},
        {"yyyy\"T\"HH", "2026T14"},
        {"[HH]", "[14]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(d.ToString(c.format), c.expected);
    }
    EXPECT_EQ(d.ToString(), "2026-03-07 14:05:09");
    // Half past midnight is 12 in the twelve-hour count, not 00.
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 30, 0).ToString("hh tt"), "12 AM");
    // A small year shows the padding: four digits, two digits, then none.
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy yy y"), "0005 05 5");
}

TEST(DateTime, UnixMillisecondsRoundTrip) {
    struct Case {
        std::int64_t ms;
        DateTime utc;
    };
    // The row with -1 lies before the epoch and has to borrow from the day before, which gives
    // 23:59:59.999.
    const Case cases[] = {
        {0, DateTime(1970, 1, 1)},
        {1'798'329'600'000, DateTime(2026, 12, 27)},
        {-1, DateTime(1969, 12, 31, 23, 59, 59, 999)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        DateTime d = DateTime::FromUnixMilliseconds(c.ms);
        EXPECT_EQ(d, c.utc);
        EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(d.ToUnixMilliseconds(), c.ms);
    }
    // One tick after 23:59:59 is -0.9999999 seconds. Plain integer division would cut that to 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).AddTicks(1).ToUnixSeconds(), -1);  // floors
    EXPECT_EQ(DateTime::FromUnixSeconds(86'400), DateTime(1970, 1, 2));
}

TEST_F(DateTimeClock, NowAndTodayComeFromTheInjectedClock) {
    clock->SetUtcNow(DateTime(2026, 12, 26, 22, 30, 0, DateTimeKind::Utc));
    // Two hours ahead of 22:30 is 00:30 on the next day, so the local date differs from the UTC
    // date and Today has to follow the local one.
    clock->SetLocalOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 26, 22, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 27, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 27));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // The installed clock is the same object, so moving it here changes the next UtcNow: 22:30
    // plus 45 minutes is 23:15.
    clock->Advance(TimeSpan::FromMinutes(45));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 26, 23, 15, 0));
}

TEST_F(DateTimeClock, ZoneConversionsUseTheClockOffset) {
    struct Case {
        int offsetMinutes;
        DateTime utc;
        DateTime local;
    };
    // The offsets carry the time over a date border: 330 minutes lead into the new year, and -480
    // lead from 1 March back to the leap day. The last row stays near tick 0, where ten hours back
    // from 05:00 on 2 January is 19:00 on 1 January of year 1.
    const Case cases[] = {
        {0, DateTime(2026, 6, 1, 12, 0, 0), DateTime(2026, 6, 1, 12, 0, 0)},
        {330, DateTime(2026, 12, 31, 20, 0, 0), DateTime(2027, 1, 1, 1, 30, 0)},
        {-480, DateTime(2024, 3, 1, 3, 0, 0), DateTime(2024, 2, 29, 19, 0, 0)},
        {-600, DateTime(1, 1, 2, 5, 0, 0), DateTime(1, 1, 1, 19, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offsetMinutes);
        clock->SetLocalOffset(TimeSpan::FromMinutes(c.offsetMinutes));
        // The table values are Unspecified, so the kind has to be set before the conversion can
        // depend on it.
        DateTime utc = DateTime::SpecifyKind(c.utc, DateTimeKind::Utc);
        DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToLocalTime(), local);  // already local
        DateTime back = DateTime::SpecifyKind(c.local, DateTimeKind::Local).ToUniversalTime();
        EXPECT_EQ(back, c.utc);
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
        // Unspecified is taken as UTC by ToLocalTime and as local by ToUniversalTime.
        EXPECT_EQ(c.utc.ToLocalTime(), c.local);
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
        // Unix time counts from a UTC moment, so the local value must be converted first to give
        // the same number.
        EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Local).ToUnixMilliseconds(),
                  utc.ToUnixMilliseconds());
    }
}

TEST(DateTime, SystemClockFollowsTheMachineZoneWithDaylightSaving) {
    const char* old = std::getenv("TZ");
    // Copied because the text behind the getenv pointer may change once setenv replaces TZ.
    std::string saved = old ? old : "";
    // In a POSIX rule the sign is reversed, so CET-1 is one hour ahead of UTC. Summer time runs
    // from the last Sunday in March to the last Sunday in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // a POSIX rule: no zone files needed
    // Makes the C library read the new TZ value.
    tzset();
    engine::SystemClock system;
    // The middle of January and of July are far from both switch dates, so the offsets are plainly
    // one and two hours.
    EXPECT_EQ(system.LocalOffset(DateTime(2026, 1, 15, 12, 0, 0).Ticks()), TimeSpan(1, 0, 0));
    EXPECT_EQ(system.LocalOffset(DateTime(2026, 7, 15, 12, 0, 0).Ticks()), TimeSpan(2, 0, 0));
    Clock::Set(std::make_shared<engine::SystemClock>());
    EXPECT_EQ(DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2026, 7, 15, 10, 0, 0));
    EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2026, 1, 15, 13, 0, 0));
    Clock::Reset();
    // An unset TZ differs from an empty one, and saved is empty in both cases, so old decides. The
    // checks above are all EXPECT, which do not return early, so the zone is restored even when
    // one fails.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(TimeSpan, ComponentsTotalsAndText) {
    TimeSpan span(1, 2, 3, 4, 567);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    // 86,400 + 7,200 + 180 + 4.567 seconds.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.567);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2.5).TotalMilliseconds(), 2500);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    // 0.00005 milliseconds are exactly half a tick.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // rounds half up

    TimeSpan negative = -TimeSpan::FromMinutes(90);
    // Each part carries the sign: minus 90 minutes is -1 hour and -30 minutes.
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Duration(), TimeSpan::FromMinutes(90));

    // The day count and the seven fraction digits appear here; the shorter spans below have
    // neither, so both are left out.
    EXPECT_EQ(span.ToString(), "1.02:03:04.5670000");
    EXPECT_EQ(TimeSpan(0, 5, 0).ToString(), "00:05:00");
    EXPECT_EQ(negative.ToString(), "-01:30:00");
    // The smallest value cannot be negated in 64 bits, so its digits have to be worked out without
    // a plain minus.
    EXPECT_EQ(TimeSpan(INT64_MIN).ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
