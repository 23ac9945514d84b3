#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// SDL_image's decoders register on first use; no IMG_Init is needed for PNG and JPEG.
SDL_Surface* ToArgb(SDL_Surface* source) {
    if (!source) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    return converted;
}

// An SDL stream that appends what is written to a byte vector (SDL_RWFromMem needs its size up front).
struct VectorStream {
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->hidden.unknown.data2 = nullptr;  // the write position
        rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Bytes(self).size()); };
        rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? Position(self)
                                                        : Sint64(Bytes(self).size());
            const Sint64 to = base + offset;
            if (to < 0) return -1;
            self->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(to));
            return to;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            auto& bytes = Bytes(self);
            const std::size_t at = static_cast<std::size_t>(Position(self));
            const std::size_t length = size * count;
            if (bytes.size() < at + length) bytes.resize(at + length);
            std::memcpy(bytes.data() + at, data, length);
            self->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(at + length));
            return count;
        };
        rw->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return rw;
    }
    static std::vector<std::uint8_t>& Bytes(SDL_RWops* self) {
        return *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    }
    static Sint64 Position(SDL_RWops* self) {
        return static_cast<Sint64>(reinterpret_cast<std::uintptr_t>(self->hidden.unknown.data2));
    }
};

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

std::vector<std::uint8_t> Texture::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    // Premultiplied pixels over black are the straight colours JPEG keeps.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return out;
    SDL_RWops* stream = VectorStream::Open(out);
    const bool written = stream && IMG_SaveJPG_RW(rgb, stream, 1, std::clamp(quality, 1, 100)) == 0;
    SDL_FreeSurface(rgb);
    if (!written) out.clear();
    return out;
}

}  // namespace engine
