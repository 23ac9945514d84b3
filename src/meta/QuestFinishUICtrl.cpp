/*
 * Works through a queue of finished quests, one pop-up at a time. CheckNewTaskFinish fills the
 * queue, and ShowNext takes its head and opens a pop-up whose close callback is ShowNext again,
 * until the queue is empty and the caller's callback runs. The queue and that callback are static
 * because they outlive each single pop-up. Inside a pop-up the closing buttons meet in CloseUI,
 * which clears the open flag, pays through DoReward and then starts the closing animation.
 */
#include "meta/QuestFinishUICtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TopBarCtrl.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr float CloseTime = 0.5f;
constexpr int WeeklyShareReward = 2000, DailyShareReward = 1000;

}  // namespace

// The list is copied into newFinishTask before the manager's own list is cleared, so a later call
// does not announce the same quests again. With nothing finished, callback runs at once, inside
// this call. Each call replaces the queue and the callback of the one before.
void QuestFinishUICtrl::CheckNewTaskFinish(std::function<void()> callback) {
    checkNewFinishCallback = std::move(callback);
    GameTaskMananger* quests = GameTaskMananger::instance();
    newFinishTask = quests->GetNewFinish();
    quests->ClearnNewFinish();
    ShowNext();
}

void QuestFinishUICtrl::ShowNext() {
    if (newFinishTask.empty()) {
        // A local copy is called, because the callback may itself call CheckNewTaskFinish and so
        // overwrite the static member while it is still running.
        if (auto done = checkNewFinishCallback) done();
        return;
    }
    // Copied, not referenced: the erase on the next line would leave a reference to the front
    // element pointing at something else.
    const auto next = newFinishTask.front();
    newFinishTask.erase(newFinishTask.begin());
    // A is dereferenced below, so an entry with it empty is passed over. For a queue of one such
    // entry and one good one, the first is dropped and the second is shown in the same call.
    if (!next.A) {
        ShowNext();
        return;
    }
    Show(*next.A, &QuestFinishUICtrl::ShowNext);
}

// config is captured by value and copied again into showConfig, so the pop-up does not depend on
// the caller's object. ShowNext relies on this: its entry is a local that ends with the call.
void QuestFinishUICtrl::Show(const GameTaskConfig& config, std::function<void()> callback) {
    PopupView::Open<QuestFinishUICtrl>(UIType::QuestFinishUI,
                                       [config, callback = std::move(callback)](QuestFinishUICtrl& popup) {
                                           popup.showConfig = config;
                                           popup.callback = callback;
                                       });
}

void QuestFinishUICtrl::Awake() {
    QuestFinishUICtrl_Base::Awake();
    AnimationExtent::OrderPlay(PopupView::AnimationOf(_content.Get()), "Show");
}

void QuestFinishUICtrl::Start() {
    // CloseUI acts only while this flag is set, and clears it on the first press.
    EngineExtention::SetUIIsOpen(&gameObject(), true);
    // A group other than Weekly gets the daily figure. The number is for display only: DoReward
    // pays showConfig.rewardCount.
    shareRewardCount = showConfig.groupBy == QuestGroupType::Weekly ? WeeklyShareReward : DailyShareReward;
    InitUI();
}

void QuestFinishUICtrl::InitUI() {
    if (auto* t = _title.Get()) t->text = showConfig.title;
    if (auto* t = _finishTip.Get()) t->text = showConfig.FinishTipText();
    PopupView::SetIcon(_rewardIcon.Get(), PlayerGlobalData::LoadItemIcon(showConfig.rewardType));
    if (auto* t = _rewardCount.Get())
        t->text = PlayerGlobalData::GetMonoyString(showConfig.rewardCount, ',', 3);
    PopupView::SetIcon(_taskIcon.Get(), GameTaskMananger::LoadTaskTypeIcon(showConfig.taskType));
    if (auto* t = _shareRewardCount.Get())
        t->text = PlayerGlobalData::GetMonoyString(shareRewardCount, ',', 3);
}

void QuestFinishUICtrl::OnCloseButtonClick() {
    PopupView::Click();
    CloseUI();
}

// Neither pays nor closes, unlike the other three buttons, which all lead to CloseUI.
void QuestFinishUICtrl::OnShareClick() {
    PopupView::Click();
}

void QuestFinishUICtrl::OnNoShareClick() {
    PopupView::Click();
    CloseUI();
}

void QuestFinishUICtrl::OnNoshareOkClick() {
    PopupView::Click();
    CloseUI();
}

