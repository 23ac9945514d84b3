#pragma once
// Base of everything the UI draws (Image, Text, custom graphics). Each frame the draw pass calls Draw with the
// graphic's local-to-screen matrix and the alpha of the canvas groups above; the default fills a Mesh through
// OnPopulateMesh (a quad of the rectangle in `color`), the custom-mesh hook: override it, or set meshModifier to
// change the mesh after it was built. A graphic is a raycast target when raycastTarget is set.
// Owned by its GameObject; it adds a RectTransform to the object if there is none.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderTarget;
class Texture;

struct UiDrawContext {
    RenderTarget& target;
    Matrix2D toScreen;  // local space of the graphic to screen pixels
    float alpha = 1;    // product of the canvas groups above
};

class Graphic : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::Graphic; }
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color when drawn; written by selectables' colour transitions, so `color` stays the caller's.
    Color stateTint = Color::White();
    // Called after OnPopulateMesh with the finished mesh (local space, relative to the pivot).
    std::function<void(Mesh& mesh)> meshModifier;
    ENGINE_FIELDS(Graphic, color, raycastTarget)

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    virtual void Draw(const UiDrawContext& context);
    virtual void OnPopulateMesh(Mesh& mesh);
    // Whether a point inside the rectangle (local space) hits it; the default says yes.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;
    // Sizes the rectangle to the content (a sprite's pixels, a text's extent).
    virtual void SetNativeSize() {}
    // For layout: the content's natural size, negative when it has none.
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    // What the layout reads of a measured graphic: its preferred sizes (Text hashes its settings instead).
    std::uint64_t LayoutSignature() const override;

    void Awake() override;

protected:
    // The texture OnPopulateMesh's uvs refer to, and the texels it may read; null for plain colour.
    virtual const Texture* MainTexture(Rect& texelBounds) const;
    void DrawMesh(const UiDrawContext& context, Mesh& mesh);
};

}  // namespace engine
