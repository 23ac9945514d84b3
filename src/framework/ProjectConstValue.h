#pragma once
// Project constants: the head-picture code prefixes, the design resolution and common time spans.

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

struct ProjectConstValue {
    // First character of a head-picture code: a built-in picture or a custom one.
    static constexpr std::string_view localHeadPic = "0";
    static constexpr std::string_view customHeadPic = "1";

    static constexpr engine::Color transparency{1, 1, 1, 0};
    static constexpr engine::Vector3 localToWorldRate{0, 0, 0};
    static constexpr int screenWidth = 1134;  // design resolution
    static constexpr int screenHeight = 750;

    static constexpr engine::TimeSpan secondTimeSpan{engine::TimeSpan::TicksPerSecond};
    static constexpr engine::TimeSpan minuteTimeSpan{engine::TimeSpan::TicksPerMinute};
    static constexpr engine::TimeSpan hourTimeSpan{engine::TimeSpan::TicksPerHour};
    static constexpr engine::TimeSpan dayTimeSpan{engine::TimeSpan::TicksPerDay};
    static constexpr engine::TimeSpan monthTimeSpan{30 * engine::TimeSpan::TicksPerDay + engine::TimeSpan::TicksPerHour};
};