void QuestFinishUICtrl::CloseUI() {
    engine::GameObject* window = &gameObject();
    if (!EngineExtention::GetUIIsOpen(window)) return;  // closing already: a second press pays nothing
    EngineExtention::SetUIIsOpen(window, false);
    DoReward();
    // callback is a member of the pop-up, so the closing action carries its own copy and does not
    // need the pop-up to be alive when it runs.
    PopupView::ReverseAndClose(
        *this, _content.Get(), UIType::QuestFinishUI, CloseTime,
        [done = callback] {
            if (done) done();
        },
        "UIOpen");
}

// The quest is marked as taken and the quest data saved before the reward is credited. The icons
// come last, as they are only decoration and may be left out.
void QuestFinishUICtrl::DoReward() {
    GameTaskMananger* quests = GameTaskMananger::instance();
    if (auto progress = quests->GetQuestSaveItemById(showConfig.id)) progress->state = QuestState::WaitReSet;
    quests->SaveTaskData();
    // Paid at once, under the flight: a close or a kill after the press loses nothing.
    AddReward(showConfig, showConfig.rewardCount);
    engine::Image* icon = _rewardIcon.Get();
    FlyRewardIcons(showConfig, icon ? &icon->gameObject() : nullptr);
}

void QuestFinishUICtrl::FlyRewardIcons(const GameTaskConfig& config, engine::GameObject* icon) {
    TopBarCtrl* bar = TopBarCtrl::instance();
    if (!bar || !icon) return;
    engine::Transform* target =
        config.rewardType == BingoNodeType::ZhuanShi ? bar->zhuanShiPos.Get() : bar->coinIcon();
    if (!target) return;
    // Flown from a hidden copy kept on the tip overlay: the pop-up closes before its last icons set off.
    // The overlay caps the copies at 7.
    TipUIManagerCtrl* tips = TipUIManagerCtrl::instance();
    engine::GameObject* source = engine::Instantiate(*icon, &tips->gameObject());
    if (!source) return;
    // The copy serves only as the pattern for the flying icons, so it is switched off. Its
    // position is set by hand because it hangs under another parent than the icon it was made
    // from.
    source->SetActive(false);
    source->transform().SetPosition(icon->transform().position());
    // A copy takes the image's template path, not the sprite filled in at run time: name that sprite's path,
    // so this copy and every copy made from it show the reward's picture.
    auto* shown = icon->GetComponent<engine::Image>();
    auto* copied = source->GetComponent<engine::Image>();
    if (shown && copied && shown->CurrentSprite() && !shown->CurrentSprite()->name().empty())
        copied->SetSprite(shown->CurrentSprite()->name());
    // The copy is needed until the flight is over, so it is destroyed in the flight's callback and
    // not here. The reference is checked first, as the copy may be gone by then, for example
    // together with the overlay it hangs under.
    engine::Ref<engine::GameObject> kept(source);
    tips->FlyAddObj(source, icon->transform().position(), target->position(), config.rewardCount, [kept] {
        if (engine::GameObject* copy = kept.Get()) engine::Destroy(copy);
    });
}

// A reward type other than these two changes no balance here. amount is separate from
// config.rewardCount, so a caller can pay a different sum of the same kind.
void QuestFinishUICtrl::AddReward(const GameTaskConfig& config, int amount) {
    if (config.rewardType == BingoNodeType::ZhuanShi)
        PlayerDataMannager::ChangeDiamon(amount, true);
    else if (config.rewardType == BingoNodeType::Coin)
        PlayerDataMannager::ChangeCoin(amount, true);
}

// The stored moment is turned into the start of its day or week, so two shares within one window
// give the same value. A group other than Daily reads the weekly field.
engine::DateTime QuestFinishUICtrl::GetLastShareTime(QuestGroupType group) {
    const PlayerGD& record = PlayerGD::r();
    return GameTaskMananger::GetStartTime(
        group, group == QuestGroupType::Daily ? record.ShareDailyTime : record.ShareWeeklyTime);
}

// Stores the exact moment; GetLastShareTime does the rounding when it reads. Both choose the field
// by the same test, which has to stay alike in the two.
void QuestFinishUICtrl::SetLastShareTime(QuestGroupType group) {
    (group == QuestGroupType::Daily ? PlayerGD::w().ShareDailyTime : PlayerGD::w().ShareWeeklyTime) =
        engine::DateTime::Now();
}
