#pragma once
// Offers coins every four hours through the reward pop-up while a scene holds it (nothing creates it). The
// last reward's time is the preference "RewardManaerLastRewardTime", the decimal text of its local tick
// count. Checks every 10 s of game time. Scene singleton; main thread only.

#include <string_view>

#include "engine/core/DateTime.h"
#include "framework/SingleObject.h"

class RewardManager : public SingleObject<RewardManager> {
public:
    static constexpr std::string_view _rewardManaerLastRewardTimeKey = "RewardManaerLastRewardTime";
    engine::TimeSpan _intervalTime = engine::TimeSpan(4, 0, 0);
    float _checkInterval = 10;  // seconds
    float _lastCheckTime = 0;   // seconds since the last check

    static std::string lastRewardTime();
    static void lastRewardTime(std::string_view ticks);
    // Now minus the stored time; with none stored, stores now and answers zero.
    engine::TimeSpan GetLastRewardInterval();
    // Opens the coin pop-up for level x 20 + 500 coins.
    void ShowReward();
    void Init() {}

    void Update() override;
};
