/*
 * Draws a texture without a sprite and derives its natural size from the texture's pixels and
 * uvRect, with each method handling an absent texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Draw(const UiDrawContext& context) {
    if (texture) Graphic::Draw(context);
}

void RawImage::OnPopulateMesh(Mesh& mesh) { mesh.AddQuad(rectTransform().rect(), uvRect, color); }

const Texture* RawImage::MainTexture(Rect& texelBounds) const {
    if (!texture) return nullptr;
    texelBounds = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return texture.get();
}

float RawImage::preferredWidth() const {
    // The part shown counts, not the whole texture: 200 pixels wide with uvRect.width 0.5 gives
    // 100. Without a texture, -1 tells Measure to ignore this graphic.
    return texture ? static_cast<float>(texture->Width()) * uvRect.width : -1;
}

float RawImage::preferredHeight() const {
    return texture ? static_cast<float>(texture->Height()) * uvRect.height : -1;
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

}  // namespace engine
