/*
 * Checks TimeHelper against a clock fixed at 2020-01-01 10:20:30.456 UTC in a zone eight hours
 * ahead, so the expected values do not depend on the machine.
 */
#include "shared/TimeHelper.h"

#include <memory>

#include <gtest/gtest.h>

#include "shared/ClockFixture.h"

using ClientServerLib::TimeHelper;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

class TimeHelperTest : public ClockFixture {
protected:
    TimeHelperTest() : ClockFixture(DateTime(2020, 1, 1, 10, 20, 30, 456, DateTimeKind::Utc), engine::TimeSpan(8, 0, 0)) {}
};

}  // namespace

TEST_F(TimeHelperTest, EpochClockCountsFrom1970Utc) {
    // 1577836800 seconds up to the start of 2020, plus 37230 for 10:20:30, plus 456 ms.
    EXPECT_EQ(TimeHelper::NowMillisecond(), 1577874030456);
    EXPECT_EQ(TimeHelper::NowSeconds(), 1577874030);
    const DateTime back = TimeHelper::MSToDateTime(1577874030456);
    EXPECT_EQ(back, DateTime(2020, 1, 1, 10, 20, 30, 456, DateTimeKind::Utc));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
}

TEST_F(TimeHelperTest, IsSameDayComparesLocalDates) {
    // UTC+8: 20:00 UTC is the next local day, as is 01:00 UTC of that day.
    EXPECT_TRUE(TimeHelper::IsSameDay(DateTime(2020, 1, 1, 20, 0, 0, DateTimeKind::Utc),
                                      DateTime(2020, 1, 2, 1, 0, 0, DateTimeKind::Utc)));
    // The same UTC date, but 23:00 local on the 1st and 01:00 local on the 2nd.
    EXPECT_FALSE(TimeHelper::IsSameDay(DateTime(2020, 1, 1, 15, 0, 0, DateTimeKind::Utc),
                                       DateTime(2020, 1, 1, 17, 0, 0, DateTimeKind::Utc)));
    // Local times must not be shifted again: eight more hours would push 23:00 into the next day.
    EXPECT_TRUE(TimeHelper::IsSameDay(DateTime(2020, 1, 1, 1, 0, 0, DateTimeKind::Local),
                                      DateTime(2020, 1, 1, 23, 0, 0, DateTimeKind::Local)));
}

TEST_F(TimeHelperTest, CalendarWeeksAndDayIntervals) {
    // Dates are counted, not elapsed hours: little more than 24 hours pass, but February 29 lies
    // between, so the answer is 2. Swapped arguments negate it.
    EXPECT_EQ(TimeHelper::GetIntervalDay(DateTime(2020, 2, 28, 23, 59, 0), DateTime(2020, 3, 1, 0, 1, 0)), 2);
    EXPECT_EQ(TimeHelper::GetIntervalDay(DateTime(2020, 3, 1, 0, 1, 0), DateTime(2020, 2, 28, 23, 59, 0)), -2);

    const DateTime start = TimeHelper::GetWeekStartTime(DateTime(2020, 1, 1, 10, 20, 30, 456, DateTimeKind::Local));
    // January 1, 2020 is a Wednesday and weeks start on Sunday, hence December 29. Hours, minutes
    // and seconds are cleared, but the 456 ms stay.
    EXPECT_EQ(start, DateTime(2019, 12, 29, 0, 0, 0, 456));
    EXPECT_EQ(start.Kind(), DateTimeKind::Local);

    struct Case {
        DateTime now, end;
    };
    // The end is midnight of the next Sunday. A time on a Sunday belongs to the week starting
    // then, so January 5 gives January 12.
    for (const Case& c : {Case{DateTime(2019, 12, 30), DateTime(2020, 1, 5)},
                          Case{DateTime(2020, 1, 5, 15, 0, 0), DateTime(2020, 1, 12)},
                          Case{DateTime(2020, 12, 31, 23, 59, 59), DateTime(2021, 1, 3)}}) {
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(TimeHelper::GetWeekEndTime(c.now), c.end);
    }
}

TEST_F(TimeHelperTest, ParseDateTimeGivesTheSmallestDateForBadText) {
    EXPECT_EQ(TimeHelper::ParseDateTime("2020-01-05 15:00:00"), DateTime(2020, 1, 5, 15, 0, 0));
    // Bad text does not throw, so callers have to compare with MinValue to notice it.
    EXPECT_EQ(TimeHelper::ParseDateTime("yesterday"), DateTime::MinValue);
}
