#pragma once
// The software renderer's off-screen RGBA canvas: an SDL surface that the UI and line drawing paint into each
// frame, that the window backend presents and that screenshots save as PNG. Coordinates are screen pixels with
// the origin at the bottom-left and y up (as UI world positions); shapes arrive as a local rectangle or mesh and
// a local-to-screen matrix, so rotation and scale come for free. Main thread; owned by whoever draws the frame.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Raster.h"
#include "engine/render/RasterBands.h"

struct SDL_Surface;

namespace engine {

class Texture;

class RenderTarget {
public:
    RenderTarget(int width, int height);  // transparent black
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // Reallocates when the size changes (the window was resized); contents are then undefined.
    void Resize(int width, int height);

    void Clear(Color color);

    // Between BeginBatch and EndBatch the draw calls below are recorded when the target is large enough to be
    // spread over the raster threads (RasterBands.h), and EndBatch replays them over bands of rows, giving the
    // pixels of drawing them one by one; a smaller target draws each call at once. Anything
    // that reads or writes the pixels directly in between (PixelAt, Pixels, Surface, SavePng) first replays
    // what was recorded. The textures drawn are kept alive until then.
    void BeginBatch();
    void EndBatch();

    // A target that tracks damage (the window's canvas) records every batch and keeps it until the next, whose
    // EndBatch then redraws only the pixels whose calls differ from the last batch's (RasterList::Changes):
    // what moved, appeared, went, was tinted or re-texted. The pixels are those of a whole redraw. A batch
    // that does not begin by clearing the whole target, one that reads or writes the pixels directly in
    // between, and the first after a resize or RedrawAll are redrawn whole. Drawing or writing the pixels
    // outside a batch needs a RedrawAll. Off by default: a target drawn once (a screenshot) gains nothing.
    void TrackDamage(bool on);
    bool TracksDamage() const { return tracking; }
    void RedrawAll();
    // The boxes (pixel rows counted from the top) the last EndBatch redrew, at most a few; empty when it drew
    // nothing. A target that does not track damage reports its whole self after every batch.
    const std::vector<detail::PixelBox>& Damage() const { return damage; }

    // Everything drawn is limited to the intersection of the pushed screen rectangles (masks nest).
    void PushClip(const Rect& screenRect);
    void PopClip();
    Rect CurrentClip() const;  // screen rectangle, y up

    void FillRect(const Matrix2D& toScreen, const Rect& local, Color color);
    // Draws the texels `texels` (texture pixels, y down from the texture's top row) stretched over `local`.
    void DrawTexture(const Matrix2D& toScreen, const Rect& local, const Texture& texture, const Rect& texels,
                     Color tint);
    // Texels outside `texelBounds` (texture pixels, y down) are never read; vertex colours are multiplied by tint.
    void DrawMesh(const Matrix2D& toScreen, const Mesh& mesh, const Texture* texture, const Rect& texelBounds,
                  Color tint);
    // A segment `thickness` pixels wide, in screen pixels.
    void DrawLine(Vector2 from, Vector2 to, float thickness, Color color);

    // Straight-alpha colour of a pixel, `row` counted from the top (as in the saved PNG).
    Color PixelAt(int x, int row) const;
    std::uint32_t ArgbAt(int x, int row) const;

    // Writes a PNG through SDL_image; false (and one warning) when the file cannot be written.
    bool SavePng(const std::string& file) const;
    // The same for a frame drawn only to be saved, without a copy of it: the target's own pixels become the
    // file's (straight RGBA), so it is not to be read or drawn on afterwards.
    bool SavePngInPlace(const std::string& file);

    SDL_Surface* Surface() const;  // premultiplied ARGB8888
    detail::PixelBuffer Pixels() const;

private:
    void Flush() const;
    detail::PixelBuffer Buffer() const;  // the pixels as they stand, without replaying
    // Keeps `texture` alive for the recorded calls; false when it is not shared (then draw at once).
    bool Hold(const Texture& texture);
    void FillQuad(const detail::Affine& toPixel, detail::LocalBox box, detail::Tint color);
    void Quad(const detail::Affine& toPixel, detail::LocalBox box, const Texture& texture,
              const detail::TexelMap& map, detail::Tint tint);
    bool TryDrawQuad(const Matrix2D& toScreen, const Mesh& mesh, std::size_t firstIndex, const Texture* texture,
                     const Rect& texelBounds, Color tint);
    detail::PixelBox Clip() const;
    detail::Affine ToPixel(const Matrix2D& toScreen) const;  // screen y up to pixel rows down
    detail::PixelBox ToBox(const Rect& screenRect) const;

    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    std::vector<detail::PixelBox> clips;
    void Drawn();  // a draw outside a batch
    detail::PixelBox Whole() const { return {0, 0, width, height}; }

    bool batching = false;
    mutable detail::RasterList pending;
    mutable std::vector<std::shared_ptr<const Texture>> held;
    bool tracking = false;
    bool redrawAll = true;
    mutable bool direct = false;  // the pixels were used directly in this batch
    detail::RasterList last;      // the last batch, with the textures it read
    std::vector<std::shared_ptr<const Texture>> lastHeld;
    std::vector<detail::PixelBox> damage;
};

}  // namespace engine
