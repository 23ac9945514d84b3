#pragma once
// An orthographic camera: what world space (lines, camera canvases) looks like on screen. The view is
// 2 * orthographicSize world units high, centred on the camera's position; the frame is cleared with the main
// camera's background colour. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 5;  // half the view's height, world units
    Color backgroundColor{0.10f, 0.11f, 0.14f, 1};
    int depth = 0;  // the lowest depth among enabled cameras is the main one
    ENGINE_FIELDS(Camera, orthographicSize, backgroundColor, depth)

    // The enabled camera of lowest depth (the first made among equals); null when there is none.
    static Camera* main();

    float aspect() const;          // screen width over height
    float PixelsPerUnit() const;   // screen pixels per world unit
    Vector3 WorldToScreenPoint(Vector3 world) const;  // z kept
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;  // 0..1 across the screen
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Matrix2D WorldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
