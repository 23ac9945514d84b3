/*
 * Holds toggles in registration order and switches them through their own setters, so listeners
 * can re-enter the group midway. Loops that switch several therefore walk a copy, and an entry is
 * checked for null before it is called.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : toggles)
        if (t.Get() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Entries that have gone null are dropped in the same sweep.
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A snapshot: turning one off runs listeners, which may change the group.
    std::vector<Ref<Toggle>> snapshot = toggles;
    for (const auto& ref : snapshot) {
        Toggle* t = ref.Get();
        if (!t || t == &toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff;
    // Lifted for the loop so that the last toggle may go off as well; the previous setting comes
    // back afterwards.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> snapshot = toggles;
    for (const auto& ref : snapshot) {
        if (Toggle* t = ref.Get()) {
            if (notify)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& t : toggles) {
        if (t) {
            t->SetIsOn(true);
            // Returning at once matters: SetIsOn may run listeners that change the list this loop
            // is iterating.
            return;
        }
    }
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
