#pragma once
// A sprite (or, without one, a plain rectangle) in the image's colour. Simple stretches the sprite over the
// rectangle; Sliced keeps the sprite's nine-slice borders unscaled; Filled shows fillAmount of it, cut
// horizontally, vertically or as a pie (90, 180 or 360 degrees) from fillOrigin. Tiled draws as Sliced.
// Templates name the sprite by asset path ("sprite": "Sprites/Demo/Button") and the type as "imageType" ("type"
// names the component); a missing sprite warns once and the image draws nothing. Owned by its GameObject.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENGINE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// fillOrigin values per method (plain ints, as each method counts its own).
struct FillOrigin {
    enum Horizontal { Left = 0, Right = 1 };
    enum Vertical { Bottom = 0, Top = 1 };
    enum Radial90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Radial180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Radial360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };
};

class Image : public Graphic {
public:
    static constexpr float ReferencePixelsPerUnit = 100;  // a sprite at 100 pixels per unit maps 1:1 to UI units

    std::shared_ptr<const Sprite> sprite;
    std::string spritePath;  // asset path; loaded when it changes (templates' "sprite")
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;  // Sliced: draw the middle
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;    // 0..1
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    static constexpr auto Fields() {
        return std::tuple_cat(
            FieldsOf<Graphic>(),
            std::make_tuple(Field{"sprite", &Image::spritePath}, Field{"imageType", &Image::type},
                            Field{"preserveAspect", &Image::preserveAspect}, Field{"fillCenter", &Image::fillCenter},
                            Field{"fillMethod", &Image::fillMethod}, Field{"fillOrigin", &Image::fillOrigin},
                            Field{"fillAmount", &Image::fillAmount}, Field{"fillClockwise", &Image::fillClockwise},
                            Field{"pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier}));
    }

    // Loads a sprite by asset path now (empty clears it).
    void SetSprite(std::string_view assetPath);
    // The sprite to draw, after loading spritePath if it changed.
    const Sprite* CurrentSprite();

    void Draw(const UiDrawContext& context) override;
    void OnPopulateMesh(Mesh& mesh) override;
    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    const Texture* MainTexture(Rect& texelBounds) const override;

private:
    float UnitsPerTexel() const;
    Rect DrawRect() const;  // the rectangle, fitted to the sprite's aspect when preserveAspect
    std::string loadedPath;
    bool loadFailed = false;
};

// The visible part of a radial fill as a fan in the unit square: the centre, then the boundary points in
// sweep order. Empty for an amount of 0.
std::vector<Vector2> RadialFillPolygon(FillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine
