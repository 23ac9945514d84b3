#pragma once
// The root of a UI tree. A root canvas covers the screen: its rectangle is the screen divided by the scale
// factor, so a layout made for the reference resolution (1280x720, landscape) fits any window. Overlay canvases
// put UI world space in screen pixels; camera canvases put it in the camera's world units. A nested canvas is
// part of its parent's tree unless overrideSorting draws it in its own sortingOrder. Owned by its GameObject.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
ENGINE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

// How the screen's size turns into a scale factor against the reference resolution.
enum class ScaleMode {
    Expand,              // the smaller of the two ratios: the whole reference area stays visible
    Shrink,              // the larger: the reference area fills the screen, cut at two sides
    MatchWidthOrHeight,  // between the ratios (logarithmically) by matchWidthOrHeight: 0 width, 1 height
    ConstantPixelSize,   // constantScale, whatever the screen
};
ENGINE_ENUM(ScaleMode, Expand, Shrink, MatchWidthOrHeight, ConstantPixelSize)

class Canvas final : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::Canvas; }
    static constexpr Vector2 ReferenceResolution{1280, 720};

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;          // higher draws later (on top)
    bool overrideSorting = false;  // nested canvases: draw by their own sortingOrder
    Vector2 referenceResolution = ReferenceResolution;
    ScaleMode scaleMode = ScaleMode::Expand;
    float matchWidthOrHeight = 0;
    float constantScale = 1;
    Ref<Camera> worldCamera;  // ScreenSpaceCamera: null means Camera::main()
    ENGINE_FIELDS(Canvas, renderMode, sortingOrder, overrideSorting, referenceResolution, scaleMode,
                  matchWidthOrHeight, constantScale, worldCamera)

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    bool DrawsOwnLayer() const { return isRootCanvas() || overrideSorting; }
    float scaleFactor() const;  // screen pixels per canvas unit (root canvases)
    Matrix2D WorldToScreen() const;  // for the UI world space of this canvas' root

    // Root canvases: sizes and places the canvas object over the screen (the layout pass calls it).
    void FitScreen();
    int EnableOrder() const { return enableOrder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int enableOrder = 0;
    // What the last FitScreen saw and left.
    struct Fitted {
        bool valid = false;
        std::uint64_t scene = 0, layout = 0;
        Vector2 screen;
        float scale = 0, unitsPerPixel = 0;
        Vector2 centre;
        Vector3 position;
        float rotation = 0;
        Vector3 localScale;
        bool operator==(const Fitted&) const = default;
    };
    Fitted fitted;
};

}  // namespace engine
