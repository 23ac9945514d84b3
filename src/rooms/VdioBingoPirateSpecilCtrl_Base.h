#pragma once
// The view base of a pirate card's ship pair (the card's child "VdioBingoPirateSpecil"): finds the two ships,
// the templates of a shot, a muzzle flash and the floating bet text, and the parent of the temporary objects,
// under its own object when it wakes. Owned by its object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
class Transform;
}  // namespace engine

class VdioBingoPirateSpecilCtrl_Base : public engine::Component {
public:
    // The view of one ship, attached to the ship's object under "ic".
    struct Ship_IC {
        engine::Ref<engine::Transform> self;
        engine::Ref<engine::Toggle> winSelect;         // "WinSelect": the bet on this ship
        engine::Ref<engine::Transform> shipIcon;       // "Ship/ShipBody/ShipIcon": children "0", "1", "2"
        engine::Ref<engine::Transform> hPSlider;       // "Ship/HPSlider": one child per hit point
        engine::Ref<engine::Transform> bullectStarts;  // "Ship/BullectStarts": one child per gun
        bool listening = false;                        // the toggle's bet check is bound

        explicit Ship_IC(engine::Transform* ship);
    };

    void Awake() override;

protected:
    virtual void FindObjs();
    virtual void InitUIEvent() {}

    engine::Ref<engine::Transform> _shipLeft;       // "ShipLeft", the player's ship
    engine::Ref<engine::Transform> _shipRight;      // "ShipRight", the enemy
    engine::Ref<engine::Transform> _bullect;        // "Prefabs/Bullect"
    engine::Ref<engine::Transform> _explode;        // "Prefabs/Explode"
    engine::Ref<engine::Transform> _winSelectTip;   // "Prefabs/WinSelectTip", with a Text
    engine::Ref<engine::Transform> _tempContanter;  // "TempContanter"
};
