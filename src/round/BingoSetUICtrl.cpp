/*
 * Runs the settings popup: on waking it finds its views, wires the buttons, shows the switches and
 * grows the content into view. The sound and music settings live in the stored preferences, not in
 * this object. A switch handler flips the stored value, and both buttons are then redrawn from
 * storage, so what is shown can't drift from what is saved.
 */
#include "round/BingoSetUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/AppConst.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/JianBianInterCtrl.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "net/SDKManager.h"
#include "player/PlayerGlobalData.h"

namespace {

bool IsOn(std::string_view key) {
    // A key that was never saved reads as 1, so both switches start out on.
    return engine::Prefs::GetInt(key, 1) == 1;
}

// 1 when it was not 1, else 0; the new state.
bool Flip(std::string_view key) {
    const bool on = !IsOn(key);
    engine::Prefs::SetInt(key, on ? 1 : 0);
    return on;
}

}  // namespace

std::string BingoSetUICtrl::FeedbackSubject() {
    return std::string(FeedbackSubjectHead) + engine::Application::deviceModel + "]  " + AppConst::AppVersion;
}

void BingoSetUICtrl::Awake() {
    engine::GameObject& self = gameObject();
    m_Content = PopupView::FindRef(self, "Content");
    m_SoundEffect = PopupView::FindRef(self, "Content/SoundEffect");
    m_Music = PopupView::FindRef(self, "Content/Music");
    auto bind = [this, &self](std::string_view path, void (BingoSetUICtrl::*handler)()) {
        // A path without a button is skipped, and the other buttons are still wired.
        if (auto b = PopupView::Find<engine::Button>(self, path))
            b->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
    };
    bind("Content/FeedBackButton", &BingoSetUICtrl::OnFeedBack);
    bind("Content/CloseButton", &BingoSetUICtrl::OnClose);
    bind("Content/Exit", &BingoSetUICtrl::OnExit);
    bind("Content/SoundEffect", &BingoSetUICtrl::OnSoundEffect);
    bind("Content/Music", &BingoSetUICtrl::OnMusic);
    ShowSwitches();
    JianBianInterCtrl::JianBianByScale(m_Content.Get(), {0, 0, 0}, {1, 1, 1},
                                       PlayerGlobalData::openSecodeUiUseTime);
}

void BingoSetUICtrl::ShowSwitches() {
    ProjectCommonFunction::UpdateButton(m_SoundEffect.Get(), IsOn(PlayerGlobalData::PlayerSetSoundEffectKey));
    ProjectCommonFunction::UpdateButton(m_Music.Get(), IsOn(PlayerGlobalData::PlayerSetBackgroundMusicKey));
}

void BingoSetUICtrl::OnSoundEffect() {
    // Stored first, because the redrawn switch and the click sound both depend on the new value.
    Flip(PlayerGlobalData::PlayerSetSoundEffectKey);
    ShowSwitches();
    PopupView::Click();  // heard only when effects are now on
}

void BingoSetUICtrl::OnMusic() {
    PopupView::Click();
    Flip(PlayerGlobalData::PlayerSetBackgroundMusicKey);
    ShowSwitches();
    // A loop request follows the music switch: it starts the music when on and stops it when off.
    SoundManager::instance()->PlayBingoSound(SoundType::background, true, false);
}

void BingoSetUICtrl::OnFeedBack() {
    PopupView::Click();
    SDKManager::instance()->SendEmail(AppConst::FeedbackEmail, FeedbackSubject(), "");
}

void BingoSetUICtrl::OnExit() {
    // The settings popup is not closed here; it only asks for the quit view.
    UIManager::instance()->OpenUI(UIType::QuitUI);
}

void BingoSetUICtrl::OnClose() {
    // The popup takes time to scale out, and a second tap in that time must not start another
    // close. The flag is set before anything else and is not cleared here.
    if (closing) return;
    closing = true;
    PopupView::Click();
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::BingoTimeSetUI,
                                PlayerGlobalData::openSecodeUiUseTime);
}
