/*
 * Draws rectangles, textures, meshes and lines given in y-up screen coordinates onto an SDL
 * surface whose rows run downwards. Between BeginBatch and EndBatch a draw is normally recorded,
 * and EndBatch replays the list; otherwise it goes straight to the pixels. When damage is tracked,
 * EndBatch compares the list with the last frame's and repaints only the boxes that changed.
 * Anything that reads or writes the surface in mid-batch must flush the list first to keep the
 * drawing order, and that makes the frame unfit for comparison. Textures named by a recorded list
 * are held until that list is dropped.
 */
#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Console.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

detail::Tint Premultiplied(Color c) {
    float a = Clamp01(c.a);
    return {Clamp01(c.r) * a, Clamp01(c.g) * a, Clamp01(c.b) * a, a};
}

// Rounds outwards, so texels covered in part are included: 1.2 to 3.5 becomes [1, 4).
detail::PixelBox BoundsBox(const Rect& r) {
    return {static_cast<int>(std::floor(r.xMin())), static_cast<int>(std::floor(r.yMin())),
            static_cast<int>(std::ceil(r.xMax())), static_cast<int>(std::ceil(r.yMax()))};
}

// The tolerance is 0.0001 for values up to 1 and grows with them beyond that, to 0.1 at 1000,
// since float positions lose precision as they grow.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }


}  // namespace

RenderTarget::RenderTarget(int width, int height) { Resize(width, height); }

RenderTarget::~RenderTarget() { SDL_FreeSurface(surface); }

void RenderTarget::Resize(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The same size keeps the pixels, the clips and the recorded calls.
    if (surface && w == width && h == height) return;
    SDL_FreeSurface(surface);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        // Out of memory for the canvas: fall back to one pixel so drawing stays valid.
        Console::Error(std::string("RenderTarget: no surface of ") + std::to_string(w) + "x" + std::to_string(h) +
                       " (" + SDL_GetError() + ")");
        w = h = 1;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    width = w;
    height = h;
    // Recorded calls and clips belong to the old size, so they are dropped without being drawn,
    // and the last frame's list no longer describes the new surface.
    clips.clear();
    pending.Clear();
    held.clear();
    last.Clear();
    lastHeld.clear();
    Clear(Color::Clear());
    redrawAll = true;
}

// The surface as it stands, without flushing, for the drawing code here. SDL's pitch is in bytes
// and the stride in 4-byte pixels.
detail::PixelBuffer RenderTarget::Buffer() const {
    return {static_cast<std::uint32_t*>(surface->pixels), width, height, surface->pitch / 4};
}

// For readers: recorded draws are on the surface before the pointer is handed out. Resize to
// another size frees the memory it points to.
detail::PixelBuffer RenderTarget::Pixels() const {
    Flush();
    return Buffer();
}

SDL_Surface* RenderTarget::Surface() const {
    Flush();
    return surface;
}

// When neither reason to record holds, batching stays off and draws go to the surface at once, so
// callers can bracket a frame the same way in both cases.
void RenderTarget::BeginBatch() {
    // Recording only pays when the replay is spread over threads or compared with the last frame; on one
    // thread alone it would be a copy of every call.
    batching = tracking || detail::RasterThreadsFor(width, height) > 1;
    // Set again by Flush if part of this batch reaches the surface outside the list.
    direct = false;
}

void RenderTarget::EndBatch() {
    const bool wasBatching = batching;
    batching = false;
    damage.clear();
    // Without a comparison the whole target is reported as damaged, since nothing is known about
    // which pixels changed.
    if (!tracking || !wasBatching) {
        Flush();
        damage.push_back(Whole());
        return;
    }
    // Both frames must own every pixel they cover for the old pixels outside the changes to be the new ones.
    const bool owned = pending.StartsByFilling(Whole());
    // Changes is only usable if the surface still holds the last frame exactly and both lists
    // begin by filling the target. After a flush in mid-batch, pending holds only the later calls;
    // the earlier ones are already on the surface, so replaying it finishes the frame.
    if (direct || redrawAll || !owned) {
        damage.push_back(Whole());
        pending.ReplayInBands(Buffer());
    } else {
        damage = pending.Changes(last);
        for (detail::PixelBox& box : damage) {
            box = box.Intersect(Whole());
            // The list replays from its opening fill within the box, so old pixels there are
            // replaced rather than blended over.
            pending.ReplayInBands(Buffer(), box);
        }
        std::erase_if(damage, [](const detail::PixelBox& box) { return box.IsEmpty(); });
    }
    // Decides for the next frame: this list can serve as its reference only if it holds the whole
    // frame and starts with the fill.
    redrawAll = direct || !owned;
    direct = false;
    // This frame becomes the reference, and pending takes over the older list's storage to be
    // emptied and reused.
    last.Swap(pending);
    pending.Clear();
    // The textures move along with their list. Changes compares texel addresses, so the last
    // frame's textures must outlive the next comparison.
    lastHeld.swap(held);
    held.clear();
}

