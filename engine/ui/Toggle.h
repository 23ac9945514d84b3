#pragma once
// An on/off widget: a click flips isOn (in a group: turns it on and the others off, unless the group allows
// switching off), shows `graphic` (the check mark) only when on, and runs onValueChanged with the new state.
// Owned by its GameObject; listeners run in the input phase or inside SetIsOn.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;   // shown when on
    UiEvent<bool> onValueChanged;

    static constexpr auto Fields() {
        return std::tuple_cat(FieldsOf<Selectable>(),
                              std::make_tuple(Field{"isOn", &Toggle::on}, Field{"graphic", &Toggle::graphic},
                                              Field{"group", &Toggle::groupRef}));
    }

    bool isOn() const { return on; }
    void SetIsOn(bool value);              // runs onValueChanged when it changes
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return groupRef.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool on = false;
    Ref<ToggleGroup> groupRef;
    Ref<ToggleGroup> registeredWith;
};

}  // namespace engine
