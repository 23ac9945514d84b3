/*
 * Runs the settings window over stored state: sound, music and voice switches in the prefs, the
 * notification flag in the player record, and the ball-call speed level. Show opens the window and
 * passes its form in once it has loaded; Awake finds the parts, binds the buttons and paints the
 * stored values, and Start shows the button that belongs to the form. A switch press saves the new
 * value and then repaints from storage through InitUI, so the picture follows what was saved.
 * Closing and returning to the lobby share the isClosing flag, so whichever starts first shuts out
 * the other.
 */
#include "rooms/VdioBingoSetUICtrl.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "net/NotificationManger.h"
#include "net/SDKManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

void Click() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
}

// Stored switches are 1 for on; a press turns anything but 0 into 0, and 0 into 1.
void FlipStored(std::string_view key, int defaultValue) {
    engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, defaultValue) == 0 ? 1 : 0);
}

// The two pictures exclude each other, so both are set on every call. A child that the template
// lacks is skipped.
void ShowSwitch(engine::Transform* button, bool isOn) {
    if (!button) return;
    if (engine::Transform* on = button->Find("ON")) on->gameObject().SetActive(isOn);
    if (engine::Transform* off = button->Find("Off")) off->gameObject().SetActive(!isOn);
}

// A wrong path or a node without a Button is passed over silently, so a renamed template node
// shows up only as a button that does nothing.
void BindClick(engine::Transform* root, std::string_view path, engine::Component& owner,
               std::function<void()> fn) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    engine::Button* button = found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.AddListener(std::move(fn), &owner);
}

}  // namespace

void VdioBingoSetUICtrl::Show(std::int32_t type) {
    // The type is captured by value because the callback may run after Show has returned. Without
    // a window or this component on it, showType keeps its default, LobbyForm.
    UIManager::instance()->OpenUI(UIType::VdioBingoSetUI, {}, [type](engine::GameObject* window) {
        if (!window) return;
        if (auto* panel = window->GetComponent<VdioBingoSetUICtrl>()) panel->showType = type;
    });
}

std::string VdioBingoSetUICtrl::FeedbackSubject() {
    return "Feedback From Bingo Marrowby Google [" + engine::Application::deviceModel + "]  " +
           engine::Application::version;
}

void VdioBingoSetUICtrl::Awake() {
    engine::Transform& root = transform();
    _SoundEffectButton = root.Find("Content/SoundEffect");
    _MusicButton = root.Find("Content/Music");
    _Noficatoin = root.Find("Content/Notificatoin");
    _content = root.Find("Content");
    _speed = root.Find("Content/Speed");
    _voiceTypeButton = root.Find("Content/VoiceType");
    if (engine::Transform* t = root.Find("Content/FeedBackButton"))
        _feedbackButton = t->gameObject().GetComponent<engine::Button>();
    if (engine::Transform* t = root.Find("Content/ReturnGame"))
        _backLevelMap = t->gameObject().GetComponent<engine::Button>();

    BindClick(&root, "Content/CloseButton", *this, [this] { OnClickCloseButton(); });
    BindClick(&root, "Content/ReturnGame", *this, [this] { OnClickBackDaTing(); });
    BindClick(&root, "Content/FeedBackButton", *this, [this] { OnClickFeedBack(); });
    BindClick(&root, "Content/SoundEffect", *this, [this] { OnClickSoundEffect(); });
    BindClick(&root, "Content/Music", *this, [this] { OnClickMusic(); });
    BindClick(&root, "Content/VoiceType", *this, [this] { OnClickVoice(); });
    BindClick(&root, "Content/Notificatoin", *this, [this] { OnClickNotification(); });

    if (engine::Transform* content = _content.Get()) {
        // Starts at zero size so that the window grows into view. The z scale stays 1, and the
        // close shrinks over the same duration.
        content->localScale = {0, 0, 1};
        engine::ScaleTo(*content, engine::Vector3{1, 1, 1}, PlayerGlobalData::openSecodeUiUseTime);
    }
    InitUI();
    InitSpeed();
}

// The form is chosen here and not in Awake, because Show writes showType after the window exists,
// when Awake may already have run with the default.
void VdioBingoSetUICtrl::Start() {
    if (engine::Button* back = _backLevelMap.Get()) back->gameObject().SetActive(showType == RoundForm);
    if (engine::Button* feedback = _feedbackButton.Get())
        feedback->gameObject().SetActive(showType == LobbyForm);
}

// The defaults here must match those given to FlipStored. With no music value stored, the switch
// shows on and the first press reads 1 and saves 0; with unequal defaults that first press would
// leave the picture unchanged.
void VdioBingoSetUICtrl::InitUI() {
    ShowSwitch(_SoundEffectButton.Get(),
               engine::Prefs::GetInt(PlayerGlobalData::PlayerSetSoundEffectKey, 1) == 1);
    ShowSwitch(_MusicButton.Get(),
               engine::Prefs::GetInt(PlayerGlobalData::PlayerSetBackgroundMusicKey, 1) == 1);
    ShowSwitch(_voiceTypeButton.Get(), engine::Prefs::GetInt(PlayerGlobalData::playerVoiceTypeKey, 0) == 1);
    ShowSwitch(_Noficatoin.Get(), PlayerGD::r().CanNotifications);
}

