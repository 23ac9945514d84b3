/*
 * Builds a tween from the component's fields at each enable and kills it at each disable, so
 * enabling again starts a new tween instead of resuming the old one.
 */
#include "engine/tween/AutoTween.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void AutoTween::OnEnable() {
    Transform& t = transform();
    switch (kind) {
        case Kind::Move: tween = MoveTo(t, to, duration); break;
        case Kind::LocalMove: tween = LocalMoveTo(t, to, duration); break;
        case Kind::Scale: tween = ScaleTo(t, to, duration); break;
        case Kind::Rotate: tween = LocalRotateTo(t, to.x, duration); break;
        case Kind::Fade:
            // An object with both fades its Graphic; the CanvasGroup is looked up only when there
            // is no Graphic.
            if (auto* g = GetComponent<Graphic>())
                tween = FadeTo(*g, to.x, duration);
            else if (auto* group = GetComponent<CanvasGroup>())
                tween = FadeTo(*group, to.x, duration);
            else
                Console::Warning("AutoTween on '" + gameObject().Path() + "': Fade needs a Graphic or a CanvasGroup");
            break;
    }
    // Settings shared by the kinds are applied once here, so a case above only picks the target
    // and its value.
    tween.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetRelative(relative).SetUpdate(unscaledTime);
}

void AutoTween::OnDisable() { tween.Kill(); }

}  // namespace engine
