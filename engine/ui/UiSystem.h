#pragma once
// The UI's per-frame passes over every canvas: layout (canvas roots to the screen, rectangles, layout groups,
// size fitters), drawing into a RenderTarget and raycasting a screen point. Canvases are visited in draw order
// (sortingOrder, then the order they were enabled), each tree depth-first in sibling order.
// Main thread; the input phase lays out before raycasting, the draw pass before drawing.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderTarget;

class UiSystem {
public:
    // Lays out when something that can change a rectangle changed since the last pass: anchors, pivot or size
    // (RectTransform's setters), the screen or the canvas scale, activation, parenting, sibling order, UI
    // components added, removed, enabled or disabled, and the settings the passes read of texts and sprites
    // they measured and of layout groups, fitters and layout elements. Else it does nothing. Changed
    // rectangles and structure lay out only their subtrees when nothing above reads their size (no layout
    // group on the parent), as a whole pass would place them (engine/ui/README.md, "The passes").
    static void UpdateLayout();
    static bool LayoutIsCurrent();
    static std::uint64_t layoutPassCount();  // passes run so far, whole or over some subtrees (tests and benchmarks)
    static std::uint64_t wholeLayoutPassCount();  // of those, the passes over every canvas
    static void Draw(RenderTarget& target);
    // Raycast targets under the point, topmost first; graphics outside their masks, under a CanvasGroup that
    // does not block raycasts, or on inactive objects are passed over.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static std::uint64_t raycastCount();  // hit tests run so far (tests and benchmarks)

    // The object's canvas (the nearest one above, or its own) and its root.
    static Canvas* CanvasOf(const GameObject& object);
    // World space of a UI object to screen pixels (identity for an overlay canvas).
    static Matrix2D WorldToScreen(const GameObject& object);
    // The centre and the screen bounding box of an object's rectangle; nullopt without a RectTransform.
    static std::optional<Vector2> ScreenCenterOf(const GameObject& object);
    static std::optional<Rect> ScreenRectOf(const GameObject& object);
    // A screen point in the rectangle's local space (relative to its pivot).
    static Vector2 ScreenToLocal(const RectTransform& rect, Vector2 screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace engine
