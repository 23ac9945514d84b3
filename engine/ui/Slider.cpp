/*
 * Keeps a value inside its range and shows it through the anchors of the fill and the handle.
 * Pointer input becomes a fraction along the area, then a value, and goes through Set like the
 * public setters, so clamping, visuals and the event stay in one place.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool Vertical(Slider::Direction d) { return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
}  // namespace

float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // The bounds are sorted first because std::clamp needs lo <= hi, and minValue may be the
    // larger.
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so it counts as the start.
    if (minValue == maxValue) return 0;
    return InverseLerp(minValue, maxValue, current);
}

// With a range of 10 to 20, 0.25 gives 12.5, which wholeNumbers then rounds to 13.
void Slider::SetNormalizedValue(float fraction) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(fraction))); }

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    // Compared after clamping: asking for 12 on a 0 to 10 slider already at 10 runs no event.
    // Listeners run last, so they see the new value and visuals.
    bool changed = v != current;
    current = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// At a fraction of 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed, with the
// handle at 0.25 or 0.75. The other axis keeps its anchors.
void Slider::UpdateVisuals() {
    int axis = Vertical(direction) ? 1 : 0;
    float f = normalizedValue();
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (Reversed(direction)) {
            setAxis(lo, 1 - f);
            setAxis(hi, 1);
        } else {
            setAxis(lo, 0);
            setAxis(hi, f);
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
        fill->Apply();
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        float at = Reversed(direction) ? 1 - f : f;
        setAxis(lo, at);
        setAxis(hi, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
        handle->Apply();
    }
}

void Slider::UpdateDrag(const PointerEventData& event) {
    // The area the value spans: the handle's parent, else the fill's, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local = UiSystem::ScreenToLocal(*area, event.position);
    Rect r = area->rect();
    int axis = Vertical(direction) ? 1 : 0;
    float f = axis == 0 ? InverseLerp(r.xMin(), r.xMax(), local.x) : InverseLerp(r.yMin(), r.yMax(), local.y);
    SetNormalizedValue(Reversed(direction) ? 1 - f : f);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Left && IsInteractable()) UpdateDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractable()) UpdateDrag(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::Awake() {
    Selectable::Awake();
    // The "value" field is bound straight to current, bypassing Set, so it is clamped here,
    // without an event.
    current = Clamped(current);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

}  // namespace engine
