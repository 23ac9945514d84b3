#pragma once
// Pixels for the software renderer: a premultiplied ARGB8888 SDL surface. Shared by sprites and the text cache
// through std::shared_ptr; immutable once loaded. No SDL video subsystem is needed. A texture loaded from a
// PNG or JPEG file knows its size from the file's header and decodes its pixels when they are first read, so
// a run that never draws an image never decodes it (nor loads SDL_image for it).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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

    // A PNG or JPEG file: its size from the header, its pixels decoded through SDL_image on first use (a
    // file whose pixels then prove unreadable warns and shows clear pixels of that size). Another format is
    // decoded at once. Null when the file cannot be read or is not an image (the caller warns).
    static std::shared_ptr<Texture> Load(const std::string& file);
    // Decodes image bytes held in memory; null when they are not an image.
    static std::shared_ptr<Texture> Decode(const void* bytes, std::size_t size);
    // Takes a copy of any SDL surface (straight alpha), converted and premultiplied.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // Straight-alpha ARGB8888 pixels, row by row.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint32_t* argb);

    int Width() const { return width; }
    int Height() const { return height; }
    // Decodes the pixels now if they are not yet (a screen that will draw them, so no frame decodes). Any
    // thread.
    void LoadPixels() const;
    bool PixelsLoaded() const { return loaded.load(std::memory_order_acquire); }
    detail::ConstPixelBuffer Pixels() const;  // decodes them first if need be
    // Image files decoded since the start, for tests and benchmarks of what decodes when.
    static std::uint64_t DecodeCount();
    std::uint32_t StraightPixel(int x, int y) const;  // 0xAARRGGBB, straight alpha; 0 outside
    // The pixels as a JPEG file (SDL_image's writer, quality 1..100; alpha is dropped, over black). Empty
    // when the writer fails.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;

private:
    explicit Texture(SDL_Surface* premultiplied);
    Texture(std::string file, int width, int height);
    void DecodeFile() const;  // under decoding

    mutable SDL_Surface* surface = nullptr;
    mutable std::vector<std::uint32_t> clear;  // the pixels of a file that would not decode
    mutable std::atomic<bool> loaded{false};
    mutable std::mutex decoding;
    std::string file;  // where the pixels come from, until they are loaded
    int width = 0;
    int height = 0;
};

}  // namespace engine
