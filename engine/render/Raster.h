#pragma once
// Pixel loops of the software renderer, on premultiplied ARGB8888 buffers (0xAARRGGBB in a uint32).
// Pure functions of their arguments; RenderTarget is the public face. Pixel (0, 0) is the top-left corner and
// a pixel is covered when its centre lies inside the shape.

#include <cstdint>
#include <span>

namespace engine::detail {

struct PixelBuffer {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels per row
};

struct ConstPixelBuffer {
    const std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Half-open pixel box [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Intersect(const PixelBox& o) const;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float X(float x, float y) const { return a * x + c * y + tx; }
    float Y(float x, float y) const { return b * x + d * y + ty; }
    bool IsInvertible() const;
    Affine Inverse() const;  // identity when not invertible
    Affine Then(const Affine& next) const;  // this first, then next
};

// Colour multipliers in [0, 1], alpha already folded into r, g, b (premultiplied).
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
};

struct LocalBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Texel rectangle: local x0 maps to u0 and x1 to u1, local y0 to v0 and y1 to v1 (texel units, not normalized).
// The texels read are limited to the box `bounds` (an atlas sprite never bleeds into its neighbours).
struct TexelMap {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PixelBox bounds;
};

struct RasterVertex {
    float x = 0, y = 0;     // pixel position
    float u = 0, v = 0;     // texel position (ignored without a texture)
    Tint color;             // premultiplied
};

std::uint32_t PackPremultiplied(float r, float g, float b, float a);  // straight colour in [0, 1]

void Fill(PixelBuffer dst, PixelBox box, std::uint32_t premultiplied);

// The pixels within `clip` that the parallelogram `toPixel` makes of `box`, or the triangles of `vertices`, can
// touch (a box around them): what FillQuad and DrawQuad, or DrawTriangles, walk. Narrowing a call's clip to it
// changes nothing that call draws.
PixelBox QuadCover(const Affine& toPixel, LocalBox box, PixelBox clip);
PixelBox TrianglesCover(std::span<const RasterVertex> vertices, PixelBox clip);

// Fills the parallelogram that `toPixel` makes of `box`.
void FillQuad(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, Tint color);

// Draws texels over the parallelogram that `toPixel` makes of `box`; bilinear unless the mapping is 1:1.
// Axis-aligned quads take a faster loop that gives the same pixels as DrawQuadGeneric.
void DrawQuad(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
              const TexelMap& map, Tint tint);
// The loop for any parallelogram: each pixel centre mapped back to its texels (what tests compare against).
void DrawQuadGeneric(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
                     const TexelMap& map, Tint tint);

// Triangle list (three indices each) with interpolated colour and, with a texture, texels.
void DrawTriangles(PixelBuffer dst, PixelBox clip, std::span<const RasterVertex> vertices,
                   std::span<const int> indices, const ConstPixelBuffer* texture, const PixelBox& texBounds);

// Converts straight-alpha ARGB8888 pixels to premultiplied, in place.
void Premultiply(PixelBuffer buffer);
// Converts premultiplied back to straight alpha, in place (for saving).
void Unpremultiply(PixelBuffer buffer);
std::uint32_t UnpremultiplyPixel(std::uint32_t premultiplied);

}  // namespace engine::detail