// Switching either way forgets the last frame, so the first frame after it is repainted whole.
void RenderTarget::TrackDamage(bool on) {
    if (on == tracking) return;
    tracking = on;
    last.Clear();
    lastHeld.clear();
    redrawAll = true;
}

// Lasts until the next tracked EndBatch, which repaints everything and sets the flag anew.
void RenderTarget::RedrawAll() { redrawAll = true; }

// Goes with each draw made straight to the surface, which then no longer shows what the last list
// describes.
void RenderTarget::Drawn() {
    if (tracking) redrawAll = true;
}

void RenderTarget::Flush() const {
    // Comes before the test for an empty list because the caller may be about to write to the
    // surface even when nothing is recorded.
    if (batching && tracking) direct = true;  // what is written now is not in the list to compare
    if (pending.Empty()) return;
    pending.ReplayInBands(Buffer());
    pending.Clear();
    // Let go only after the replay, which reads the texels in place.
    held.clear();
}

// Shares ownership of a texture so its texels outlive the recorded call. A texture no shared_ptr
// owns cannot be held; the result is then false and the caller draws at once.
bool RenderTarget::Hold(const Texture& texture) {
    // Looks at the latest entry alone, which suits runs of one texture; drawing A, B, A simply
    // holds A twice.
    if (!held.empty() && held.back().get() == &texture) return true;
    std::shared_ptr<const Texture> owner = texture.weak_from_this().lock();
    if (!owner) return false;
    held.push_back(std::move(owner));
    return true;
}

void RenderTarget::Clear(Color color) {
    const std::uint32_t colour = detail::PackPremultiplied(color.r, color.g, color.b, color.a);
    if (batching) {
        // The fill replaces every pixel, so nothing recorded before it can show.
        pending.Clear();
        held.clear();
        pending.Fill({0, 0, width, height}, colour);
        return;
    }
    Drawn();
    detail::Fill(Buffer(), {0, 0, width, height}, colour);
}

void RenderTarget::FillQuad(const detail::Affine& toPixel, detail::LocalBox box, detail::Tint color) {
    if (batching)
        pending.FillQuad(Clip(), toPixel, box, color);
    else {
        // No Flush is needed here: EndBatch leaves the list empty, so outside a batch nothing is
        // waiting to go underneath.
        Drawn();
        detail::FillQuad(Buffer(), Clip(), toPixel, box, color);
    }
}

void RenderTarget::Quad(const detail::Affine& toPixel, detail::LocalBox box, const Texture& texture,
                        const detail::TexelMap& map, detail::Tint tint) {
    // A quad wholly outside the clip (scrolled away, off screen) draws nothing; leaving it here also keeps
    // its texture from being decoded for it.
    const float xs[4] = {toPixel.X(box.x0, box.y0), toPixel.X(box.x1, box.y0), toPixel.X(box.x1, box.y1),
                         toPixel.X(box.x0, box.y1)};
    const float ys[4] = {toPixel.Y(box.x0, box.y0), toPixel.Y(box.x1, box.y0), toPixel.Y(box.x1, box.y1),
                         toPixel.Y(box.x0, box.y1)};
    const detail::PixelBox clip = Clip();
    // Tests the box around the four corners, so a rotated quad may pass and still draw nothing.
    // Touching an edge counts as outside, because pixel centres lie half a pixel further in.
    if (*std::max_element(xs, xs + 4) <= static_cast<float>(clip.x0) ||
        *std::min_element(xs, xs + 4) >= static_cast<float>(clip.x1) ||
        *std::max_element(ys, ys + 4) <= static_cast<float>(clip.y0) ||
        *std::min_element(ys, ys + 4) >= static_cast<float>(clip.y1))
        return;
    if (batching && Hold(texture)) {
        pending.DrawQuad(Clip(), toPixel, box, texture.Pixels(), map, tint);
        return;
    }
    // The flush comes first so that what was recorded earlier ends up beneath this quad.
    Flush();
    Drawn();
    detail::DrawQuad(Buffer(), Clip(), toPixel, box, texture.Pixels(), map, tint);
}