// Run once from Awake, since each run adds another listener to every step; later repaints go
// through PaintSpeed.
void VdioBingoSetUICtrl::InitSpeed() {
    engine::Transform* speed = _speed.Get();
    if (!speed) return;
    const std::int32_t level = PlayerDataMannager::systemyCallNumberSpeedLevel();
    for (int i = 0; i < speed->childCount(); ++i) {
        engine::GameObject& step = speed->GetChild(i)->gameObject();
        // Levels count from 1 and steps from 0, so level 3 leaves steps 0 to 2 as they are and
        // clears step 3 onward. A cleared step only loses its colour; its object stays active, so
        // its button remains there for choosing a higher speed.
        if (i > level - 1)
            if (auto* image = step.GetComponent<engine::Image>())
                image->color = PlayerGlobalData::transparent;
        if (auto* button = step.GetComponent<engine::Button>())
            button->onClick.AddListener([this, i] { OnClickSpeed(i); }, this);
    }
}

// Sets both colours, unlike InitSpeed, because a press can raise or lower the level: going from 2
// to 4 must turn steps 2 and 3 white again.
void VdioBingoSetUICtrl::PaintSpeed(std::int32_t level) {
    engine::Transform* speed = _speed.Get();
    if (!speed) return;
    for (int i = 0; i < speed->childCount(); ++i) {
        if (auto* image = speed->GetChild(i)->gameObject().GetComponent<engine::Image>())
            image->color = i <= level - 1 ? engine::Color::White() : PlayerGlobalData::transparent;
    }
}

void VdioBingoSetUICtrl::OnClickSoundEffect() {
    FlipStored(PlayerGlobalData::PlayerSetSoundEffectKey, 1);
    Click();  // heard only when effects are now on
    InitUI();
}

void VdioBingoSetUICtrl::OnClickMusic() {
    Click();
    FlipStored(PlayerGlobalData::PlayerSetBackgroundMusicKey, 1);
    // The sound manager starts or stops the loop by the new switch.
    SoundManager::instance()->PlayBingoSound(SoundType::background, true, false);
    InitUI();
}

void VdioBingoSetUICtrl::OnClickVoice() {
    Click();
    FlipStored(PlayerGlobalData::playerVoiceTypeKey, 0);
    InitUI();
}

void VdioBingoSetUICtrl::OnClickNotification() {
    Click();
    const bool isOn = !PlayerGD::r().CanNotifications;
    PlayerGD::w().CanNotifications = isOn;
    // Turning the switch off also drops the notifications already queued. Turning it on only sets
    // the flag and queues nothing here.
    if (!isOn) NotificationManger::instance()->RemoveAllNotifiCation();
    InitUI();
}

void VdioBingoSetUICtrl::OnClickSpeed(int index) {
    Click();
    // Step 0 stores level 1, so the bar cannot store 0. The level is saved before the message goes
    // out, so a receiver that reads it gets the new value.
    PlayerDataMannager::systemyCallNumberSpeedLevel(index + 1);
    PaintSpeed(index + 1);
    MessageManger::SendMessage(ProjectMessage::OnCallNumberSpeechChange);
}

void VdioBingoSetUICtrl::OnClickCloseButton() {
    if (isClosing) return;
    isClosing = true;
    Click();
    if (engine::Transform* content = _content.Get())
        engine::ScaleTo(*content, engine::Vector3{0, 0, 1}, PlayerGlobalData::openSecodeUiUseTime)
            .SetEase(engine::Ease::Linear);
    // The window is closed after exactly the time the shrink takes; closing it at once would cut
    // the animation off. The game state below does not wait for this delay.
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &VdioBingoSetUICtrl::CloseWindow),
                                       PlayerGlobalData::openSecodeUiUseTime, this);
    // Only a paused round resumes: a round that ended meanwhile stays over.
    if (PlayerDataMannager::gameState() == GameState::Stop) PlayerDataMannager::gameState(GameState::PlayIng);
}

void VdioBingoSetUICtrl::OnClickBackDaTing() {
    if (isClosing) return;
    isClosing = true;
    Click();
    GameTypeMannager::instance()->OpenDating();
    // The round is abandoned: its screen, overlays and everything scheduled on them go with the window.
    UIManager::instance()->Close(GameTypeMannager::VdioBingoMainGameAsset());
    // Closes at once, with no shrink and no change from paused to playing, unlike the close
    // button.
    CloseWindow();
}

void VdioBingoSetUICtrl::OnClickFeedBack() {
    Click();
    SDKManager::instance()->SendEmail(AppConst::FeedbackEmail, FeedbackSubject(), "");
}

void VdioBingoSetUICtrl::CloseWindow() {
    UIManager::instance()->Close(UIType::VdioBingoSetUI);
}
