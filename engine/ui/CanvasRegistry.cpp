/*
 * Keeps one process-wide list of canvases, filled and emptied by Canvas::OnEnable and OnDisable.
 * All filters the list down to the live, active ones, and Layers narrows that to canvases with
 * their own layer and sorts them for drawing.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine::detail {

namespace {

struct Registry {
    std::vector<Ref<Canvas>> canvases;
    int nextOrder = 0;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

int CanvasRegistry::Add(Canvas& canvas) {
    Registry& r = Get();
    // Drops dead references along with an earlier entry of this canvas, so adding it twice leaves
    // one entry.
    std::erase_if(r.canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
    r.canvases.emplace_back(&canvas);
    return ++r.nextOrder;
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(Get().canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::All() {
    std::vector<Canvas*> out;
    for (const auto& c : Get().canvases)
        if (Canvas* canvas = c.Get(); canvas && canvas->isActiveAndEnabled()) out.push_back(canvas);
    return out;
}

std::vector<Canvas*> CanvasRegistry::Layers() {
    std::vector<Canvas*> out;
    for (Canvas* c : All())
        if (c->DrawsOwnLayer()) out.push_back(c);
    // Back to front: sortingOrder 0 with enable order 5 comes before sortingOrder 1 with enable
    // order 2.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableOrder() < b->EnableOrder();
    });
    return out;
}

}  // namespace engine::detail
