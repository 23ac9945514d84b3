#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Console.h"

namespace engine {

namespace {

std::atomic<std::uint64_t> decodes{0};

struct ImageSize {
    int width = 0;
    int height = 0;
};

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Larger sides are left to the decoder to accept or refuse at once.
constexpr std::uint32_t MaxLazySide = 1u << 15;

std::optional<ImageSize> Checked(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > MaxLazySide || height > MaxLazySide) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// A JPEG's size is in its first start-of-frame segment; the segments before it (application data, tables)
// are skipped by their lengths.
std::optional<ImageSize> ReadJpegSize(std::ifstream& in) {
    in.seekg(2);
    for (int segment = 0; segment < 1024; ++segment) {
        int marker = in.get();
        if (marker != 0xFF) return std::nullopt;
        while (marker == 0xFF) marker = in.get();  // fill bytes
        if (marker == std::char_traits<char>::eof()) return std::nullopt;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // image data before any frame
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2)) return std::nullopt;
        const int size = (length[0] << 8) | length[1];
        if (size < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char f[5];  // precision, height, width
            if (size < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
            return Checked((std::uint32_t{f[3]} << 8) | f[4], (std::uint32_t{f[1]} << 8) | f[2]);
        }
        in.seekg(size - 2, std::ios::cur);
    }
    return std::nullopt;
}

// The size a PNG (its IHDR chunk, always first) or JPEG file announces; nullopt for another format, or a
// header that does not read.
std::optional<ImageSize> ReadImageSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, PngSignature, sizeof PngSignature) == 0)
        return std::memcmp(head + 12, "IHDR", 4) == 0 ? Checked(Be32(head + 16), Be32(head + 20)) : std::nullopt;
    if (head[0] == 0xFF && head[1] == 0xD8) return ReadJpegSize(in);
    return std::nullopt;
}

// Screen-sized pixels come and go with the screens that show them. glibc raises its bound for giving a large
// block a mapping of its own each time such a block is freed, so the next ones come from its heap and stay
// with the process once freed; a fixed bound hands every block of a megabyte or more back to the system.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    [[maybe_unused]] static const int set = mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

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

Texture::Texture(SDL_Surface* premultiplied)
    : surface(premultiplied), loaded(true), width(premultiplied->w), height(premultiplied->h) {}

Texture::Texture(std::string file, int width, int height) : file(std::move(file)), width(width), height(height) {}

// An image never drawn has no surface, and freeing none would still load SDL.
Texture::~Texture() {
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* source) {
    ReturnLargeBlocksWhenFreed();
    SDL_Surface* converted = ToArgb(source);
    if (!converted) return nullptr;
    if (SDL_MUSTLOCK(converted)) SDL_LockSurface(converted);
    detail::Premultiply({static_cast<std::uint32_t*>(converted->pixels), converted->w, converted->h,
                         converted->pitch / 4});
    if (SDL_MUSTLOCK(converted)) SDL_UnlockSurface(converted);
    return std::shared_ptr<Texture>(new Texture(converted));
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
    if (std::optional<ImageSize> size = ReadImageSize(file))
        return std::shared_ptr<Texture>(new Texture(file, size->width, size->height));
    decodes.fetch_add(1, std::memory_order_relaxed);
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) return nullptr;
    auto texture = FromSurface(decoded);
    SDL_FreeSurface(decoded);
    return texture;
}

void Texture::LoadPixels() const {
    if (loaded.load(std::memory_order_acquire)) return;
    std::lock_guard lock(decoding);
    if (loaded.load(std::memory_order_relaxed)) return;
    DecodeFile();
    loaded.store(true, std::memory_order_release);
}

void Texture::DecodeFile() const {
    decodes.fetch_add(1, std::memory_order_relaxed);
    SDL_Surface* decoded = IMG_Load(file.c_str());
    std::shared_ptr<Texture> texture = decoded ? FromSurface(decoded) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (texture && texture->width == width && texture->height == height) {
        std::swap(surface, texture->surface);
    } else {
        Console::Warning("Texture '" + file + "': " +
                         (texture ? std::string("its pixels do not match the size its header gives")
                                  : "its pixels cannot be decoded (" + std::string(SDL_GetError()) + ")") +
                         "; it shows clear");
        clear.assign(static_cast<std::size_t>(width), 0);  // one row, read for every row
    }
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

std::uint64_t Texture::DecodeCount() { return decodes.load(std::memory_order_relaxed); }

detail::ConstPixelBuffer Texture::Pixels() const {
    LoadPixels();
    if (!surface) return {clear.data(), width, height, 0};
    return {static_cast<const std::uint32_t*>(surface->pixels), width, height, surface->pitch / 4};
}

std::uint32_t Texture::StraightPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const detail::ConstPixelBuffer pixels = Pixels();
    return detail::UnpremultiplyPixel(pixels.data[static_cast<std::ptrdiff_t>(y) * pixels.stride + x]);
}

std::vector<std::uint8_t> Texture::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    LoadPixels();
    if (!surface) return out;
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
