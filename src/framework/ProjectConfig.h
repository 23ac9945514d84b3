#pragma once
// Project constants that the game flow does not read (kept with their given values for the tools and tests).

#include <string_view>

#include "engine/core/DateTime.h"

struct ProjectConfig {
    static constexpr int vibrationError = 1;
    static constexpr int canPlaySound = 1;
    static constexpr int canPlayMusic = 1;
    static constexpr int specilBounsReward = 500;
    static constexpr engine::TimeSpan specilBounsTime{4 * engine::TimeSpan::TicksPerHour};
    static constexpr int rateGameReward = 1000;
    static constexpr float watchVideoInterval = 1800.0f;
    static constexpr int watchVideoCanTimes = 3;
    static constexpr int InstallReward = 5000;
    static constexpr std::string_view GameTempTextureName = "temp.jpg";
};