// Turns a y-up rectangle into rows from the top: at height 100, y from 10 to 30 becomes rows 70 to
// 90. The clamp keeps huge or infinite rectangles within the range of an int.
detail::PixelBox RenderTarget::ToBox(const Rect& r) const {
    auto px = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1e6f, 1e6f))); };
    return {px(r.xMin()), px(static_cast<float>(height) - r.yMax()), px(r.xMax()),
            px(static_cast<float>(height) - r.yMin())};
}

// A nested clip can only shrink the one around it; where the two do not meet, it is empty and
// hides what is drawn until it is popped.
void RenderTarget::PushClip(const Rect& screenRect) {
    detail::PixelBox box = ToBox(screenRect);
    if (!clips.empty()) box = box.Intersect(clips.back());
    clips.push_back(box);
}

void RenderTarget::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

// The flip of ToBox in reverse. Edges come back rounded to whole pixels, so this may differ
// slightly from the rectangle that was pushed.
Rect RenderTarget::CurrentClip() const {
    detail::PixelBox b = clips.empty() ? detail::PixelBox{0, 0, width, height} : clips.back();
    return Rect::MinMax(static_cast<float>(b.x0), static_cast<float>(height - b.y1), static_cast<float>(b.x1),
                        static_cast<float>(height - b.y0));
}

// Subtracting y from the height negates the second row of the matrix and turns its offset into
// height - m12. With an identity matrix and height 100, y = 30 lands on row 70.
detail::Affine RenderTarget::ToPixel(const Matrix2D& m) const {
    // row = height - y
    return {m.m00, -m.m10, m.m01, -m.m11, m.m02, static_cast<float>(height) - m.m12};
}

void RenderTarget::FillRect(const Matrix2D& toScreen, const Rect& local, Color color) {
    FillQuad(ToPixel(toScreen), {local.xMin(), local.yMin(), local.xMax(), local.yMax()}, Premultiplied(color));
}

void RenderTarget::DrawTexture(const Matrix2D& toScreen, const Rect& local, const Texture& texture,
                               const Rect& texels, Color tint) {
    detail::TexelMap map;
    map.u0 = texels.xMin();
    map.u1 = texels.xMax();
    map.v0 = texels.yMax();  // local bottom reads the texel rectangle's last row
    map.v1 = texels.yMin();
    map.bounds = BoundsBox(texels);
    Quad(ToPixel(toScreen), {local.xMin(), local.yMin(), local.xMax(), local.yMax()}, texture, map,
         Premultiplied(tint));
}

detail::PixelBox RenderTarget::Clip() const {
    return clips.empty() ? detail::PixelBox{0, 0, width, height} : clips.back();
}


