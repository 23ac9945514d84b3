/*
 * Keeps a list of enabled cameras, picks the main one from it, and converts points between world,
 * screen and viewport space. Conversions to and from world space go through WorldToScreenMatrix,
 * which depends on the camera's position and size and the current screen size, but not on
 * rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Cameras().emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier entry among equal depths; a camera that is enabled
    // again goes to the end of the list.
    for (const auto& ref : Cameras())
        if (Camera* c = ref.Get(); c && c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

float Camera::aspect() const { return static_cast<float>(Screen::width) / static_cast<float>(Screen::height); }

float Camera::PixelsPerUnit() const {
    // The floor keeps a zero or negative size from breaking the division.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return static_cast<float>(Screen::height) / (2 * size);
}

Matrix2D Camera::WorldToScreenMatrix() const {
    Vector3 p = transform().position();
    float ppu = PixelsPerUnit();
    Vector2 centre(static_cast<float>(Screen::width) / 2, static_cast<float>(Screen::height) / 2);
    // Applied right to left. On a 1280 by 720 screen with size 5, a unit is 72 pixels, so a point
    // one unit right of the camera lands at (712, 360).
    return Matrix2D::Translate(centre) * Matrix2D::Scale({ppu, ppu}) * Matrix2D::Translate({-p.x, -p.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = WorldToScreenMatrix().MultiplyPoint(world.ToVector2());
    // z becomes relative to the camera: world 0 seen from -10 gives 10, and ScreenToWorldPoint
    // adds the -10 back.
    return {s.x, s.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = WorldToScreenMatrix().Inverse().MultiplyPoint(screen.ToVector2());
    return {w.x, w.y, screen.z + transform().position().z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(Screen::width), screen.y / static_cast<float>(Screen::height), screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(
        {viewport.x * static_cast<float>(Screen::width), viewport.y * static_cast<float>(Screen::height), viewport.z});
}

}  // namespace engine
