/*
 * Puts an object at its start alpha or scale at once, starts a tween towards the end value and
 * schedules the callback as a separate timer of the same length. A null object is ignored, and its
 * callback is then never scheduled.
 */
#include "framework/ui/JianBianInterCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/SchudleManger.h"
#include "framework/ui/ColorAnimation.h"

namespace {

void ScheduleCallback(engine::GameObject& obj, float time, std::function<void()> callback) {
    if (!callback) return;
    // Dies with the object, like the fade it goes with.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(callback), &obj), time);
}

}  // namespace

void JianBianInterCtrl::JianBianByAlpha(engine::GameObject* obj, float startAlpha, float endAlpha, float useTime,
                                        std::function<void()> callback) {
    if (!obj) return;
    auto* group = obj->GetComponent<engine::CanvasGroup>();
    if (!group) group = &obj->AddComponent<engine::CanvasGroup>();
    // The fade is given only its end alpha, so the starting one has to be on the group first.
    group->alpha = startAlpha;
    ColorAnimation::OnlyCanvasGroup(obj, endAlpha, useTime, ColorAnimation::LoopType::None);
    ScheduleCallback(*obj, useTime, std::move(callback));
}

void JianBianInterCtrl::JianBianByScale(engine::GameObject* obj, engine::Vector3 startScale, engine::Vector3 endScale,
                                        float useTime, std::function<void()> callback) {
    if (!obj) return;
    // Written before the tween starts, so the object does not show at its old scale first.
    obj->transform().localScale = startScale;
    engine::ScaleTo(obj->transform(), endScale, useTime).SetEase(engine::Ease::Linear);
    ScheduleCallback(*obj, useTime, std::move(callback));
}
