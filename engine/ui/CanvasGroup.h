#pragma once
// Alpha and input for a whole subtree: alpha multiplies everything drawn below (groups nest by multiplying
// unless ignoreParentGroups), interactable=false makes the selectables below ignore the pointer, and
// blocksRaycasts=false lets the pointer pass through the subtree to what lies beneath. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"

namespace engine {

class CanvasGroup final : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::CanvasGroup; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    ENGINE_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    // Whether selectables on `object` take input, looking at every enabled group above it.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
