/*
 * Turns pointer, selection and interactable state into one tint on targetGraphic. The callbacks
 * only record flags and then call ApplyTransition, which derives the state afresh, so no stored
 * state can drift from the flags. LateUpdate repeats this each frame, which picks up changes to
 * the fields or the canvas groups that come with no callback.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject(), groups);
}

// The order of the tests is the priority: a disabled widget shows Disabled even while held.
// Dragging a held press off the widget ends Pressed, and Selected shows if it has the selection.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (CurrentState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float k = colors.colorMultiplier;
    // Alpha is scaled and clamped like the colours: with a multiplier of 2, a disabled alpha of
    // 0.5 becomes 1.
    graphic->stateTint = {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), Clamp01(c.a * k)};
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    isPointerDown = true;
    EventSystem::SetSelectedGameObject(&gameObject());
    ApplyTransition();
}

// Interactability is not asked here, so a press ends even if the widget was disabled while held.
void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    isPointerDown = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    ApplyTransition();
}

void Selectable::OnSelect() {
    hasSelection = true;
    ApplyTransition();
}

void Selectable::OnDeselect() {
    hasSelection = false;
    ApplyTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    isPointerDown = isPointerInside = hasSelection = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) g->stateTint = Color::White();
}

void Selectable::LateUpdate() { ApplyTransition(); }

}  // namespace engine
