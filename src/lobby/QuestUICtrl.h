#pragma once
// The quest list (window UIType::QuestUI), opened by the lobby's quest button: the daily or the weekly quests
// with their progress; a finished quest's reward is taken here, paid at once through the game-data hub with
// the change message. Rows beyond the group's quests are hidden. Owned by its window; main thread only.

#include <memory>

#include "framework/GameTaskConfig.h"
#include "framework/QuestGroupType.h"
#include "lobby/QuestUICtrl_Base.h"
#include "meta/QuestSaveItem.h"

class QuestUICtrl : public QuestUICtrl_Base {
public:
    QuestGroupType nowShowType = QuestGroupType::Daily;

    void Awake() override;
    void Start() override;
    void OnMenusClick() override;
    void OnCloseButtonClick() override;

    void ShowUIByGropType(QuestGroupType group);
    void InitItemByConfig(TaskItem_IC& view, const GameTaskConfig& config);
    void InitItemByQuestData(TaskItem_IC& view, std::shared_ptr<QuestSaveItem> progress,
                             const GameTaskConfig& config);
    void OnClickReceive(TaskItem_IC& view, std::shared_ptr<QuestSaveItem> progress,
                        const GameTaskConfig& config);

private:
    std::shared_ptr<TaskItem_IC> ViewOf(engine::GameObject& row);
    PopupView::Once closing;
};
