/*
 * Steps through highlight indices on a timer and ends with a button that the player has to tap.
 * Start shows the first index and schedules Advance, which raises _nowIndex, calls ShowIndex and
 * schedules itself again until LastIndex is reached. ShowIndex keeps arrows, highlights and the
 * mask's hole on the same index and starts what belongs to it: the text at index 1, the button at
 * the last. The tap then tells the host, closes the window and records the step.
 */
#include "round/YaZhuTouristGuideUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/HightLinghtMask.h"
#include "meta/TouristGuideManager.h"

namespace {

using Action = SchudleManger::Action;

engine::Animation* ClipOf(const engine::Ref<engine::Transform>& object) {
    engine::Transform* found = object.Get();
    return found ? found->gameObject().GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void YaZhuTouristGuideUICtrl::Start() {
    _button = EngineExtention::FindPart<engine::Button>(transform(), "Button");
    if (engine::Button* button = _button.Get()) {
        button->onClick.AddListener([this] { OnClickButton(); }, this);
        button->gameObject().SetActive(false);
    }
    _showTextObj = EngineExtention::FindPart<engine::Transform>(transform(), "ShowText");
    // From the default index 1, the button comes after 1.5 s. A template that sets 0 gets 1.5 s on
    // index 0, 5 s on index 1 and then the button.
    ShowIndex(_nowIndex);
    SchudleManger::instance()->Schudle(Action(this, &YaZhuTouristGuideUICtrl::Advance), 1.5f, this);
}

void YaZhuTouristGuideUICtrl::ShowIndex(int index) {
    for (std::size_t i = 0; i < _arrows.size(); ++i)
        if (engine::GameObject* arrow = _arrows[i].Get()) arrow->SetActive(static_cast<int>(i) == index);
    for (std::size_t i = 0; i < _heightLights.size(); ++i)
        if (engine::GameObject* light = _heightLights[i].Get())
            light->SetActive(static_cast<int>(i) == index);
    // An index outside _heightLights, or an empty entry there, clears the mask's target instead of
    // leaving the previous one.
    if (auto* mask = GetComponentInChildren<HightLinghtMask>(true)) {
        const auto at = static_cast<std::size_t>(index);
        engine::GameObject* light =
            index >= 0 && at < _heightLights.size() ? _heightLights[at].Get() : nullptr;
        mask->mask = engine::Ref<engine::RectTransform>(light ? light->GetComponent<engine::RectTransform>()
                                                              : nullptr);
    }
    // The text is switched off first and comes back two frames later with its clip. Its hiding is
    // timed separately, 5 s from here, so it can still be visible when the last index is reached.
    if (index == 1) {
        if (engine::Transform* text = _showTextObj.Get()) text->gameObject().SetActive(false);
        SchudleManger::instance()->NextFrame(2, Action(this, &YaZhuTouristGuideUICtrl::ShowTextForwards));
        SchudleManger::instance()->Schudle(Action(this, &YaZhuTouristGuideUICtrl::HideText), 5, this);
    } else if (index == LastIndex) {
        if (engine::Button* button = _button.Get()) button->gameObject().SetActive(true);
    }
}

void YaZhuTouristGuideUICtrl::ShowTextForwards() {
    if (engine::Transform* text = _showTextObj.Get()) text->gameObject().SetActive(true);
    AnimationExtent::OrderPlay(ClipOf(_showTextObj));
}

void YaZhuTouristGuideUICtrl::HideText() {
    AnimationExtent::ReserverPlay(ClipOf(_showTextObj));
}

void YaZhuTouristGuideUICtrl::Advance() {
    const int previous = _nowIndex;
    ++_nowIndex;
    ShowIndex(_nowIndex);
    if (_nowIndex >= LastIndex) return;
    SchudleManger::instance()->Schudle(Action(this, &YaZhuTouristGuideUICtrl::Advance),
                                       previous == 0 ? 5.0f : 1.5f, this);
}

void YaZhuTouristGuideUICtrl::OnClickButton() {
    // The host's Play pays: a second tap before the overlay closes must not pay again.
    if (clicked) return;
    clicked = true;
    // This is the guide step kept by the base class, not the highlight index _nowIndex.
    TellEnd(nowTouristGuideIndex);
    CloseWindowAfter(0);
    TouristGuideManager::SetTouristGuideState(2, TouristGuideCode::FinishTorist);
}
