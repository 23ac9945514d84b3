// The UI verbs of Tweens.h: fades of canvas groups and graphics, colours of graphics.

#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The callbacks hold g by reference, so g is also passed as the target, whose life decides the
// tween's.
Tween FadeTo(CanvasGroup& g, float alpha, float d) {
    return detail::StartValueTween<float>(&g, &g.gameObject(), [&g] { return g.alpha; }, [&g](float v) { g.alpha = v; },
                                          alpha, d);
}

// Writes only the alpha channel; red, green and blue stay as they are.
Tween FadeTo(Graphic& g, float alpha, float d) {
    return detail::StartValueTween<float>(&g, &g.gameObject(), [&g] { return g.color.a; },
                                          [&g](float v) { g.color.a = v; }, alpha, d);
}

// Writes all four channels, alpha included, so a FadeTo running on the same graphic writes the
// same alpha.
Tween ColorTo(Graphic& g, Color to, float d) {
    return detail::StartValueTween<Color>(&g, &g.gameObject(), [&g] { return g.color; },
                                          [&g](Color c) { g.color = c; }, to, d);
}

}  // namespace engine
