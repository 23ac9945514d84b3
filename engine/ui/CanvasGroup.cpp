#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"

namespace engine {

namespace {

// The first enabled group that decides, nearest first: false when it forbids, true when it allows and stops the
// walk (ignoreParentGroups) or when none decides.
bool Decide(CanvasGroup& g, bool& decided) {
    if (!g.enabled() || !g.IsAlive()) return true;
    if (!g.interactable) {
        decided = true;
        return false;
    }
    decided = g.ignoreParentGroups;
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool decided = false, allows = true;
        o->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
            if (!decided) allows = Decide(g, decided);
        });
        if (decided) return allows;
    }
    return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object, CanvasGroupChain& chain) {
    std::uint64_t version = detail::SceneAccess::ChangeVersion();
    if (chain.version != version) {
        chain.groups.clear();
        for (const GameObject* o = &object; o; o = o->parent())
            o->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) { chain.groups.push_back(&g); });
        chain.version = version;
    }
    bool decided = false;
    for (CanvasGroup* g : chain.groups) {
        bool allows = Decide(*g, decided);
        if (decided) return allows;
    }
    return true;
}

}  // namespace engine
