/*
 * Fills the quest rows for one group and pays finished quests. Start and the menu button both lead
 * to ShowUIByGropType, which reads the group's table rows, adds row copies until there are enough
 * and passes each used row through ViewOf, InitItemByConfig and InitItemByQuestData. The last of
 * these wires the receive button to OnClickReceive, which changes the shared QuestSaveItem, saves
 * and pays. Rows and their view records are reused when the group changes, so a fill must
 * overwrite what the previous one left.
 */
#include "lobby/QuestUICtrl.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectExtent.h"
#include "framework/TableDataMannager.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIType.h"
#include "meta/GameTaskMananger.h"
#include "meta/QuestFinishUICtrl.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr float CloseTime = 0.5f;

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Gives null when the part is missing, which SetShown accepts, so the two can be chained without a
// check.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& part) {
    T* got = part.Get();
    return got ? &got->gameObject() : nullptr;
}

}  // namespace

void QuestUICtrl::Awake() {
    // Must come first: the base finds _content, which the opening animation needs.
    QuestUICtrl_Base::Awake();
    AnimationExtent::OrderPlay(PopupView::AnimationOf(_content.Get()));
}

void QuestUICtrl::Start() {
    GameTaskMananger::instance()->OutInit();  // the lobby did it already; nothing the second time
    ShowUIByGropType(nowShowType);
}

void QuestUICtrl::OnMenusClick() {
    PopupView::Click();
    nowShowType = nowShowType == QuestGroupType::Daily ? QuestGroupType::Weekly : QuestGroupType::Daily;
    ShowUIByGropType(nowShowType);
}

void QuestUICtrl::OnCloseButtonClick() {
    if (!closing.Take()) return;
    PopupView::Click();
    PopupView::ReverseAndClose(*this, _content.Get(), UIType::QuestUI, CloseTime);
}

std::shared_ptr<QuestUICtrl_Base::TaskItem_IC> QuestUICtrl::ViewOf(engine::GameObject& row) {
    // The function passed here builds the record for a row that has none yet; later fills get the
    // same record back.
    return ProjectExtent::GetItemCtrl<TaskItem_IC>(&row.transform(), [&row] {
        auto view = std::make_shared<TaskItem_IC>();
        // Lets InitItemByQuestData get from the view back to its row, and from there to the shared
        // record.
        view->self = engine::Ref<engine::GameObject>(&row);
        view->icon = PopupView::Find<engine::Image>(row, "Icon");
        view->title = PopupView::Find<engine::Text>(row, "Title");
        view->descript = PopupView::Find<engine::Text>(row, "Descript");
        view->rewardIcon = PopupView::Find<engine::Image>(row, "RewardIcon");
        view->rewardCount = PopupView::Find<engine::Text>(row, "RewardCount");
        view->receive = PopupView::Find<engine::Button>(row, "Receive");
        view->progressSlider = PopupView::Find<engine::Slider>(row, "ProgressSlider");
        view->progressText = PopupView::Find<engine::Text>(row, "ProgressSlider/ProgressText");
        view->waitRestMark = PopupView::FindRef(row, "WaitRestMark");
        return view;
    });
}

void QuestUICtrl::ShowUIByGropType(QuestGroupType group) {
    // Runs ahead of the early return, so the menu button is updated even when the list parts are
    // missing.
    ProjectCommonFunction::UpdateButton(ObjectOf(_menus), group == QuestGroupType::Daily);
    engine::GameObject* list = _taskBodyList.Get();
    // The template is itself a child of the list and serves as a row: with it as the only child,
    // five quests need four copies.
    engine::GameObject* original = _taskItem.Get();
    if (!list || !original) return;
    std::vector<std::shared_ptr<GameTaskConfig>> rows;
    if (auto table = TableDataMannager::Instance()->GetTableRowDatas<GameTaskConfig>(
            [group](const GameTaskConfig& row) { return row.groupBy == group; }))
        rows.assign(table->begin(), table->end());
    // Copies first, from the row template as it came, before any row carries its view record.
    while (list->childCount() < static_cast<int>(rows.size()))
        engine::Instantiate(*original, list)->SetActive(true);
    GameTaskMananger* quests = GameTaskMananger::instance();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject* row = list->GetChild(i);
        // Rows are hidden, not removed: after a group of 7 quests, a group of 3 still has 7
        // children, and indices 3 to 6 are switched off.
        const bool used = i < static_cast<int>(rows.size());
        row->SetActive(used);  // rows past the group's quests would show the other group's
        if (!used) continue;
        auto view = ViewOf(*row);
        InitItemByConfig(*view, *rows[i]);
        InitItemByQuestData(*view, quests->GetQuestSaveItemById(rows[i]->id), *rows[i]);
    }
}

