#pragma once
// A drawable region of a texture with its pivot, pixels-per-unit and nine-slice border. Immutable and shared
// (std::shared_ptr) by the Images that show it. A PNG may carry a sidecar "<name>.sprite.json" beside it:
// {"border": [left, bottom, right, top], "pivot": [x, y], "pixelsPerUnit": 100}.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // texture pixels
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    // The whole texture, or `texels` of it (texture pixels, y down from the top row).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& texels, Vector2 pivot,
                                          float pixelsPerUnit = DefaultPixelsPerUnit, SpriteBorder border = {},
                                          std::string name = {});
    // An image file (Texture::Load: a PNG or JPEG decodes when first drawn) with its sidecar when there is
    // one; null when the image cannot be read (the caller warns). A damaged sidecar warns and is ignored.
    static std::shared_ptr<Sprite> LoadFile(const std::string& file, std::string name = {});
    // An asset path without extension ("Sprites/Demo/Button": .png, .jpg or .jpeg) through Resources: cached,
    // null with one warning per path when missing or not an image.
    static std::shared_ptr<const Sprite> Load(std::string_view assetPath);

    const std::string& name() const { return spriteName; }
    const std::shared_ptr<Texture>& texture() const { return tex; }
    const Rect& rect() const { return texels; }  // texture pixels, y down
    Vector2 pivot() const { return spritePivot; }
    float pixelsPerUnit() const { return ppu; }
    const SpriteBorder& border() const { return spriteBorder; }

private:
    Sprite() = default;

    std::shared_ptr<Texture> tex;
    Rect texels;
    Vector2 spritePivot{0.5f, 0.5f};
    float ppu = DefaultPixelsPerUnit;
    SpriteBorder spriteBorder;
    std::string spriteName;
};

}  // namespace engine
