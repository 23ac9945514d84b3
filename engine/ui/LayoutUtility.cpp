#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {
LayoutUtility::Pass*& CurrentPass() {
    static LayoutUtility::Pass* pass = nullptr;
    return pass;
}
}  // namespace

LayoutUtility::Pass::Pass() : outer(CurrentPass()) { CurrentPass() = this; }
LayoutUtility::Pass::~Pass() { CurrentPass() = outer; }

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (LayoutElement* e : object.GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

LayoutSizes LayoutUtility::Measure(GameObject& object, int axis) {
    Pass* pass = CurrentPass();
    std::pair<const GameObject*, int> key{&object, axis};
    if (pass) {
        if (auto it = pass->memo.find(key); it != pass->memo.end()) return it->second;
    }
    LayoutSizes sizes;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c || !c->IsAlive() || !c->enabled()) continue;
        if (auto* group = dynamic_cast<LayoutGroup*>(c)) {
            LayoutSizes g = group->CalculateLayout(axis);
            sizes.min = std::max(sizes.min, g.min);
            sizes.preferred = std::max(sizes.preferred, g.preferred);
            sizes.flexible = std::max(sizes.flexible, g.flexible);
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            float p = axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight();
            if (p >= 0) sizes.preferred = std::max(sizes.preferred, p);
        }
    }
    for (LayoutElement* e : object.GetComponents<LayoutElement>()) {
        if (!e->enabled()) continue;
        float mn = axis == 0 ? e->minWidth : e->minHeight;
        float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0) sizes.min = mn;
        if (pr >= 0) sizes.preferred = pr;
        if (fl >= 0) sizes.flexible = fl;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (pass) pass->memo[key] = sizes;
    return sizes;
}

}  // namespace engine
