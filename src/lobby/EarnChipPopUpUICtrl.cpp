/*
 * Drives the video part of the window as a small state display: loading, ready to watch, or no
 * video. Update polls the ad manager while m_IsCheckVideo is set and redraws when the load state
 * changes; each redraw through RefreshVideoPart restarts a timeout that ends the polling. A Watch
 * press plays the video and, after a delay, loads the next one and resumes polling. The watch
 * count and the reward are handled statically, so they don't depend on an open window.
 */
#include "lobby/EarnChipPopUpUICtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIType.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "net/AdsSuperManager.h"

namespace {

constexpr float CheckTimeOut = 5.0f;  // seconds without a video before "no video"
constexpr float ReloadDelay = 3.0f;   // seconds after a Watch press
constexpr float RewardDelay = 0.1f;   // seconds from the reward to its pop-up

// Accepts null, so a part not found in the window is skipped.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void EarnChipPopUpUICtrl::Awake() {
    _instance = engine::Ref<EarnChipPopUpUICtrl>(this);
    engine::GameObject& self = gameObject();
    m_EarnTip = PopupView::FindRef(self, "EarnTip");
    m_EarnTipContent = PopupView::FindRef(self, "EarnTip/Content");
    m_NoVido = PopupView::FindRef(self, "EarnTip/Content/Video/NoVideo");
    m_LoadingVideo = PopupView::FindRef(self, "EarnTip/Content/Video/Loading");
    m_WatchVideoTimes = PopupView::Find<engine::Text>(self, "EarnTip/Content/Video/WatchTimes");
    m_WatchVidoBtn = PopupView::Find<engine::Button>(self, "EarnTip/Content/Video/Watch");
    m_NoInstall = PopupView::FindRef(self, "EarnTip/Content/App/NoInstall");
    PopupView::OnClick(*this, m_WatchVidoBtn.Get(), [this] { OnWatch(); });
    PopupView::Bind(*this, "EarnTip/Content/CloseButton", [this] { OnClose(); });
    SetShown(m_NoInstall.Get(), false);
    AnimationExtent::OrderPlay(PopupView::AnimationOf(m_EarnTipContent.Get()));
    // Draws the loading state first, or no video if the limit is already reached; the timeout
    // begins with the refresh in Start.
    DrawVideoPart(nowWatchVdioTimes(), false);
}

void EarnChipPopUpUICtrl::Start() {
    m_IsCheckVideo = true;
    PopupView::Click();
    SetShown(m_EarnTip.Get(), true);
    PopupView::ScaleIn(m_EarnTipContent.Get(), m_ShowUiUseTime);
    RefreshVideoPart();
    // Requests a video only when none is ready; Update notices when it arrives.
    AdsSuperManager* ads = AdsSuperManager::instance();
    if (!ads->VideoAdIsLoadOk()) ads->LoadVideoAD({});
}

void EarnChipPopUpUICtrl::Update() {
    if (!m_IsCheckVideo) return;
    const bool loaded = AdsSuperManager::instance()->VideoAdIsLoadOk();
    // Redraws only on a change: a refresh every frame would restart the timeout each time and it
    // would never fire.
    if (loaded == m_CurrentAudioLoadState) return;
    m_CurrentAudioLoadState = loaded;
    RefreshVideoPart();
}

// With 3 of 10 watched the text is "(3/10)", and isCanWatch chooses between the Watch button with
// its count and the loading sign. At 10 the limit wins over a loaded video and no video is shown.
void EarnChipPopUpUICtrl::DrawVideoPart(int watched, bool isCanWatch) {
    if (auto* t = m_WatchVideoTimes.Get())
        t->text = "(" + std::to_string(watched) + "/" + std::to_string(perDayWatchTimes) + ")";
    if (watched >= perDayWatchTimes) {
        ShowNoVideo();
        return;
    }
    SetShown(m_NoVido.Get(), false);
    SetShown(m_WatchVidoBtn ? &m_WatchVidoBtn->gameObject() : nullptr, isCanWatch);
    SetShown(m_WatchVideoTimes ? &m_WatchVideoTimes->gameObject() : nullptr, isCanWatch);
    SetShown(m_LoadingVideo.Get(), !isCanWatch);
}

void EarnChipPopUpUICtrl::ShowNoVideo() {
    SetShown(m_NoVido.Get(), true);
    SetShown(m_WatchVidoBtn ? &m_WatchVidoBtn->gameObject() : nullptr, false);
    SetShown(m_WatchVideoTimes ? &m_WatchVideoTimes->gameObject() : nullptr, false);
    SetShown(m_LoadingVideo.Get(), false);
}

void EarnChipPopUpUICtrl::RefreshVideoPart() {
    DrawVideoPart(nowWatchVdioTimes(), AdsSuperManager::instance()->VideoAdIsLoadOk());
    const SchudleManger::Action timeOut(this, &EarnChipPopUpUICtrl::OnCheckTimeOut);
    // Drops the pending timeout before scheduling a new one, so the wait is counted from the
    // latest refresh.
    SchudleManger::instance()->UnSchudle(timeOut);
    SchudleManger::instance()->Schudle(timeOut, CheckTimeOut);
}

void EarnChipPopUpUICtrl::OnCheckTimeOut() {
    // Polling stops even when a video is ready; only the display differs, as a ready video keeps
    // its Watch button. AfterWatchPress turns polling on again.
    m_IsCheckVideo = false;
    if (!AdsSuperManager::instance()->VideoAdIsLoadOk()) ShowNoVideo();
}

void EarnChipPopUpUICtrl::OnWatch() {
    PopupView::Click();
    // Not tied to the window: a reward earned while it closes is still paid.
    AdsSuperManager::instance()->PlayVideoAD(
        AdsSuperManager::ResultAction::Function(&EarnChipPopUpUICtrl::OnVideoResult));
    // Runs whether or not the video was rewarded, so an abandoned video also leads to a new load.
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &EarnChipPopUpUICtrl::AfterWatchPress),
                                       ReloadDelay);
}

void EarnChipPopUpUICtrl::AfterWatchPress() {
    AdsSuperManager::instance()->LoadVideoAD({});
    RefreshVideoPart();
    m_IsCheckVideo = true;
}

// An unrewarded video neither pays nor counts. The reward goes through a free function, so it
// needs no window.
void EarnChipPopUpUICtrl::OnVideoResult(bool rewarded) {
    if (!rewarded) return;
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function([] { ShowRewardCoinUICtrl::ShowRewardDiamon(VideoRewardGems, {}); }),
        RewardDelay);
    // Counted before the redraw so the window shows the new total: going from 9 to 10 switches it
    // to no video at once.
    nowWatchVdioTimes(nowWatchVdioTimes() + 1);
    if (auto* window = instance()) window->RefreshVideoPart();
}

void EarnChipPopUpUICtrl::OnClose() {
    // Only the first press gets past Take, so the closing animation isn't started twice.
    if (!closing.Take()) return;
    PopupView::Click();
    PopupView::ReverseAndClose(*this, m_EarnTipContent.Get(), UIType::EarnChipsPopup, m_ShowUiUseTime);
}
