#pragma once
// A tween written in a template: while the component is enabled it plays one tween of its object (move, local
// move, scale, rotate, or fade of its Graphic or CanvasGroup) and kills it when disabled or destroyed.
//     {"type": "AutoTween", "kind": "Rotate", "to": [-360, 0], "duration": 4, "ease": "Linear", "loops": -1,
//      "loopType": "Restart", "relative": true}
// "to" is a position or scale (x, y, z), degrees in x for Rotate, an alpha in x for Fade. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {

class AutoTween final : public Component {
public:
    enum class Kind { Move, LocalMove, Scale, Rotate, Fade };

    Kind kind = Kind::LocalMove;
    Vector3 to;
    float duration = 1;
    float delay = 0;
    Ease ease = DefaultEase;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaledTime = false;
    ENGINE_FIELDS(AutoTween, kind, to, duration, delay, ease, loops, loopType, relative, unscaledTime)

    Tween tween;  // the one playing

    void OnEnable() override;
    void OnDisable() override;
};
ENGINE_ENUM(AutoTween::Kind, Move, LocalMove, Scale, Rotate, Fade)

}  // namespace engine
