/*
 * Resolves the overlay's feature children by fixed names, so renaming a child in the template
 * needs the same change here.
 */
#include "framework/ui/TipManagerUICtrl_Base.h"

#include "engine/core/GameObject.h"

void TipManagerUICtrl_Base::FindObjs() {
    // Gives an empty reference for an absent child, which users of the fields must check.
    auto find = [this](const char* name) {
        engine::Transform* child = transform().Find(name);
        return engine::Ref<engine::GameObject>(child ? &child->gameObject() : nullptr);
    };
    _waitTip = find("WaitTip");
    _loading = find("Loading");
    _mulitpFlyObjs = find("MulitpFlyObjs");
    _flyIconText = find("FlyIconText");
    _errorTip = find("ErrorTip");
    _handTip = find("HandTip");
    _tempObj = find("TempObj");
    _cloudEffect = find("CloudEffect");
    _tipAdShow = find("TipAdShow");
}
