#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

// SDL_image's decoders register on first use; no IMG_Init is needed for PNG and JPEG.
SDL_Surface* ToArgb(SDL_Surface* source) {
    if (!source) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    return converted;
}

}  // namespace

Texture::Texture(SDL_Surface* premultiplied) : surface(premultiplied), width(premultiplied->w), height(premultiplied->h) {}

Texture::~Texture() { SDL_FreeSurface(surface); }

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* source) {
    SDL_Surface* converted = ToArgb(source);
    if (!converted) return nullptr;
    if (SDL_MUSTLOCK(converted)) SDL_LockSurface(converted);
    detail::Premultiply({static_cast<std::uint32_t*>(converted->pixels), converted->w, converted->h,
                         converted->pitch / 4});
    if (SDL_MUSTLOCK(converted)) SDL_UnlockSurface(converted);
    return std::shared_ptr<Texture>(new Texture(converted));
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    auto texture = FromSurface(loaded);
    SDL_FreeSurface(loaded);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(const void* bytes, std::size_t size) {
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    auto texture = FromSurface(loaded);
    SDL_FreeSurface(loaded);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint32_t* argb) {
    if (width <= 0 || height <= 0 || !argb) return nullptr;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!view) return nullptr;
    auto texture = FromSurface(view);
    SDL_FreeSurface(view);
    return texture;
}

detail::ConstPixelBuffer Texture::Pixels() const {
    return {static_cast<const std::uint32_t*>(surface->pixels), width, height, surface->pitch / 4};
}

std::uint32_t Texture::StraightPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return detail::UnpremultiplyPixel(Pixels().data[static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4) + x]);
}

}  // namespace engine
