/*
 * Draws enabled polylines through one shared renderer layer. OnEnable registers the component and,
 * the first time only, adds the layer; its callback calls Draw on the registered components that
 * are active, and OnDisable takes them out.
 */
#include "engine/render/LineRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

struct LineRenderers {
    std::vector<Ref<LineRenderer>> live;
    bool layerAdded = false;
};

LineRenderers& Registry() {
    static LineRenderers registry;
    return registry;
}

}  // namespace

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0) return;
    // Setting index 4 of an empty list makes five points; the skipped ones are default vectors and
    // are drawn too.
    if (static_cast<std::size_t>(index) >= positions.size()) positions.resize(static_cast<std::size_t>(index) + 1);
    positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Draw(RenderTarget& target) const {
    if (positions.size() < 2) return;
    Camera* camera = Camera::main();
    Matrix2D toScreen = camera ? camera->WorldToScreenMatrix() : Matrix2D::Identity();
    if (!useWorldSpace) toScreen = toScreen * transform().localToWorldMatrix();
    // With three points and loop on there are 3 segments: the modulo below joins the last point to
    // the first, and t runs 0, 0.5, 1.
    std::size_t segments = positions.size() - 1 + (loop ? 1 : 0);
    for (std::size_t i = 0; i < segments; ++i) {
        Vector2 a = toScreen.MultiplyPoint(positions[i].ToVector2());
        Vector2 b = toScreen.MultiplyPoint(positions[(i + 1) % positions.size()].ToVector2());
        float t = segments > 1 ? static_cast<float>(i) / static_cast<float>(segments - 1) : 0;
        target.DrawLine(a, b, width, Color::Lerp(startColor, endColor, t));
    }
}

void LineRenderer::OnEnable() {
    LineRenderers& r = Registry();
    r.live.emplace_back(this);
    if (!r.layerAdded) {
        r.layerAdded = true;
        Renderer::Install();
        Renderer::AddLayer(Renderer::WorldLayer, [](RenderTarget& target) {
            for (const auto& ref : Registry().live)
                if (LineRenderer* l = ref.Get(); l && l->isActiveAndEnabled()) l->Draw(target);
        });
    }
}

void LineRenderer::OnDisable() {
    // Also sweeps out references whose component is already gone.
    std::erase_if(Registry().live, [this](const Ref<LineRenderer>& r) { return !r || r.Get() == this; });
}

}  // namespace engine
