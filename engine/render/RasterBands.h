#pragma once
// A frame's raster calls, recorded and then replayed over horizontal bands of the target on several threads.
// Every loop of Raster.h works out each row from the shape alone (nothing carries from one row to the next),
// so a band that replays every call clipped to its rows gives exactly the pixels of drawing them in order on
// one thread. Calls hold their arguments by value; texel pixels are read in place, so whoever records keeps
// the textures alive until the replay (RenderTarget holds them). Recording is main-thread; the replay returns
// when every band is done.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Raster.h"

namespace engine::detail {

class RasterList {
public:
    void Fill(PixelBox box, std::uint32_t premultiplied);
    void FillQuad(PixelBox clip, const Affine& toPixel, LocalBox box, Tint color);
    void DrawQuad(PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
                  const TexelMap& map, Tint tint);
    void DrawTriangles(PixelBox clip, std::span<const RasterVertex> vertices, std::span<const int> indices,
                       const ConstPixelBuffer* texture, const PixelBox& texBounds);

    bool Empty() const { return calls.empty(); }
    void Clear();
    // Every call in order, each clipped to `area` as well as its own clip.
    void Replay(PixelBuffer dst, PixelBox area) const;
    // The list over `area` of `dst` (all of it by default), split into bands run on the raster threads (on this
    // thread alone when there are none or the area is small).
    void ReplayInBands(PixelBuffer dst) const;
    void ReplayInBands(PixelBuffer dst, PixelBox area) const;

    // Whether the first call fills all of `whole`: then every pixel there is the list's alone, whatever the
    // target held before, and replaying any part of it gives the pixels a whole replay would.
    bool StartsByFilling(PixelBox whole) const;
    // Where replaying this list can give other pixels than `before` gave: the boxes of the calls the two do not
    // share in order, merged into a few boxes (at most MaxChanges); empty when the lists are the same. A pixel
    // outside them is covered by the same calls, in the same order, in both. Calls are the same when every
    // argument is (bit for bit) and they read the same texels, so whoever records must keep `before`'s
    // textures alive, or a new texture could take an old one's address.
    std::vector<PixelBox> Changes(const RasterList& before) const;
    static constexpr int MaxChanges = 8;

    void Swap(RasterList& other) noexcept;

private:
    enum class Kind : std::uint8_t { Fill, FillQuad, DrawQuad, DrawTriangles };
    struct Call {
        Kind kind;
        bool textured = false;
        std::uint32_t colour = 0;
        PixelBox clip;
        Affine toPixel;
        LocalBox box;
        ConstPixelBuffer src;
        TexelMap map;
        Tint tint;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    std::uint64_t Hash(const Call& c) const;
    bool Same(const Call& a, const RasterList& other, const Call& b) const;

    std::vector<Call> calls;
    std::vector<RasterVertex> vertices;
    std::vector<int> indices;
};

// How many threads replay a frame's bands: one per `pixelsPerThread` pixels of the target (a frame at the
// reference 1280x720 stays on one thread, where it takes a few milliseconds; a large window gets more, so its
// frame time holds), at most `maxThreads`, which defaults to the machine's hardware threads and 8 at most.
// Spreading costs CPU as a whole (threads share cores and memory), so small targets are not spread. Tests and
// benchmarks set it; takes effect at the next replay.
struct RasterThreading {
    int maxThreads = 1;
    std::int64_t pixelsPerThread = 1 << 20;
};
void SetRasterThreading(RasterThreading threading);
// The threads a target of that size is replayed on under the current setting.
int RasterThreadsFor(int width, int height);
RasterThreading GetRasterThreading();
RasterThreading DefaultRasterThreading();

}  // namespace engine::detail
