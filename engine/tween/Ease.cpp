/*
 * Turns a time fraction into an eased one with the matching tweeny curve, and turns names into
 * Ease values. Neither function keeps state. Evaluate settles both ends itself, so a curve only
 * sees fractions strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <tweeny/easing.h>

#include "engine/core/Text.h"

namespace engine {

namespace {

// Fixing the curve's start at 0 and its end at 1 makes the result the eased fraction: quadraticOut
// at 0.5 gives 0.75. A template, because each tweeny curve is a type of its own.
template <class Curve>
float Run(const Curve& curve, float t) { return curve.run(t, 0.0f, 1.0f); }

using text::EqualsNoCase;

}  // namespace

float Evaluate(Ease ease, float t) {
    using E = tweeny::easing;
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value that is no enumerator, such as one cast from an integer; it then
    // acts as Linear.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // "easeOutBack" is looked up as "OutBack". The size test leaves a bare "ease" whole, so it is
    // compared as it stands and not as an empty name.
    if (name.size() > 4 && EqualsNoCase(name.substr(0, 4), "ease")) name.remove_prefix(4);
    for (const auto& value : EnumValuesOf<Ease>())
        if (EqualsNoCase(value.name, name)) return value.value;
    return std::nullopt;
}

}  // namespace engine
