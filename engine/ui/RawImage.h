#pragma once
// A texture as it is (a downloaded picture, a rendered one), without a sprite: the uvRect part of it stretched
// over the rectangle in the graphic's colour; nothing drawn without a texture. Owned by its GameObject.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    Rect uvRect{0, 0, 1, 1};  // the part shown, in 0..1 texture coordinates, v up
    ENGINE_FIELDS_WITH_BASE(RawImage, Graphic, uvRect)

    void Draw(const UiDrawContext& context) override;
    void OnPopulateMesh(Mesh& mesh) override;
    void SetNativeSize() override;  // the texture's pixels times uvRect
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    const Texture* MainTexture(Rect& texelBounds) const override;
};

}  // namespace engine
