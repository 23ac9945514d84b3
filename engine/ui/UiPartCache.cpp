#include "engine/ui/UiPartCache.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

namespace {

struct Cache {
    struct Slot {
        std::shared_ptr<LifeToken> objectLife;
        UiPartEntry entry;
    };
    std::unordered_map<int, Slot> byObject;  // GameObject instance id
    int builtSinceSweep = 0;
    bool installed = false;
};

Cache& TheCache() {
    static Cache cache;
    if (!cache.installed) {
        cache.installed = true;
        Engine::AddResetHook([] { ClearUiPartCache(); });
    }
    return cache;
}

bool Current(const UiPartEntry& e, const GameObject& object) {
    auto count = static_cast<std::size_t>(object.componentCount());
    if (e.components.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (e.components[i] != object.GetComponentAt(static_cast<int>(i)) ||
            !e.tokens[i]->alive.load(std::memory_order_relaxed))
            return false;
    return true;
}

void Build(UiPartEntry& e, const GameObject& object) {
    e.components.clear();
    e.tokens.clear();
    e.parts.clear();
    e.rect = nullptr;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        e.components.push_back(c);
        e.tokens.push_back(c->Token());
        if (!c->IsAlive()) continue;
        auto* part = dynamic_cast<UiPart*>(c);
        if (!part) continue;
        e.parts.push_back({part, c});
        if (!e.rect && part->UiKind() == UiPartKind::RectTransform) e.rect = static_cast<RectTransform*>(part);
    }
}

}  // namespace

const UiPartEntry& UiPartsOf(const GameObject& object) {
    Cache& cache = TheCache();
    auto [it, inserted] = cache.byObject.try_emplace(object.GetInstanceID());
    Cache::Slot& slot = it->second;
    if (inserted) {
        slot.objectLife = object.Token();
        Build(slot.entry, object);
        if (++cache.builtSinceSweep > 1024) {
            // Forget destroyed objects now and then (the map would grow with every object ever seen).
            int keep = object.GetInstanceID();
            std::erase_if(cache.byObject, [keep](const auto& kv) {
                return kv.first != keep && !kv.second.objectLife->alive.load(std::memory_order_relaxed);
            });
            cache.builtSinceSweep = 0;
            return cache.byObject.at(keep).entry;
        }
    } else if (!Current(slot.entry, object)) {
        Build(slot.entry, object);
    }
    return slot.entry;
}

RectTransform* RectTransformOf(const GameObject& object) { return UiPartsOf(object).rect; }

void ClearUiPartCache() {
    Cache& cache = TheCache();
    cache.byObject.clear();
    cache.builtSinceSweep = 0;
}

}  // namespace engine::detail
