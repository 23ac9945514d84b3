#pragma once
// Alpha and input for a whole subtree: alpha multiplies everything drawn below (groups nest by multiplying
// unless ignoreParentGroups), interactable=false makes the selectables below ignore the pointer, and
// blocksRaycasts=false lets the pointer pass through the subtree to what lies beneath. Owned by its GameObject.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"

namespace engine {

class CanvasGroup;

// The groups on an object and above it (nearest first, enabled or not), remembered while the scene's structure
// is unchanged: every way a group can join or leave that chain (a component added or removed, an object made,
// destroyed or re-parented) moves the scene's change version. The groups' own fields are read at each call, so
// a group switched off or made non-interactable is seen at once.
struct CanvasGroupChain {
    std::uint64_t version = 0;
    std::vector<CanvasGroup*> groups;
};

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
    // The same, with the chain of groups kept in `chain` between calls (one per asking object).
    static bool AllowsInteraction(const GameObject& object, CanvasGroupChain& chain);
};

}  // namespace engine
