#pragma once
// Easing curves for tweens: pure functions of a fraction in [0, 1], evaluated with tweeny's curves.
// The default ease of every tween (and of the hash-argument component) is Ease::OutQuad.

#include <optional>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce)

constexpr Ease DefaultEase = Ease::OutQuad;

// The eased fraction of t (clamped to [0, 1]). 0 maps to 0 and 1 to exactly 1, so a tween ends on its target;
// Back and Elastic pass outside [0, 1] in between.
float Evaluate(Ease ease, float t);

// Parses an ease name, case-insensitively: the enumerator ("OutBack") or the hash-argument spelling
// ("easeOutBack", "linear"). nullopt for anything else.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