// Two triangles (a, b, c) (c, d, a) that make a parallelogram whose u runs along one side and v along the other,
// in one colour: drawn as a quad, which is exact and much faster than two triangles.
bool RenderTarget::TryDrawQuad(const Matrix2D& toScreen, const Mesh& mesh, std::size_t i, const Texture* texture,
                               const Rect& texelBounds, Color tint) {
    const auto& idx = mesh.indices;
    // Matches index runs such as 0, 1, 2, 2, 3, 0. The caller has made sure that i + 5 is in
    // range. False means the caller draws triangles instead.
    if (idx[i + 3] != idx[i + 2] || idx[i + 5] != idx[i]) return false;
    auto n = static_cast<int>(mesh.vertices.size());
    // The other two indices repeat ones checked here.
    for (std::size_t k : {i, i + 1, i + 2, i + 4})
        if (idx[k] < 0 || idx[k] >= n) return false;
    const MeshVertex& a = mesh.vertices[static_cast<std::size_t>(idx[i])];      // bottom-left
    const MeshVertex& b = mesh.vertices[static_cast<std::size_t>(idx[i + 1])];  // top-left
    const MeshVertex& c = mesh.vertices[static_cast<std::size_t>(idx[i + 2])];  // top-right
    const MeshVertex& d = mesh.vertices[static_cast<std::size_t>(idx[i + 4])];  // bottom-right
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
    // The diagonals of a parallelogram share their midpoint, so opposite corners add up to the
    // same point.
    if (!Near(a.position + c.position, b.position + d.position)) return false;
    // u changes only from a to d, v only from a to b.
    if (!Near(a.uv.x, b.uv.x) || !Near(a.uv.y, d.uv.y) || !Near(c.uv, Vector2(d.uv.x, b.uv.y))) return false;
    Vector2 side = d.position - a.position, up = b.position - a.position;
    // Maps the unit square onto the quad: (0, 0) to a, (1, 0) to d, (0, 1) to b and (1, 1) to c.
    Matrix2D basis{side.x, up.x, a.position.x, side.y, up.y, a.position.y};
    if (std::fabs(basis.Determinant()) < 1e-9f) return true;  // nothing to draw
    Matrix2D m = toScreen * basis;
    Color color = a.color * tint;
    if (!texture) {
        FillRect(m, Rect(0, 0, 1, 1), color);
        return true;
    }
    auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    detail::TexelMap map;
    // UVs run from the bottom and texel rows from the top, so v is flipped: uv.y 0.25 in a texture
    // 64 high is row 48.
    map.u0 = a.uv.x * tw;
    map.u1 = d.uv.x * tw;
    map.v0 = (1 - a.uv.y) * th;
    map.v1 = (1 - b.uv.y) * th;
    // Reads stay inside the quad's own texels, so a nine-slice middle never blurs into its borders.
    Rect own = Rect::MinMax(std::min(map.u0, map.u1), std::min(map.v0, map.v1), std::max(map.u0, map.u1),
                            std::max(map.v0, map.v1));
    map.bounds = BoundsBox(own).Intersect(BoundsBox(texelBounds));
    // A quad that samples a single line, say u0 = u1 = 4, has an empty box of its own; the
    // caller's bounds then leave texels to read.
    if (map.bounds.IsEmpty()) map.bounds = BoundsBox(texelBounds);
    Quad(ToPixel(m), {0, 0, 1, 1}, *texture, map, Premultiplied(color));
    return true;
}

void RenderTarget::DrawMesh(const Matrix2D& toScreen, const Mesh& mesh, const Texture* texture,
                            const Rect& texelBounds, Color tint) {
    detail::Affine toPixel = ToPixel(toScreen);
    detail::ConstPixelBuffer pixels;  // read when a triangle is drawn: quads read their own
    detail::PixelBox bounds = texture ? BoundsBox(texelBounds) : detail::PixelBox{};
    auto tw = texture ? static_cast<float>(texture->Width()) : 0.0f;
    auto th = texture ? static_cast<float>(texture->Height()) : 0.0f;
    std::vector<detail::RasterVertex> raster;
    std::vector<int> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size();) {
        // Each pair of triangles is offered as a quad first; if it is refused, only the first
        // triangle is taken and the next round tries from the one after.
        if (i + 5 < mesh.indices.size() && TryDrawQuad(toScreen, mesh, i, texture, texelBounds, tint)) {
            i += 6;
            continue;
        }
        for (int k = 0; k < 3; ++k, ++i) {
            int v = mesh.indices[i];
            if (v < 0 || v >= static_cast<int>(mesh.vertices.size())) {
                raster.clear();
                break;
            }
            const MeshVertex& mv = mesh.vertices[static_cast<std::size_t>(v)];
            detail::RasterVertex r;
            r.x = toPixel.X(mv.position.x, mv.position.y);
            r.y = toPixel.Y(mv.position.x, mv.position.y);
            r.u = mv.uv.x * tw;
            r.v = (1.0f - mv.uv.y) * th;
            r.color = Premultiplied(mv.color * tint);
            raster.push_back(r);
        }
        if (raster.size() != 3) {
            raster.clear();
            continue;
        }
        triangles = {0, 1, 2};
        // Fetched once, at the first triangle that needs it, and reused for the rest of the mesh.
        if (texture && !pixels.data) pixels = texture->Pixels();
        if (batching && (!texture || Hold(*texture))) {
            pending.DrawTriangles(Clip(), raster, triangles, texture ? &pixels : nullptr, bounds);
        } else {
            // As in Quad, recorded calls go down first so that the triangle lands on top of them.
            Flush();
            Drawn();
            detail::DrawTriangles(Buffer(), Clip(), raster, triangles, texture ? &pixels : nullptr, bounds);
        }
        raster.clear();
    }
}

