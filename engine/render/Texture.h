#pragma once
// Pixels for the software renderer: a premultiplied ARGB8888 SDL surface. Shared by sprites and the text cache
// through std::shared_ptr; immutable once loaded. No SDL video subsystem is needed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Raster.h"

struct SDL_Surface;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes a PNG or JPEG file through SDL_image; null when it cannot be read (the caller warns).
    static std::shared_ptr<Texture> Load(const std::string& file);
    // Decodes image bytes held in memory; null when they are not an image.
    static std::shared_ptr<Texture> Decode(const void* bytes, std::size_t size);
    // Takes a copy of any SDL surface (straight alpha), converted and premultiplied.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // Straight-alpha ARGB8888 pixels, row by row.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint32_t* argb);

    int Width() const { return width; }
    int Height() const { return height; }
    detail::ConstPixelBuffer Pixels() const;
    std::uint32_t StraightPixel(int x, int y) const;  // 0xAARRGGBB, straight alpha; 0 outside
    // The pixels as a JPEG file (SDL_image's writer, quality 1..100; alpha is dropped, over black). Empty
    // when the writer fails.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;

private:
    explicit Texture(SDL_Surface* premultiplied);

    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace engine
