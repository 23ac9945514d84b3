#pragma once
// The bet screen's tutorial step 2: a dimmed screen with a hole over one highlight at a time (the card count,
// then Play), an arrow at it, a text that plays in once, and a button over Play that plays the round and
// marks the step finished. Opened by TouristGuideManager over the bet screen; its scheduled calls die with
// it.

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "meta/TouristGuideUICtrl.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class YaZhuTouristGuideUICtrl : public TouristGuideUICtrl {
public:
    static constexpr int LastIndex = 2;

    std::vector<engine::Ref<engine::GameObject>> _arrows;        // one per highlight index, from the template
    std::vector<engine::Ref<engine::GameObject>> _heightLights;  // the holes of the mask, one per index
    engine::Ref<engine::Button> _button;                         // "Button": shown at the last index
    engine::Ref<engine::Transform> _showTextObj;                 // "ShowText", with its clip
    int _nowIndex = 1;
    ENGINE_FIELDS(YaZhuTouristGuideUICtrl, _arrows, _heightLights, _nowIndex)

    void ShowIndex(int index);
    // Plays, closes the overlay and records step 2, once.
    void OnClickButton();

    void Start() override;

private:
    void Advance();
    void ShowTextForwards();
    void HideText();

    bool clicked = false;
};
