/*
 * Turns the screen's size into a root canvas' rectangle, scale and position, and keeps the canvas
 * registered while it is enabled. FitScreen does the placing: it takes scaleFactor, sizes the
 * RectTransform that Awake makes sure of, then writes the transform and remembers the outcome to
 * skip a repeat. WorldToScreen maps back to pixels and picks its camera by the same rule.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPartCache.h"

namespace engine {

// Searches from the parent up, because a search from the object itself would find this canvas.
bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk does not stop at the first hit: with canvas A above B above C, C passes B and
    // returns A.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor() const {
    float sw = static_cast<float>(Screen::width), sh = static_cast<float>(Screen::height);
    float rw = referenceResolution.x > 0 ? referenceResolution.x : ReferenceResolution.x;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : ReferenceResolution.y;
    float wr = sw / rw, hr = sh / rh;
    switch (scaleMode) {
        case ScaleMode::Expand: return std::min(wr, hr);
        case ScaleMode::Shrink: return std::max(wr, hr);
        case ScaleMode::MatchWidthOrHeight: {
            float m = Clamp01(matchWidthOrHeight);
            // Blends logarithms so that opposite ratios cancel: 2 and 0.5 with m = 0.5 give 2^0 =
            // 1, where a plain average would give 1.25.
            return std::pow(2.0f, std::log2(wr) * (1 - m) + std::log2(hr) * m);
        }
        case ScaleMode::ConstantPixelSize: return constantScale > 0 ? constantScale : 1.0f;
    }
    return 1;
}

// The root's renderMode decides, not a nested canvas' own. Without a camera the result is the
// identity, which agrees with FitScreen keeping pixel units in that case.
Matrix2D Canvas::WorldToScreen() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    if (root->renderMode == RenderMode::ScreenSpaceCamera) {
        Camera* camera = root->worldCamera ? root->worldCamera.Get() : Camera::main();
        if (camera) return camera->WorldToScreenMatrix();
    }
    return Matrix2D::Identity();
}

void Canvas::FitScreen() {
    if (!isRootCanvas()) return;
    float scale = scaleFactor();
    Vector2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    Vector2 centre = screen / 2;
    float unitsPerPixel = 1;
    Camera* camera = nullptr;
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        camera = worldCamera ? worldCamera.Get() : Camera::main();
        if (camera) {
            unitsPerPixel = 1 / camera->PixelsPerUnit();
            centre = camera->transform().position().ToVector2();
        }
    }
    // A canvas without a parent that was fitted to the same screen and left as it was fitted would be fitted
    // to the very same values: the hierarchy, every rectangle's shape and its own transform are unchanged.
    Transform& t = transform();
    auto observed = [&] {
        return Fitted{true,          detail::SceneAccess::ChangeVersion(), detail::LayoutVersion(), screen, scale,
                      unitsPerPixel, centre, t.localPosition, t.localRotation, t.localScale};
    };
    if (!t.parent() && observed() == fitted) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // A 1920x1080 screen at scale 1.5 gives a rectangle of 1280x720 units.
    rect->SetSizeDelta(screen / scale);
    // World scale of one canvas unit, whatever the parent's scale.
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
    float world = scale * unitsPerPixel;
    // A parent scale of about zero counts as 1, which avoids dividing by it. With world = 1.5 and
    // a parent scale of 3, the local scale becomes 0.5.
    auto safe = [](float v) { return std::fabs(v) > 1e-9f ? v : 1.0f; };
    t.localScale = {world / safe(parentScale.x), world / safe(parentScale.y), 1};
    t.SetRotation(0);
    t.SetPosition({centre.x, centre.y, t.position().z});
    rect->Apply();  // adopt the position just written as its own
    // Taken again after the writes: the values seen before them hold the old transform, so the
    // next call would not match and would fit again.
    fitted = observed();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    Input::Install();  // pointers reach the UI from now on
}

// Every enabling gives a higher number, so a canvas switched off and on again draws over others of
// equal sortingOrder.
void Canvas::OnEnable() { enableOrder = detail::CanvasRegistry::Add(*this); }

void Canvas::OnDisable() { detail::CanvasRegistry::Remove(*this); }

}  // namespace engine
