/*
 * Draws a UI element in two steps: Draw has OnPopulateMesh fill a fresh mesh, then DrawMesh
 * applies the modifier, texture and tint and hands it to the render target. The virtual defaults
 * give an untextured quad in `color` that is hit anywhere in its rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    if (auto* r = GetComponent<RectTransform>()) return *r;
    return gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Graphic::OnPopulateMesh(Mesh& mesh) {
    mesh.AddQuad(rectTransform().rect(), Rect(0, 0, 1, 1), color);
}

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

const Texture* Graphic::MainTexture(Rect&) const { return nullptr; }

void Graphic::DrawMesh(const UiDrawContext& context, Mesh& mesh) {
    // Runs before the empty check, so a modifier can fill an empty mesh or clear a full one.
    if (meshModifier) meshModifier(mesh);
    if (mesh.indices.empty()) return;
    Rect bounds;
    const Texture* texture = MainTexture(bounds);
    Color tint = stateTint;
    // Changes only the local copy: a state alpha of 0.5 under groups of 0.5 draws at 0.25, and
    // stateTint stays as it was.
    tint.a *= context.alpha;
    context.target.DrawMesh(context.toScreen, mesh, texture, bounds, tint);
}

void Graphic::Draw(const UiDrawContext& context) {
    Mesh mesh;
    OnPopulateMesh(mesh);
    DrawMesh(context, mesh);
}

std::uint64_t Graphic::LayoutSignature() const {
    return detail::LayoutHash().Add(preferredWidth()).Add(preferredHeight()).Value();
}

}  // namespace engine
