#pragma once
// The tip overlay's view: its feature children, found by name when it wakes (FindObjs). A missing child leaves
// its feature doing nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class TipManagerUICtrl_Base : public engine::Component {
public:
    virtual void FindObjs();
    virtual void InitUIEvent() {}

    void Awake() override { FindObjs(); }

protected:
    engine::Ref<engine::GameObject> _waitTip;        // "WaitTip": spinner with a "Text"
    engine::Ref<engine::GameObject> _loading;        // "Loading": spinner without text
    engine::Ref<engine::GameObject> _mulitpFlyObjs;  // "MulitpFlyObjs": fly templates "Coin", "Diamon", "Power"
    engine::Ref<engine::GameObject> _flyIconText;    // "FlyIconText": the rising label's template
    engine::Ref<engine::GameObject> _errorTip;       // "ErrorTip": the dialog
    engine::Ref<engine::GameObject> _handTip;        // "HandTip"
    engine::Ref<engine::GameObject> _tempObj;        // "TempObj": parent of flying copies
    engine::Ref<engine::GameObject> _cloudEffect;    // "CloudEffect": the cloud transition and its clip
    engine::Ref<engine::GameObject> _tipAdShow;      // "TipAdShow": the advertisement notice
};
