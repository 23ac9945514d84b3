/*
 * Runs one tutorial step's overlay from the press or event that finishes it to its close. Named
 * actions, the button and the template's events all lead to the same few methods, and both ways of
 * finishing pass through TakeFirstFinish. Each records the step at once and leaves only the close
 * to the scheduler.
 */
#include "meta/CoomTouristGuidUICtrl.h"

#include <string>

#include "engine/anim/Actions.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "meta/ToristAutoFinish.h"
#include "meta/TouristGuideManager.h"

namespace {

// An action bound without an argument means no delay.
float DelayArgument(std::string_view argument) {
    return argument.empty() ? 0.0f : Util::Float(argument);
}

}  // namespace

void CoomTouristGuidUICtrl::Awake() {
    // The actions are registered before awakeEvent is raised, so a listener that calls one by name
    // already finds it.
    engine::Actions::Register(*this, "OnClickButton",
                              [this](std::string_view argument) { OnClickButton(DelayArgument(argument)); });
    engine::Actions::Register(*this, "AutoClose",
                              [this](std::string_view argument) { AutoClose(DelayArgument(argument)); });
    engine::Actions::Register(*this, "OlderPlayAnimation",
                              [this](std::string_view path) { OlderPlayAnimation(FindAnimated(path)); });
    engine::Actions::Register(*this, "ReserverAnimation",
                              [this](std::string_view path) { ReserverAnimation(FindAnimated(path)); });
    // The listener reads dealyClose at the press, so a value set after Awake still counts.
    if (auto* b = finishButton.Get()) b->onClick.AddListener([this] { OnClickButton(dealyClose); }, this);
    TemplateCall::InvokeAll(awakeEvent, gameObject());
}

void CoomTouristGuidUICtrl::Start() {
    TemplateCall::InvokeAll(startEvent, gameObject());
    TellStart(nowTouristGuideIndex);
    PlayOwnAnimation(false);
}

// The flag is set before the caller does any work, so a second press during the delay is refused
// too.
bool CoomTouristGuidUICtrl::TakeFirstFinish() {
    if (isClicked) return false;
    isClicked = true;
    return true;
}

void CoomTouristGuidUICtrl::OnClickButton(float delay) {
    if (!TakeFirstFinish()) return;
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // Recorded at the press, not after the delay: the step stays finished even if the overlay is
    // destroyed before the scheduled call.
    TouristGuideManager::SetTouristGuideState(nowTouristGuideIndex, TouristGuideCode::FinishTorist);
    if (auto* autoFinish = GetComponent<ToristAutoFinish>()) autoFinish->Cancel();
    // Copied now, so the host hears of the step that was pressed even if the field changes during
    // the delay.
    const int index = nowTouristGuideIndex;
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [this, index] {
                                               // The host is told before the close begins; the
                                               // close takes 0 because the delay is already spent.
                                               TellEnd(index);
                                               CloseWindowAfter(0);
                                           },
                                           this),
                                       delay, this);
}

void CoomTouristGuidUICtrl::AutoClose(float delay) {
    if (!TakeFirstFinish()) return;
    TouristGuideManager::SetTouristGuideState(nowTouristGuideIndex, TouristGuideCode::FinishTorist);
    CloseWindowAfter(delay);
}

void CoomTouristGuidUICtrl::OlderPlayAnimation(engine::Transform* animated) {
    if (animated) AnimationExtent::OrderPlay(animated->gameObject().GetComponent<engine::Animation>());
}

void CoomTouristGuidUICtrl::ReserverAnimation(engine::Transform* animated) {
    if (animated) AnimationExtent::ReserverPlay(animated->gameObject().GetComponent<engine::Animation>());
}

// An empty path means the overlay itself. A path that finds no object gives null, which both
// animation actions ignore.
engine::Transform* CoomTouristGuidUICtrl::FindAnimated(std::string_view path) const {
    if (path.empty()) return &transform();
    return transform().Find(std::string(path));
}
