/*
 * Builds an object's part entry on first request and keeps it in the object's pass cache,
 * rebuilding in place when the components version differs. It also holds the layout's change
 * state: a counter that shows something moved, and a pending record of what, which
 * UiSystem::UpdateLayout takes and empties.
 */
#include "engine/ui/UiPartCache.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

namespace {

// Leaves serial and seen alone, so after a rebuild the structure check still compares with its
// last visit.
void Build(UiPartEntry& e, const GameObject& object) {
    e.parts.clear();
    e.rect = nullptr;
    e.version = object.componentsVersion();
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c->IsAlive()) continue;
        auto* part = ComponentCast<UiPart>(c);
        if (!part) continue;
        e.parts.push_back({part, c, part->UiKind()});
        if (!e.rect && e.parts.back().kind == UiPartKind::RectTransform)
            e.rect = static_cast<RectTransform*>(part);
    }
}

}  // namespace

const UiPartEntry& UiPartsOf(const GameObject& object) {
    std::shared_ptr<void>& slot = object.PassCache();
    if (!slot) {
        static std::uint64_t serials = 0;
        auto made = std::make_shared<UiPartEntry>();
        // Counts from 1, since 0 stands for no parent.
        made->serial = ++serials;
        Build(*made, object);
        slot = made;
        return *made;
    }
    auto& entry = *static_cast<UiPartEntry*>(slot.get());
    if (entry.version != object.componentsVersion()) Build(entry, object);
    return entry;
}

KnownParentRect& KnownParent() {
    static KnownParentRect known;
    return known;
}

namespace {
std::uint64_t layoutVersion = 0;
}  // namespace

LayoutChanges& PendingLayoutChanges() {
    static LayoutChanges changes;
    return changes;
}

std::uint64_t LayoutVersion() { return layoutVersion; }
void LayoutChanged() {
    ++layoutVersion;
    PendingLayoutChanges().everything = true;
}
void RectChanged(RectTransform& rect) {
    ++layoutVersion;
    LayoutChanges& c = PendingLayoutChanges();
    if (c.everything) return;
    // Many changes in one frame are cheaper laid out at once.
    if (c.rects.size() >= 64) {
        // With 64 entries waiting, the next call drops them for a whole pass; a rectangle changed
        // twice counts twice.
        c.everything = true;
        c.rects.clear();
        return;
    }
    c.rects.emplace_back(&rect);
}

RectTransform* RectTransformOf(const GameObject& object) {
    RectTransform* rect = UiPartsOf(object).rect;
    // The cached part may already be in destruction.
    return rect && rect->IsAlive() ? rect : nullptr;
}

}  // namespace engine::detail
