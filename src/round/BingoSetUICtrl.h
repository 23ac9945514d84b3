#pragma once
// The classic settings panel (window UIType::BingoTimeSetUI): switches for sound effects and music, the
// feedback e-mail, Exit (the quit pop-up) and Close. No screen opens it; it is reachable through its window
// entry. Owned by its window; main thread only.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class BingoSetUICtrl : public engine::Component {
public:
    static constexpr std::string_view FeedbackSubjectHead = " Feedback From Bingo Marrowby Google [";
    // The subject of the feedback e-mail: the head, the device model, "]  " and the app's version.
    static std::string FeedbackSubject();

    void Awake() override;

private:
    void OnSoundEffect();
    void OnMusic();
    void OnFeedBack();
    void OnExit();
    void OnClose();
    void ShowSwitches();

    engine::Ref<engine::GameObject> m_SoundEffect;
    engine::Ref<engine::GameObject> m_Music;
    engine::Ref<engine::GameObject> m_Content;
    bool closing = false;
};