void RenderTarget::DrawLine(Vector2 from, Vector2 to, float thickness, Color color) {
    Vector2 d = to - from;
    float length = d.Magnitude();
    // A line this short has no usable direction.
    if (length < 1e-4f || thickness <= 0) return;
    float degrees = std::atan2(d.y, d.x) * Rad2Deg;
    Matrix2D m = Matrix2D::TRS(from, degrees, {1, 1});
    // A rectangle lying along x, centred on the line and turned about its start: thickness 4
    // reaches 2 to either side, and the ends are cut square at the two points.
    FillRect(m, Rect(0, -thickness / 2, length, thickness), color);
}

std::uint32_t RenderTarget::ArgbAt(int x, int row) const {
    if (x < 0 || row < 0 || x >= width || row >= height) return 0;
    // This flushes, so reading a pixel inside a tracked batch makes EndBatch repaint and report
    // the whole target.
    detail::PixelBuffer p = Pixels();
    return detail::UnpremultiplyPixel(p.data[static_cast<std::ptrdiff_t>(row) * p.stride + x]);
}

Color RenderTarget::PixelAt(int x, int row) const {
    std::uint32_t c = ArgbAt(x, row);
    return {static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
            static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>(c >> 24) / 255.0f};
}

namespace {

// Premultiplied ARGB to the straight RGBA bytes the PNG writer keeps as they are (another order, and it
// would convert the whole frame into a copy of its own).
void ToStraightRgba(detail::PixelBuffer pixels) {
    // Must come before the swap below, as it expects the channels in ARGB order.
    detail::Unpremultiply(pixels);
    // Goes row by row because the stride may exceed the width. Red and blue trade places while
    // alpha and green stay: 0x80112233 becomes 0x80332211.
    for (int y = 0; y < pixels.height; ++y)
        for (std::uint32_t& p : std::span(pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.stride,
                                          static_cast<std::size_t>(pixels.width)))
            p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

bool WritePng(detail::PixelBuffer straightRgba, const std::string& file) {
    // Wraps the caller's pixels without copying them; freeing the view leaves them alone.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(straightRgba.data, straightRgba.width,
                                                           straightRgba.height, 32, straightRgba.stride * 4,
                                                           SDL_PIXELFORMAT_ABGR8888);
    if (!view) {
        Console::Warning("Screenshot '" + file + "': " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(view, file.c_str()) == 0;
    if (!ok) Console::Warning("Screenshot '" + file + "' could not be written: " + SDL_GetError());
    SDL_FreeSurface(view);
    return ok;
}

}  // namespace

// Converts a copy, so the target keeps its premultiplied pixels and drawing can go on.
bool RenderTarget::SavePng(const std::string& file) const {
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!copy) {
        Console::Warning("Screenshot '" + file + "': no memory for the copy");
        return false;
    }
    detail::PixelBuffer src = Pixels();
    detail::PixelBuffer dst{static_cast<std::uint32_t*>(copy->pixels), width, height, copy->pitch / 4};
    // Copied by rows, since the two surfaces may have different strides.
    for (int y = 0; y < height; ++y)
        std::copy_n(src.data + static_cast<std::ptrdiff_t>(y) * src.stride, width,
                    dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride);
    ToStraightRgba(dst);
    bool ok = WritePng(dst, file);
    SDL_FreeSurface(copy);
    return ok;
}

// Saves the memory of a copy by converting the target's own pixels, which stay straight RGBA
// afterwards; they must be repainted in full before anything is blended onto them.
bool RenderTarget::SavePngInPlace(const std::string& file) {
    detail::PixelBuffer pixels = Pixels();
    ToStraightRgba(pixels);
    return WritePng(pixels, file);
}

}  // namespace engine
