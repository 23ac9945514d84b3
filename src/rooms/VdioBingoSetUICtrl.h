#pragma once
// The settings window of the lobby and of the video-bingo round (template
// "Prefabs/BingoTime/VdioBingo/VdioBingoSetUI"): switches for sound effects, music, the caller's voice and
// notifications, the ball-call speed bar, the feedback mail (lobby form) and the way back to the lobby (round
// form). Owned by its window, which is destroyed when it closes, so each Show builds it anew. Its delays are
// tied to it. Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class VdioBingoSetUICtrl : public engine::Component {
public:
    static constexpr std::int32_t LobbyForm = 1;
    static constexpr std::int32_t RoundForm = 2;

    // Opens the window and sets its form once it has loaded.
    static void Show(std::int32_t type);
    // The subject of the feedback mail: the device model and the app's version of the application profile.
    static std::string FeedbackSubject();

    std::int32_t showType = LobbyForm;
    ENGINE_FIELDS(VdioBingoSetUICtrl, showType)

    void Awake() override;
    void Start() override;

    void OnClickSoundEffect();
    void OnClickMusic();
    void OnClickVoice();
    void OnClickNotification();
    void OnClickSpeed(int index);
    void OnClickCloseButton();
    void OnClickBackDaTing();
    void OnClickFeedBack();

private:
    void InitUI();
    void InitSpeed();
    void PaintSpeed(std::int32_t level);
    void CloseWindow();

    engine::Ref<engine::Transform> _SoundEffectButton;
    engine::Ref<engine::Transform> _MusicButton;
    engine::Ref<engine::Transform> _Noficatoin;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Button> _feedbackButton;
    engine::Ref<engine::Button> _backLevelMap;
    engine::Ref<engine::Transform> _speed;
    engine::Ref<engine::Transform> _voiceTypeButton;
    bool isClosing = false;  // the close has begun: later presses do nothing
};
