/*
 * Resolves the view's references by fixed child paths, with Awake running FindObjs before
 * InitUIEvent so that an override binding events finds them already set.
 */
#include "rooms/VdioBingoPirateSpecilCtrl_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"

namespace {

// A null parent or an unknown path gives null, so a missing object leaves an empty reference.
engine::Transform* Child(engine::Transform* parent, const char* path) {
    return parent ? parent->Find(path) : nullptr;
}

}  // namespace

VdioBingoPirateSpecilCtrl_Base::Ship_IC::Ship_IC(engine::Transform* ship)
    : self(ship),
      shipIcon(Child(ship, "Ship/ShipBody/ShipIcon")),
      hPSlider(Child(ship, "Ship/HPSlider")),
      bullectStarts(Child(ship, "Ship/BullectStarts")) {
    // The path leads to a transform, so the toggle is read from its object; winSelect stays empty
    // without one.
    if (engine::Transform* toggle = Child(ship, "WinSelect"))
        winSelect = toggle->gameObject().GetComponent<engine::Toggle>();
}

void VdioBingoPirateSpecilCtrl_Base::Awake() {
    FindObjs();
    InitUIEvent();
}

void VdioBingoPirateSpecilCtrl_Base::FindObjs() {
    engine::Transform* self = &transform();
    _shipLeft = Child(self, "ShipLeft");
    _shipRight = Child(self, "ShipRight");
    _bullect = Child(self, "Prefabs/Bullect");
    _explode = Child(self, "Prefabs/Explode");
    _winSelectTip = Child(self, "Prefabs/WinSelectTip");
    _tempContanter = Child(self, "TempContanter");
}
