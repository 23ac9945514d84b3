#pragma once
// The enabled canvases, for the UI passes. Internal to engine/ui.

#include <vector>

namespace engine {
class Canvas;
}

namespace engine::detail {

struct CanvasRegistry {
    static int Add(Canvas& canvas);  // returns its enable order
    static void Remove(Canvas& canvas);
    // Canvases that draw their own layer, in draw order (sortingOrder, then enable order).
    static std::vector<Canvas*> Layers();
    static std::vector<Canvas*> All();
};

}  // namespace engine::detail
