/*
 * Pointer events run the base button's handling first, then ease the scale.
 */
#include "framework/ui/ScaleButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ScaleButton::EaseTo(engine::Vector3 scale) {
    // An ease still running would compete with the new one for the same scale.
    engine::KillTweens(transform());
    engine::ScaleTo(transform(), scale, AniTime);
}

void ScaleButton::OnPointerDown(engine::PointerEventData& event) {
    Button::OnPointerDown(event);
    if (!beforeScale) beforeScale = transform().localScale;
    EaseTo(PressScale);
}

void ScaleButton::OnPointerUp(engine::PointerEventData& event) {
    Button::OnPointerUp(event);
    // Empty until the first press, so there is nothing to return to before then.
    if (beforeScale) EaseTo(*beforeScale);
}

void ScaleButton::OnPointerExit(engine::PointerEventData& event) {
    Button::OnPointerExit(event);
    if (beforeScale) EaseTo(*beforeScale);
}
