#pragma once
// The finished-quest pop-up: announces the quests just finished one pop-up after another (the round summary
// and the lobby's invite reward ask for it); closing one pays its reward at once, through the game-data hub
// with the change message, and opens the next. Sharing is not offered: the share buttons stay hidden and pay
// nothing. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "framework/GameTaskConfig.h"
#include "meta/GameTaskMananger.h"
#include "meta/QuestFinishUICtrl_Base.h"

class QuestFinishUICtrl : public QuestFinishUICtrl_Base {
public:
    // Shows every newly finished quest, in finishing order, then tells callback (none allowed).
    static void CheckNewTaskFinish(std::function<void()> callback);
    // One pop-up for config; callback is told after it closed.
    static void Show(const GameTaskConfig& config, std::function<void()> callback);

    static engine::DateTime GetLastShareTime(QuestGroupType group);
    static void SetLastShareTime(QuestGroupType group);

    void Awake() override;
    void Start() override;
    void OnCloseButtonClick() override;
    void OnShareClick() override;
    void OnNoShareClick() override;
    void OnNoshareOkClick() override;

    void InitUI();
    void DoReward();
    static void AddReward(const GameTaskConfig& config, int amount);
    // Copies of icon (one per reward unit, at most 7) fly from it to the top bar's gem group for a gem
    // reward, to its coin icon for any other; nothing without a top bar or an icon. The credit is separate.
    static void FlyRewardIcons(const GameTaskConfig& config, engine::GameObject* icon);
    void CloseUI();

    GameTaskConfig showConfig;
    int shareRewardCount = 0;
    std::function<void()> callback;
    bool isShare = false;

    static inline std::vector<GameTaskMananger::FinishedQuest> newFinishTask;
    static inline std::function<void()> checkNewFinishCallback;

private:
    static void ShowNext();
};
