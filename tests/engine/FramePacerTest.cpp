#include "engine/backend/FramePacer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace engine::FramePacer;

TEST(FramePacer, ShortestFrameFollowsTheTargetOrTheDisplay) {
    struct Case {
        int target, refresh;
        double seconds;
    } cases[] = {
        {30, 60, 1.0 / 30},  // the phone profile's rate, whatever the display
        {-1, 60, 0.015},     // 0.9 of 60 Hz: a frame vsync holds to 16.7 ms never waits
        {-1, 144, 0.00625},  // a fast display keeps its rate
        {-1, 0, 0.015},      // a display that does not say is taken as 60 Hz
        {0, -5, 0.015},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MinFrameSeconds(c.target, c.refresh), c.seconds) << c.target << " " << c.refresh;
}

TEST(FramePacer, SleepsTheRestOfAShortFrameInWholeMilliseconds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double spent, minFrame;
        unsigned ms;
    } cases[] = {
        {0.004, 0.015, 11},  // a frame that no vsync held
        {0.0145, 0.015, 0},  // under a millisecond left: no sleep that could overshoot
        {0.0167, 0.015, 0},  // vsync held it longer than the shortest frame
        {0.020, 1.0 / 30, 13}, {0.0, 0.015, 15},
        {-0.001, 0.015, 0},  // a clock that stepped back never makes a long sleep
        {nan, 0.015, 0},       {0.004, nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SleepMilliseconds(c.spent, c.minFrame), c.ms) << c.spent << " " << c.minFrame;
}

}  // namespace
