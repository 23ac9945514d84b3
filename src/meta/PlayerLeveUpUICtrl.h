#pragma once
// The level-up dialog (window UIType::BingoTimePayerUpLevel): the new level and a gem reward, credited 2 s
// after it starts through the game-data hub with the change message, while gem icons fly to the top bar (no
// top bar: no flight); OK closes it from 3 s on, with a 1 s fade, and the opener's callback runs after the
// close. The round summary opens it for every level gained. Owned by its window; main thread only.

#include <functional>

#include "meta/PlayerUpLevelCtrl_Base.h"

class PlayerLeveUpUICtrl : public PlayerUpLevelCtrl_Base {
public:
    static constexpr float SoundAt = 0.5f;  // seconds after the start
    static constexpr float CreditAt = 2.0f;
    static constexpr float OkAt = 3.0f;
    static constexpr float CloseTime = 1.0f;

    static void ShowPlayerLevelUpUI(int rewardCount, int level, std::function<void()> callback);

    int rewardCount = 0;
    int level = 0;

    void Awake() override;
    void Start() override;
    void OnOkButtonClick() override;

private:
    void PlayLevelUpSound();
    void CreditGems();
    void EnableOk();
};