// Writes the half of a row that comes from the table alone, so it is filled even for a quest
// without saved progress.
void QuestUICtrl::InitItemByConfig(TaskItem_IC& view, const GameTaskConfig& config) {
    if (auto* t = view.title.Get()) t->text = config.title;
    if (auto* t = view.descript.Get()) t->text = config.DescriptText();
    PopupView::SetIcon(view.rewardIcon.Get(), PlayerGlobalData::LoadItemIcon(config.rewardType));
    if (auto* t = view.rewardCount.Get())
        t->text = PlayerGlobalData::GetMonoyString(config.rewardCount, ',', 3);
    PopupView::SetIcon(view.icon.Get(), GameTaskMananger::LoadTaskTypeIcon(config.taskType));
}

void QuestUICtrl::InitItemByQuestData(TaskItem_IC& view, std::shared_ptr<QuestSaveItem> progress,
                                      const GameTaskConfig& config) {
    // A quest without a save item counts as None: slider, receive button and wait mark are all
    // hidden. In the other states tested below, exactly one of the three is shown.
    const QuestState state = progress ? progress->state : QuestState::None;
    SetShown(ObjectOf(view.progressSlider), state == QuestState::InProgress);
    // The check avoids a division by zero, and the casts keep the fraction: 3 of 10 gives 0.3,
    // where integer division would give 0.
    if (auto* slider = view.progressSlider.Get(); slider && config.targetCount > 0)
        slider->SetValue(static_cast<float>(progress ? progress->count : 0) /
                         static_cast<float>(config.targetCount));
    if (auto* t = view.progressText.Get())
        t->text = std::to_string(progress ? progress->count : 0) + "/" + std::to_string(config.targetCount);
    SetShown(ObjectOf(view.receive), state == QuestState::Finish);
    SetShown(view.waitRestMark.Get(), state == QuestState::WaitReSet);
    if (auto* receive = view.receive.Get()) {
        // Rows are reused, so without this a click would also run the listener of the quest shown
        // here before.
        receive->onClick.RemoveAllListeners();
        engine::GameObject* row = view.self.Get();
        // The parameter is only a reference; the listener needs the shared pointer so that the
        // record lives as long as the listener does. If the row is gone, the record is null and a
        // click does nothing.
        auto record = row ? ProjectExtent::GetItemCtrl<TaskItem_IC>(&row->transform()) : nullptr;
        receive->onClick.AddListener(
            [this, record, progress, config] {
                if (record) OnClickReceive(*record, progress, config);
            },
            this);
    }
}

void QuestUICtrl::OnClickReceive(TaskItem_IC& view, std::shared_ptr<QuestSaveItem> progress,
                                 const GameTaskConfig& config) {
    // The state decides, not the button: a listener that fires again finds WaitReSet and pays
    // nothing.
    if (!progress || progress->state != QuestState::Finish) return;  // taken already
    PopupView::Click();
    SetShown(ObjectOf(view.receive), false);
    SetShown(view.waitRestMark.Get(), true);
    // Changed and saved before the reward is added, so the quest already counts as taken when the
    // payment runs. The save item is shared, so the change reaches every holder of it.
    progress->state = QuestState::WaitReSet;
    GameTaskMananger::instance()->SaveTaskData();
    QuestFinishUICtrl::AddReward(config, config.rewardCount);
    // Only these two reward types get flying icons; the others are added without them.
    if (config.rewardType == BingoNodeType::ZhuanShi || config.rewardType == BingoNodeType::Coin) {
        engine::Image* icon = view.rewardIcon.Get();
        QuestFinishUICtrl::FlyRewardIcons(config, icon ? &icon->gameObject() : nullptr);
    }
}
