/*
 * Fills the level-up dialog and runs its timeline. ShowPlayerLevelUpUI copies the opener's numbers
 * into the dialog's public fields, and Start reads them from there, so the setup function has to
 * run before Start. Start then puts three delayed calls on the scheduler: the sound, the gem
 * credit and the release of the OK button. Pressing OK begins a delayed close and a fade side by
 * side.
 */
#include "meta/PlayerLeveUpUICtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TopBarCtrl.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"

void PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(int rewardCount, int level, std::function<void()> callback) {
    PopupView::Open<PlayerLeveUpUICtrl>(
        UIType::BingoTimePayerUpLevel,
        [rewardCount, level, callback = std::move(callback)](PlayerLeveUpUICtrl& dialog) {
            dialog.rewardCount = rewardCount;
            dialog.level = level;
            // Calling an empty std::function throws, so the close hook is added only when the
            // opener passed a callback.
            if (callback)
                EngineExtention::AddCloseCallback(&dialog.gameObject(),
                                                  EngineExtention::ObjectCallback::Function(
                                                      [callback](engine::GameObject*) { callback(); }));
        });
}

void PlayerLeveUpUICtrl::Awake() {
    PlayerUpLevelCtrl_Base::Awake();
    AnimationExtent::OrderPlay(PopupView::AnimationOf(_content.Get()));
}

void PlayerLeveUpUICtrl::Start() {
    if (auto* t = _playerLevel.Get()) t->text = std::to_string(level);
    if (auto* t = _rewardCount.Get()) t->text = PlayerGlobalData::GetMonoyString(rewardCount, ',', 3);
    // OK stays off until EnableOk at 3 s. The credit falls at 2 s, so a press on OK cannot close
    // the dialog with the gems still unpaid.
    if (auto* b = _okButton.Get()) b->interactable = false;
    SchudleManger* schedule = SchudleManger::instance();
    schedule->Schudle(SchudleManger::Action(this, &PlayerLeveUpUICtrl::PlayLevelUpSound), SoundAt);
    schedule->Schudle(SchudleManger::Action(this, &PlayerLeveUpUICtrl::CreditGems), CreditAt);
    schedule->Schudle(SchudleManger::Action(this, &PlayerLeveUpUICtrl::EnableOk), OkAt);
}

void PlayerLeveUpUICtrl::PlayLevelUpSound() {
    SoundManager::instance()->PlayBingoSound(SoundType::level_up);
}

// The credit comes before the lookups for the flight, so a missing reward icon, like a missing top
// bar, costs only the animation and not the gems.
void PlayerLeveUpUICtrl::CreditGems() {
    PlayerDataMannager::ChangeDiamon(rewardCount, true);
    TopBarCtrl* bar = TopBarCtrl::instance();
    engine::Transform* target = bar ? bar->zhuanShiPos.Get() : nullptr;
    engine::GameObject* from = _rewardIcon.Get();
    if (!target || !from) return;  // no top bar: credited, nothing flies
    TipUIManagerCtrl::instance()->FlyAddObj(TipUIManagerCtrl::FlyObjType::Diamon,
                                            from->transform().position(), target->position(), rewardCount);
}

void PlayerLeveUpUICtrl::EnableOk() {
    if (auto* b = _okButton.Get()) b->interactable = true;
}

void PlayerLeveUpUICtrl::OnOkButtonClick() {
    if (!EngineExtention::GetUIIsOpen(&gameObject())) return;  // closing already
    UIManager::instance()->DelayColse(UIType::BingoTimePayerUpLevel, CloseTime, true);
    // The fade lasts as long as the delayed close, so the content reaches alpha 0 as the window
    // goes.
    if (auto* content = _content.Get())
        if (auto* group = content->GetComponent<engine::CanvasGroup>()) engine::FadeTo(*group, 0, CloseTime);
}
