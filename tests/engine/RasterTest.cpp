// The raster's faster loops (axis-aligned quads, one-colour patches, vector blending) against the general
// per-pixel loop, and translucent layers that must leave what lies under them visible.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using detail::Affine;
using detail::ConstPixelBuffer;
using detail::LocalBox;
using detail::PixelBox;
using detail::PixelBuffer;
using detail::TexelMap;
using detail::Tint;

// Premultiplied pixels with runs of opaque and of clear ones, so vector groups meet all three kinds.
std::vector<std::uint32_t> Pixels(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::uint32_t a = 0;
        // Works in runs of seven pixels: 0 to 6 opaque, 7 to 13 clear, 14 to 27 of random alpha,
        // then again from the start. Seven is odd, so the runs begin at shifting places within a
        // vector group.
        switch ((i / 7) % 4) {
            case 0: a = 255; break;
            case 1: a = 0; break;
            default: a = random() % 256; break;
        }
        // A premultiplied channel never exceeds its alpha, hence the remainder by a + 1: an alpha
        // of 10 gives 0 to 10. A clear pixel is zero throughout.
        auto channel = [&] { return a == 0 ? 0u : static_cast<std::uint32_t>(random() % (a + 1)); };
        out[i] = (a << 24) | (channel() << 16) | (channel() << 8) | channel();
    }
    return out;
}

// Owns its pixels and hands out views of them. The rows are packed, so the stride equals the
// width, and a view is good only as long as the vector is neither resized nor destroyed.
struct Image2D {
    int width, height;
    std::vector<std::uint32_t> pixels;
    PixelBuffer Buffer() { return {pixels.data(), width, height, width}; }
    ConstPixelBuffer Const() const { return {pixels.data(), width, height, width}; }
};

// The first two numbers say where the x axis goes, the next two where the y axis goes, and the
// last two are the shift. At 90 degrees and scale 1, Rotation sends (1, 0) to (0, 1) before the
// shift.
Affine Scale(float sx, float sy, float tx, float ty) { return {sx, 0, 0, sy, tx, ty}; }
Affine Rotation(float degrees, float scale, float tx, float ty) {
    float r = degrees * 3.14159265f / 180.0f;
    return {scale * std::cos(r), scale * std::sin(r), -scale * std::sin(r), scale * std::cos(r), tx, ty};
}

// Says how the test prepares the texture of a case. Mixed leaves the generated pixels alone,
// Opaque raises every alpha to full, and the other two paint the patch inside the map's bounds in
// one colour.
enum class Texels { Mixed, Opaque, OneOpaqueColour, OneTranslucentColour };

struct QuadCase {
    std::string name;
    Affine toPixel;
    LocalBox box;
    TexelMap map;
    Tint tint;
    PixelBox clip;
    Texels texels;
};

// Larger than any target used here, so it clips nothing.
const PixelBox Whole{0, 0, 1000, 1000};
const Tint White{};
// The first four numbers are the texel range laid over the box, and the bounds are the texels that
// may be read. By default these are the whole 24 by 20 texture; a patch passes a smaller box so
// that its neighbours do not bleed in.
TexelMap Map(float u0, float v0, float u1, float v1, PixelBox bounds = {0, 0, 24, 20}) {
    return {u0, v0, u1, v1, bounds};
}

