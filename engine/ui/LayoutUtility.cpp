/*
 * Works out how much room an object needs along one axis by merging what its UI parts report, and
 * tells whether an object sits out of its parent's layout. Layout groups and graphics are folded
 * together first, then a second loop lets layout elements overwrite the result. The settings are
 * reported to LayoutWatch as they are read, which is how a later change to them is noticed. While
 * a Pass is in scope, answers are kept in its memo under the object and axis.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiPartCache.h"

namespace engine {

namespace {
LayoutUtility::Pass*& CurrentPass() {
    static LayoutUtility::Pass* pass = nullptr;
    return pass;
}
}  // namespace

// Passes nest: each saves the one it replaces and its destructor puts that back, so they must end
// in reverse order of creation.
LayoutUtility::Pass::Pass() : outer(CurrentPass()) { CurrentPass() = this; }
LayoutUtility::Pass::~Pass() { CurrentPass() = outer; }

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(object).parts) {
        if (p.kind != detail::UiPartKind::LayoutElement || !p.component->IsAlive()) continue;
        // Recorded before the enabled test, so a disabled element's settings are watched too.
        detail::LayoutWatch::Read(*p.component, *p.part);
        if (p.component->enabled() && static_cast<LayoutElement*>(p.part)->ignoreLayout) return true;
    }
    return false;
}

LayoutSizes LayoutUtility::Measure(GameObject& object, int axis) {
    Pass* pass = CurrentPass();
    std::pair<const GameObject*, int> key{&object, axis};
    if (pass) {
        if (auto it = pass->memo.find(key); it != pass->memo.end()) return it->second;
    }
    LayoutSizes sizes;
    const detail::UiPartEntry& entry = detail::UiPartsOf(object);
    for (const detail::UiPartEntry::Part& p : entry.parts) {
        Component* c = p.component;
        if (!c->IsAlive() || !c->enabled()) continue;
        if (p.kind == detail::UiPartKind::LayoutGroup) {
            detail::LayoutWatch::Read(*c, *p.part);
            LayoutSizes g = static_cast<LayoutGroup*>(p.part)->CalculateLayout(axis);
            sizes.min = std::max(sizes.min, g.min);
            sizes.preferred = std::max(sizes.preferred, g.preferred);
            sizes.flexible = std::max(sizes.flexible, g.flexible);
        } else if (p.kind == detail::UiPartKind::Graphic) {
            detail::LayoutWatch::Read(*c, *p.part);
            auto* graphic = static_cast<Graphic*>(p.part);
            float v = axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight();
            // A negative value means no natural size, as RawImage returns without a texture.
            if (v >= 0) sizes.preferred = std::max(sizes.preferred, v);
        }
    }
    // A separate loop, so that an element overrides groups and graphics wherever it stands among
    // the parts; a negative setting leaves the measured value alone.
    for (const detail::UiPartEntry::Part& p : entry.parts) {
        if (p.kind != detail::UiPartKind::LayoutElement) continue;
        if (!p.component->IsAlive() || !p.component->enabled()) continue;
        detail::LayoutWatch::Read(*p.component, *p.part);
        auto* e = static_cast<LayoutElement*>(p.part);
        float mn = axis == 0 ? e->minWidth : e->minHeight;
        float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0) sizes.min = mn;
        if (pr >= 0) sizes.preferred = pr;
        if (fl >= 0) sizes.flexible = fl;
    }
    // An element may set a minimum above the preferred size: minimum 80 with preferred 50 gives
    // preferred 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (pass) pass->memo[key] = sizes;
    return sizes;
}

}  // namespace engine
