/*
 * Keeps an on/off state, shows it by enabling a graphic and reports it to an optional group.
 * Clicks and setters meet in Set, while enabling and disabling join and leave the group.
 * registeredWith holds the group actually joined, so leaving reaches that one even if groupRef has
 * changed since.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::Set(bool value, bool notify) {
    // An unchanged value refreshes the graphic but tells neither the group nor the listeners.
    if (on == value) {
        ShowGraphic();
        return;
    }
    // Stored before the group is told, so code run from there reads the new state.
    on = value;
    if (ToggleGroup* g = groupRef.Get(); g && on && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = registeredWith.Get()) old->UnregisterToggle(*this);
    registeredWith.Reset();
    groupRef = Ref<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        registeredWith = groupRef;
        if (on) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    ToggleGroup* g = groupRef.Get();
    if (on && g && !g->allowSwitchOff) return;  // the group keeps one on
    SetIsOn(!on);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = groupRef.Get()) {
        g->RegisterToggle(*this);
        registeredWith = groupRef;
        if (on) g->NotifyToggleOn(*this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = registeredWith.Get()) g->UnregisterToggle(*this);
    registeredWith.Reset();
}

}  // namespace engine