TEST(Raster, FastQuadLoopsDrawWhatTheGeneralLoopDraws) {
    const LocalBox full{0, 0, 24, 20};
    // Runs from plain copies through mirrored, scaled, tinted and clipped quads to turned and
    // sheared ones. The last case spreads 2400000 texels over a box 24 wide, far past the
    // texture's edge, and both loops must still agree on every pixel.
    const std::vector<QuadCase> cases = {
        {"1:1 at whole pixels", Scale(1, 1, 5, 3), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"1:1 between pixels", Scale(1, 1, 5.5f, 3.25f), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"1:1 mirrored", Scale(-1, 1, 40, 3), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"1:1 upside down", Scale(1, -1, 7, 30), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"1:1 opaque, tinted", Scale(1, 1, 3, 2), full, Map(0, 0, 24, 20), {0.4f, 0.4f, 0.4f, 1}, Whole,
         Texels::Opaque},
        {"stretched", Scale(2.7f, 2.1f, 1.3f, 0.6f), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"stretched across only", Scale(2.5f, 1, 2, 3), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"stretched upside down", Scale(2.3f, -1.8f, 3, 40), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"shrunk and mirrored", Scale(-0.6f, 0.55f, 30, 2), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"an atlas patch stretched", Scale(3.3f, 2.5f, 2, 1), {0, 0, 8, 8}, Map(4, 3, 12, 11, {4, 3, 12, 11}), White,
         Whole, Texels::Mixed},
        {"faded", Scale(1.7f, 1.7f, 0, 0), full, Map(0, 0, 24, 20), {0.5f, 0.5f, 0.5f, 0.5f}, Whole, Texels::Mixed},
        {"coloured tint", Scale(1.2f, 1.9f, 4, 4), full, Map(0, 0, 24, 20), {0.7f, 0.1f, 0.4f, 0.8f}, Whole,
         Texels::Mixed},
        {"clipped and partly off the target", Scale(2, 2, -7, 25), full, Map(0, 0, 24, 20), White, {3, 2, 50, 40},
         Texels::Mixed},
        {"opaque, stretched", Scale(2.2f, 1.6f, 1, 1), full, Map(0, 0, 24, 20), White, Whole, Texels::Opaque},
        {"one opaque colour stretched", Scale(5, 4, 2, 1), {0, 0, 6, 6}, Map(2, 2, 8, 8, {2, 2, 8, 8}), White, Whole,
         Texels::OneOpaqueColour},
        {"one translucent colour stretched and faded", Scale(6, 5, 0.5f, 0.5f), {0, 0, 6, 6},
         Map(2, 2, 8, 8, {2, 2, 8, 8}), {0.6f, 0.6f, 0.6f, 0.6f}, Whole, Texels::OneTranslucentColour},
        {"one colour turned", Rotation(30, 5, 30, 2), {0, 0, 6, 6}, Map(2, 2, 8, 8, {2, 2, 8, 8}), White, Whole,
         Texels::OneTranslucentColour},
        {"turned", Rotation(-20, 1.5f, 10, 15), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"turned and tinted, in a clip", Rotation(33, 0.8f, 20, 5), full, Map(0, 0, 24, 20),
         {0.2f, 0.5f, 0.3f, 0.6f}, {4, 6, 41, 39}, Texels::Mixed},
        {"sheared", {1.5f, 0.4f, 0, 1.2f, 3, 2}, full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"half a turn", Rotation(180, 1, 40, 30), full, Map(0, 0, 24, 20), White, Whole, Texels::Mixed},
        {"turned, texel positions past 32 bits", Rotation(25, 1.2f, 20, 3), full, Map(0, 0, 24e5f, 20), White,
         Whole, Texels::Mixed},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because the lines below paint over it.
        Image2D texture{24, 20, Pixels(24 * 20, 7)};
        if (c.texels == Texels::Opaque)
            for (std::uint32_t& p : texture.pixels) p |= 0xFF000000u;
        if (c.texels == Texels::OneOpaqueColour || c.texels == Texels::OneTranslucentColour) {
            // Only the patch is one colour; its neighbours differ, and must not be read.
            std::uint32_t colour = c.texels == Texels::OneOpaqueColour ? 0xFF336699u : 0x80203040u;
            // The bounds leave out their upper ends: {2, 2, 8, 8} covers 2 to 7 each way, 36
            // texels.
            for (int y = c.map.bounds.y0; y < c.map.bounds.y1; ++y)
                for (int x = c.map.bounds.x0; x < c.map.bounds.x1; ++x)
                    texture.pixels[static_cast<std::size_t>(y * 24 + x)] = colour;
        }
        // An odd width, so rows end in part groups.
        Image2D fast{61, 47, Pixels(61 * 47, 11)};
        // Copied before anything is drawn, so both loops blend over the same ground.
        Image2D general = fast;
        detail::DrawQuad(fast.Buffer(), c.clip, c.toPixel, c.box, texture.Const(), c.map, c.tint);
        // The general loop is the reference, called directly so that no shortcut can be chosen for
        // it.
        detail::DrawQuadGeneric(general.Buffer(), c.clip, c.toPixel, c.box, texture.Const(), c.map, c.tint);
        int drawn = 0;
        // The same size and seed give the untouched ground again, against which the changed pixels
        // are counted.
        const Image2D before{61, 47, Pixels(61 * 47, 11)};
        for (std::size_t i = 0; i < fast.pixels.size(); ++i) {
            drawn += general.pixels[i] != before.pixels[i];
            // Exact equality, with no allowance for rounding: a faster loop has to round just as
            // the general one does.
            ASSERT_EQ(fast.pixels[i], general.pixels[i])
                << std::hex << "pixel " << std::dec << i % 61 << "," << i / 61;
        }
        EXPECT_GT(drawn, 20);  // the case draws something
    }
}

