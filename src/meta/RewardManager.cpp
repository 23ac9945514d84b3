/*
 * Polls the time since the last reward and opens the coin pop-up once the interval has passed.
 * Update gathers frame time between checks, and the stored tick count carries the interval across
 * runs.
 */
#include "meta/RewardManager.h"

#include <charconv>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "player/PlayerGlobalData.h"

namespace {

std::string NowTicks() {
    return std::to_string(engine::DateTime::Now().Ticks());
}

}  // namespace

std::string RewardManager::lastRewardTime() {
    return engine::Prefs::GetString(_rewardManaerLastRewardTimeKey, "");
}

void RewardManager::lastRewardTime(std::string_view ticks) {
    engine::Prefs::SetString(_rewardManaerLastRewardTimeKey, ticks);
}

engine::TimeSpan RewardManager::GetLastRewardInterval() {
    const std::string stored = lastRewardTime();
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // from_chars stops without an error at the first character that does not fit, so end is
    // checked too: "123x" yields 123 but is rejected.
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size()) {
        // A text that is not a tick count counts as no reward yet, so the timer restarts instead of failing.
        lastRewardTime(NowTicks());
        return engine::TimeSpan::Zero();
    }
    return engine::TimeSpan(engine::DateTime::Now().Ticks() - ticks);
}

void RewardManager::ShowReward() {
    // At level 10 this gives 10 x 20 + 500 = 700 coins. The empty callback means nothing is
    // reported back.
    ShowRewardCoinUICtrl::ShowRewardCoin(PlayerGlobalData::PlayerCurrentLevel() * 20 + 500, {});
}

void RewardManager::Update() {
    _lastCheckTime += engine::Time::deltaTime;
    if (_lastCheckTime <= _checkInterval) return;
    _lastCheckTime = 0;
    // Three hours after the last reward one hour is left and nothing happens; at exactly four
    // hours the rest is zero and the reward is due. With no stored time the interval is zero, so
    // the first reward comes a full interval later.
    if (_intervalTime - GetLastRewardInterval() > engine::TimeSpan::Zero()) return;
    // Stored before the pop-up opens, so the next check already measures from this reward.
    lastRewardTime(NowTicks());
    ShowReward();
}
