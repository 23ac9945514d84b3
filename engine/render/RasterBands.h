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
    // Every call in order, each clipped to the rows [band.y0, band.y1) as well as its own clip.
    void Replay(PixelBuffer dst, int rowFrom, int rowTo) const;
    // The whole list over `dst`, split into bands run on the raster threads (on this thread alone when there
    // are none or the target is small).
    void ReplayInBands(PixelBuffer dst) const;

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