TEST(Raster, TranslucentFillsBlendAsTexturedQuadsOfTheirColour) {
    // One white texel times a tint is the tint itself, so this quad has to match a plain fill of
    // that colour.
    const Image2D white{1, 1, {0xFFFFFFFFu}};
    const TexelMap texel = Map(0, 0, 1, 1, {0, 0, 1, 1});
    struct FillCase {
        const char* name;
        Affine toPixel;
        Tint colour;
    };
    // The colours are premultiplied, so no channel is above its alpha. In "almost clear" an alpha
    // of 0.02 is only about 5 of 255, where a difference in rounding would matter most.
    const FillCase cases[] = {
        {"upright", Scale(50, 33, 3.5f, 2.25f), {0.3f, 0.1f, 0.2f, 0.69f}},
        {"turned", Rotation(15, 40, 12, 1), {0.05f, 0.4f, 0.1f, 0.4f}},
        {"almost clear", Scale(61, 47, 0, 0), {0, 0, 0.01f, 0.02f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image2D fill{61, 47, Pixels(61 * 47, 3)};
        Image2D quad = fill;
        detail::FillQuad(fill.Buffer(), Whole, c.toPixel, {0, 0, 1, 1}, c.colour);
        detail::DrawQuadGeneric(quad.Buffer(), Whole, c.toPixel, {0, 0, 1, 1}, white.Const(), texel, c.colour);
        EXPECT_EQ(fill.pixels, quad.pixels);
    }
}

// Triangles that tile a region without overlapping (a quad split on its diagonal, a frame around a hole as a
// highlight mask makes it, a fan) blend each pixel once: a translucent mesh shows no seams, whichever way its
// triangles wind and whether its edges run through pixel centres or between them.
TEST(Raster, TrianglesThatTileARegionBlendEachPixelOnce) {
    // Translucent, so that a second blend shows. Red over the ground's 128 gives about 0.3 * 128 +
    // 5 = 44 after one blend and about 18 after two.
    const Tint colour{0.02f, 0.03f, 0.08f, 0.7f};
    // Sets the position only; the colour is filled in for all vertices just before drawing.
    auto vertex = [](float x, float y) {
        detail::RasterVertex v;
        v.x = x;
        v.y = y;
        return v;
    };
    // Each three indices make one triangle. The covered region starts at 0, 0, because the target
    // is made exactly as large as its far corner.
    struct MeshCase {
        const char* name;
        std::vector<detail::RasterVertex> vertices;
        std::vector<int> indices;
        PixelBox covered;  // the region the mesh tiles
        PixelBox hole;     // left untouched inside it
    };
    // In the frame, vertices 0 to 3 are the outer corners and 4 to 7 the inner ones, with two
    // triangles to a side. The fan's middle vertex is off the pixel grid, so its inner edges cross
    // pixels at uneven places.
    const MeshCase cases[] = {
        {"square on its diagonal", {vertex(0, 0), vertex(0, 40), vertex(40, 40), vertex(40, 0)},
         {0, 1, 2, 2, 3, 0}, {0, 0, 40, 40}, {}},
        {"the other diagonal, wound the other way", {vertex(0, 0), vertex(40, 0), vertex(40, 30), vertex(0, 30)},
         {0, 2, 1, 0, 3, 2}, {0, 0, 40, 30}, {}},
        {"a frame around a hole",
         {vertex(0, 0), vertex(0, 48), vertex(64, 48), vertex(64, 0), vertex(20, 12), vertex(20, 36), vertex(44, 36),
          vertex(44, 12)},
         {0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6, 2, 3, 6, 6, 3, 7, 3, 0, 7, 7, 0, 4},
         {0, 0, 64, 48},
         {20, 12, 44, 36}},
        {"a fan off pixel centres", {vertex(20.3f, 20.7f), vertex(0, 0), vertex(41, 0), vertex(41, 41), vertex(0, 41)},
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}, {0, 0, 41, 41}, {}},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t ground = 0xFF808080u;
        Image2D target{c.covered.x1, c.covered.y1, std::vector<std::uint32_t>(
                                                         static_cast<std::size_t>(c.covered.x1 * c.covered.y1), ground)};
        std::vector<detail::RasterVertex> vertices = c.vertices;
        for (auto& v : vertices) v.color = colour;
        detail::DrawTriangles(target.Buffer(), Whole, vertices, c.indices, nullptr, {});
        // A corner pixel lies inside one triangle only: what one blend of the colour gives.
        const std::uint32_t once = target.pixels[0];
        // If nothing had been drawn, `once` would equal the ground and every pixel would pass the
        // check below.
        ASSERT_NE(once, ground);
        // Counted rather than checked one by one, so a bad seam gives one failure with its size
        // instead of one for each pixel.
        int wrong = 0;
        for (int y = 0; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x) {
                // An empty hole has equal ends, so no x or y can lie inside it and the whole
                // target must be covered.
                const bool inHole = x >= c.hole.x0 && x < c.hole.x1 && y >= c.hole.y0 && y < c.hole.y1;
                if (target.pixels[static_cast<std::size_t>(y * target.width + x)] != (inHole ? ground : once)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "pixels blended twice or missed";
    }
}

// Builds plain or textured pictures on one canvas, each placed by its centre in screen units, so
// that a test can name the points it reads back later.
class TranslucentLayerTest : public UiFixture {
protected:
    Canvas& canvas = CreateCanvas();
    Image& Picture(const char* name, Vector2 centre, Vector2 size, Color colour,
                   std::shared_ptr<const Sprite> sprite = nullptr) {
        // The rectangle's position counts from the middle of the 1280 by 720 canvas: a centre of
        // (200, 200) becomes (-440, -160).
        Image& image = CreateRect(name, canvas.gameObject(), centre - Vector2(640, 360), size).AddComponent<Image>();
        image.color = colour;
        image.sprite = std::move(sprite);
        return image;
    }
};

TEST_F(TranslucentLayerTest, AFullScreenTranslucentLayerLeavesEverythingUnderItVisible) {
    std::vector<std::uint32_t> green(16 * 16, 0xFF00FF00u);
    auto sprite = Sprite::Create(Texture::FromPixels(16, 16, green.data()), Rect(0, 0, 16, 16), {0.5f, 0.5f},
                                 Sprite::DefaultPixelsPerUnit, {});
    // Later pictures are drawn over earlier ones, so the backdrop has to come first and the dimmer
    // last.
    Picture("Backdrop", {640, 360}, {1280, 720}, Color::Blue());
    Picture("Stretched", {200, 200}, {300, 200}, Color::White(), sprite);
    Picture("Red", {900, 500}, {100, 100}, Color::Red());
    Picture("Dimmer", {640, 360}, {1280, 720}, Color(0, 0, 0, 0.5f));
    Step(1);
    Renderer::clearColor = Color::Black();
    auto frame = Render();
    // Rows count from the top: half of each colour under the dimmer, within a unit of rounding.
    auto near = [&](int x, int row, std::uint32_t argb) {
        // Compares the four 8-bit channels one at a time. Half of 255 is 127.5, so both 127 and
        // 128 are accepted where 0x80 is expected.
        std::uint32_t got = frame->ArgbAt(x, row);
        for (int shift : {0, 8, 16, 24})
            EXPECT_LE(std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((argb >> shift) & 0xFF)), 1)
                << std::hex << got << " at " << std::dec << x << "," << row;
    };
    // The picture's centre is 200 up from the bottom, which is row 520 from the top.
    near(200, 720 - 200, 0xFF008000u);
    near(900, 720 - 500, 0xFF800000u);
    // The green picture ends at x 350 and the red one starts at x 850, so only the backdrop lies
    // under the dimmer here.
    near(640, 360, 0xFF000080u);
}

}  // namespace
}  // namespace engine
