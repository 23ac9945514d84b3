/*
 * Wires the two answer buttons, announces the step to the host and plays the opening animation.
 * Either answer then runs the same sequence: sound, host notice, close, record.
 */
#include "meta/StartTipTouristyUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "meta/TouristGuideManager.h"

namespace {

engine::Ref<engine::Button> FindButton(engine::Transform& under, const char* path) {
    engine::Transform* t = under.Find(path);
    return engine::Ref<engine::Button>(t ? t->gameObject().GetComponent<engine::Button>() : nullptr);
}

}  // namespace

void StartTipTouristyUICtrl::Start() {
    // A button already set by the template's fields is kept; the lookup by name only fills an
    // empty one.
    if (!yesButton) yesButton = FindButton(transform(), "Yes");
    if (!noButton) noButton = FindButton(transform(), "No");
    if (auto* b = yesButton.Get()) b->onClick.AddListener([this] { OnClickYes(); }, this);
    if (auto* b = noButton.Get()) b->onClick.AddListener([this] { OnClickNo(); }, this);
    TellStart(PromptStep);
    PlayOwnAnimation(false);
}

void StartTipTouristyUICtrl::OnClickYes() {
    if (answered) return;
    // Set before anything else, because the window stays up for another 0.5 s and its buttons can
    // still be pressed.
    answered = true;
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    TellEnd(PromptStep);
    Close();
    // Recorded in this same call, once the close is scheduled, not after the 0.5 s delay.
    TouristGuideManager::SetTouristGuideState(PromptStep, TouristGuideCode::FinishTorist);
}

void StartTipTouristyUICtrl::OnClickNo() {
    if (answered) return;
    answered = true;
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    TellEnd(-1);
    Close();
    TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex,
                                              TouristGuideCode::FinishTorist);
}

void StartTipTouristyUICtrl::Close() {
    PlayOwnAnimation(true);
    CloseWindowAfter(CloseDelay);
}
