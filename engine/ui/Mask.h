#pragma once
// Clips the object's children to its rectangle (on screen, the rectangle's bounding box), for drawing and for
// raycasts: a point outside the mask hits nothing below it. With showMaskGraphic off the object's own graphic
// is not drawn (it still shapes the mask). Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"

namespace engine {

class Mask : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::Mask; }
    bool showMaskGraphic = true;
    ENGINE_FIELDS(Mask, showMaskGraphic)
};

}  // namespace engine
