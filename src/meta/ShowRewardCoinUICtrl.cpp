/*
 * Runs one pop-up in three kinds, told apart by a type number. The coin and gem kinds scale in,
 * credit the amount after a delay and let icons fly to the top bar; the hourly kind only shows its
 * number. Both paths end in ShowSure, which reveals the OK button, and OnClickSure then shrinks
 * the content, closes the window and tells the caller. Awake has to run before the setup function
 * in Show, whose calls write to the parts it finds, and Start after it, since it reads
 * _rewardType.
 */
#include "meta/ShowRewardCoinUICtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/JianBianInterCtrl.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TopBarCtrl.h"
#include "player/PlayerGD.h"

void ShowRewardCoinUICtrl::ShowRewardCoin(int count, Callback callback) {
    Show(CoinReward, count, std::move(callback));
}

void ShowRewardCoinUICtrl::ShowRewardDiamon(int count, Callback callback) {
    Show(DiamonReward, count, std::move(callback));
}

// This kind never reaches Credit, so the count is only displayed and any payment is up to the
// caller.
void ShowRewardCoinUICtrl::ShowRewardHourilyBounds(int count, Callback callback) {
    Show(HourlyBoundsReward, count, std::move(callback));
}

void ShowRewardCoinUICtrl::Show(int type, int count, Callback callback) {
    PopupView::Open<ShowRewardCoinUICtrl>(UIType::ShowRewardCoinUI,
                                          [type, count, callback](ShowRewardCoinUICtrl& popup) {
                                              popup.callback = callback;
                                              // Set before the branch below, because the delayed
                                              // Credit and Start both decide by it.
                                              popup._rewardType = type;
                                              if (type == HourlyBoundsReward)
                                                  popup.ShowHourlyBounds(count);
                                              else
                                                  popup.ShowEarnRelust(count);
                                          });
}

void ShowRewardCoinUICtrl::Awake() {
    auto find = [this](const char* path) { return transform().Find(path); };
    if (engine::Transform* t = find("Content/GetCount"))
        m_ReulstRwardCount = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = find("Content/Sure"))
        m_ReulstSureButton = t->gameObject().GetComponent<engine::Button>();
    m_Content = find("Content");
    if (engine::Transform* t = find("Content/Diamon")) _diamonObj = &t->gameObject();
    if (engine::Transform* t = find("Content/Coin")) _coinObj = &t->gameObject();
    if (engine::Transform* t = find("Content/HourlyBounds")) _hourBounsObj = &t->gameObject();
    if (auto* sure = m_ReulstSureButton.Get()) {
        sure->onClick.AddListener([this] { OnClickSure(); }, this);
        // Hidden until ShowSure, so the pop-up cannot be confirmed while the credit is still
        // waiting on the scheduler.
        sure->gameObject().SetActive(false);
    }
}

// The type matches at most one of the three tests, so the pictures of the other kinds are switched
// off.
void ShowRewardCoinUICtrl::Start() {
    if (auto* o = _diamonObj.Get()) o->SetActive(_rewardType == DiamonReward);
    if (auto* o = _coinObj.Get()) o->SetActive(_rewardType == CoinReward);
    if (auto* o = _hourBounsObj.Get()) o->SetActive(_rewardType == HourlyBoundsReward);
}

void ShowRewardCoinUICtrl::ShowEarnRelust(int count) {
    if (engine::Transform* content = m_Content.Get())
        JianBianInterCtrl::JianBianByScale(&content->gameObject(), {0, 0, 0}, {1, 1, 1}, m_OpenUIUseTime);
    if (auto* t = m_ReulstRwardCount.Get()) t->text = std::to_string(count);
    // The wait covers the scale-in plus FlyDelay, so the icons set off from a picture that has
    // reached full size. Until then no balance has changed.
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function([this, count] { Credit(count); }, this), m_OpenUIUseTime + FlyDelay,
        this);
}

void ShowRewardCoinUICtrl::Credit(int count) {
    // The bar is looked for now, not when the pop-up opened: a screen may have come or gone meanwhile.
    TopBarCtrl* bar = TopBarCtrl::instance();
    // Without a bar there is nowhere to fly to, so the balance is written directly and OK appears
    // at once. With a bar the whole count is handed to it, and this method writes no balance
    // itself.
    if (!bar) {
        if (_rewardType == CoinReward)
            PlayerGD::w().CoinCount += count;
        else
            PlayerGD::w().DiamonCount += count;
        ShowSure();
        return;
    }
    // Only the number of icons is capped; the bar still receives the full count. A count of zero
    // or less gives no icons.
    const int icons = std::clamp(count, 0, MaxFlyIcons);
    engine::GameObject* picture = (_rewardType == CoinReward ? _coinObj : _diamonObj).Get();
    engine::Transform* icon = picture ? picture->transform().Find("Icon") : nullptr;
    // Falls back to the pop-up's own position when the picture or its "Icon" child is missing, so
    // the flight still has a start.
    const engine::Vector3 start = icon ? icon->position() : transform().position();
    if (_rewardType == CoinReward)
        bar->FlyObjAddCoin(count, start, FlyTime, FlyInterval, icons, {}, &transform());
    else
        bar->FlyObjAddZhuanShi(count, start, FlyTime, FlyInterval, icons, {}, &transform());
    // OK waits for the icons: with 3 of them the delay is 3 x FlyInterval + FlyTime, with none
    // just FlyTime.
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &ShowRewardCoinUICtrl::ShowSure),
                                       static_cast<float>(icons) * FlyInterval + FlyTime, this);
}

// No scale-in and no credit here: a count of 50 is shown as "+50", and OK follows after
// NoticeSureDelay.
void ShowRewardCoinUICtrl::ShowHourlyBounds(int count) {
    if (auto* t = m_ReulstRwardCount.Get()) t->text = "+" + std::to_string(count);
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &ShowRewardCoinUICtrl::ShowSure),
                                       NoticeSureDelay, this);
}

void ShowRewardCoinUICtrl::ShowSure() {
    if (auto* sure = m_ReulstSureButton.Get()) sure->gameObject().SetActive(true);
}

void ShowRewardCoinUICtrl::OnClickSure() {
    // The button can still be pressed while the content shrinks. The flag lets only the first
    // press through, so the close is scheduled and the callback told once.
    if (sured) return;
    sured = true;
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    if (engine::Transform* content = m_Content.Get())
        engine::ScaleTo(*content, engine::Vector3(0, 0, 0), m_OpenUIUseTime).SetEase(engine::Ease::Linear);
    // Copied out of the pop-up, because the close in the scheduled action may destroy the member
    // before it is called.
    Callback done = callback;
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [done] {
                                               // The close is requested before the callback runs,
                                               // so a callback that opens the next reward does not
                                               // have its window closed by this line.
                                               UIManager::instance()->Close(UIType::ShowRewardCoinUI);
                                               if (done) done();
                                           },
                                           this),
                                       m_OpenUIUseTime, this);
}
