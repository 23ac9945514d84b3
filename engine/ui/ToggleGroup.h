#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one stays on (the
// first registered when none is). Owned by its GameObject; toggles join it through Toggle's "group".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;
    ENGINE_FIELDS(ToggleGroup, allowSwitchOff)

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify = true);  // turns the others off
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();  // one on when switching off is not allowed

    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
