#pragma once
// The UI parts of each object, remembered between passes: the layout, draw and raycast passes visit every UI
// object several times a frame, and a dynamic_cast per component per visit was most of their cost. The entry
// lives in the object's pass cache and is rebuilt when the object's components version moves on (a component
// attached or removed), so added, removed and destroyed components are seen at once; a part being destroyed
// still reads IsAlive() false until it leaves. Internal to engine/ui; main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPart.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::detail {

struct UiPartEntry {
    struct Part {
        UiPart* part;
        Component* component;  // the same object, as a component
        UiPartKind kind;       // part->UiKind(), which never changes
    };
    std::vector<Part> parts;  // in component order
    RectTransform* rect = nullptr;
    std::uint32_t version = 0;  // the object's components version when built

    // What the layout's structure check saw of the object at its last visit (UiSystem): it lays out only the
    // subtrees whose structure moved on since then.
    std::uint64_t serial = 0;  // never reused, unlike the addresses of destroyed objects
    struct Seen {
        std::uint64_t parent = 0;  // the parent's serial; 0 for none
        std::uint64_t parts = 0;  // a bit per enabled part
        std::uint32_t components = 0;
        int index = -1;
        int children = -1;
        bool active = false;
        bool visited = false;
    };
    mutable Seen seen;
};

// The object's parts; valid until its components change.
const UiPartEntry& UiPartsOf(const GameObject& object);
RectTransform* RectTransformOf(const GameObject& object);

// The layout pass walks down the tree and knows each parent's rect as it goes: while `parent` is set, a
// RectTransform whose parent it is takes `rect` for the parent's rect instead of walking up the chain again.
// Set only by a pass that changes no rect of `parent` or above while it is set; cleared when the pass ends.
struct KnownParentRect {
    const GameObject* parent = nullptr;
    Rect rect;
};
KnownParentRect& KnownParent();

// Moves on whenever a rectangle's anchors, pivot or size change (RectTransform's setters); with the scene's
// change version (activation, parenting, order, components) it tells the layout pass whether to run.
std::uint64_t LayoutVersion();
void LayoutChanged();  // anything: the next layout lays out everything
// One rectangle's shape changed: when nothing above reads its size the next layout may lay out its subtree alone.
void RectChanged(RectTransform& rect);
// The rectangles changed since the last call, and whether anything asked for everything.
struct LayoutChanges {
    std::vector<Ref<Component>> rects;
    bool everything = false;
};
LayoutChanges& PendingLayoutChanges();

}  // namespace engine::detail
