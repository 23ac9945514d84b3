#pragma once
// Clips the object's children to its rectangle (on screen, the rectangle's bounding box), moved inwards by
// padding, for drawing and raycasts; it needs no graphic of its own. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"

namespace engine {

class RectMask final : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::RectMask; }
    float padding = 0;  // canvas units on each side
    ENGINE_FIELDS(RectMask, padding)
};

}  // namespace engine
