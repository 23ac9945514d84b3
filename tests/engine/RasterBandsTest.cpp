// Drawing recorded and replayed over bands of rows on several threads gives the pixels of drawing each call
// at once on one thread: a scene of every kind of call (fills, 1:1, stretched, shrunk and turned textures,
// tinted and translucent, nine-slice-like patches of one colour, triangle meshes, nested clips, a clear) is
// drawn both ways and compared byte for byte.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/testing/UiFixture.h"

namespace engine {
namespace {

// Drawn sets the thread count, draws one seeded scene with or without a batch and returns the
// pixels, which the tests compare. The thread setting is global, so the fixture saves it on
// construction, before a test changes it, and puts it back on destruction.
class ThreadedRasterBands : public ::testing::Test {
protected:
    ~ThreadedRasterBands() override { detail::SetRasterThreading(saved); }
    const detail::RasterThreading saved = detail::GetRasterThreading();
    // Spread over `threads` whatever the target's size.
    static void Threads(int threads) { detail::SetRasterThreading({threads, 1}); }

    static std::shared_ptr<Texture> Noise(int w, int h, std::uint32_t seed, bool translucent) {
        std::mt19937 random(seed);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        for (auto& p : pixels) {
            // Setting the top byte makes every pixel opaque; otherwise the alpha is as random as
            // the colours.
            p = random() | (translucent ? 0 : 0xFF000000u);
        }
        return Texture::FromPixels(w, h, pixels.data());
    }

    // The same calls every time for one seed.
    static void Scene(RenderTarget& target, std::uint32_t seed) {
        // A generator of its own for each call: two targets of the same size get the same scene
        // from the same seed, whatever was drawn before.
        std::mt19937 random(seed);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        auto colour = [&] { return Color{uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.2f, 1)}; };
        const auto opaque = Noise(37, 23, seed + 1, false);
        const auto translucent = Noise(64, 64, seed + 2, true);
        std::vector<std::uint32_t> flat(16 * 16, 0xFF3366AAu);
        const auto patch = Texture::FromPixels(16, 16, flat.data());
        const float w = static_cast<float>(target.Width()), h = static_cast<float>(target.Height());

        target.Clear(Color{0.1f, 0.2f, 0.3f, 1});
        for (int i = 0; i < 160; ++i) {
            const Vector2 at{uniform(-50, w + 50), uniform(-50, h + 50)};
            // Every fifth step is turned while the kinds of call repeat every six. As 5 and 6
            // share no factor, each kind that uses the matrix is drawn both upright and turned.
            const float turn = (i % 5 == 0) ? uniform(0, 360) : 0;
            const Vector2 scale{uniform(0.3f, 4), uniform(0.3f, 4)};
            const Matrix2D m = Matrix2D::TRS(at, turn, scale);
            const Rect local(-20, -15, uniform(10, 120), uniform(10, 90));
            // Steps 3 to 10 are clipped and 11 to 19 are not, then the next clip starts at 20, so
            // calls of different kinds fall on both sides of a clip change.
            if (i % 17 == 3)
                target.PushClip(Rect(uniform(0, w / 2), uniform(0, h / 2), uniform(50, w), uniform(50, h)));
            if (i % 17 == 11) target.PopClip();
            switch (i % 6) {
                case 0:
                    target.FillRect(m, local, colour());
                    break;
                case 1:
                    // Whole-pixel position, no turn, scale 1 and equal source and target sizes:
                    // one texel for one pixel.
                    target.DrawTexture(Matrix2D::TRS({std::floor(at.x), std::floor(at.y)}, 0, {1, 1}),
                                       Rect(0, 0, 37, 23), *opaque, Rect(0, 0, 37, 23), Color::White());
                    break;
                case 2:
                    target.DrawTexture(m, local, *translucent, Rect(3, 5, 50, 40), colour());
                    break;
                case 3:
                    target.DrawTexture(m, local, *patch, Rect(2, 2, 12, 12), Color::White());
                    break;
                case 4: {
                    // The mesh dies at the end of this case, before a batch is replayed, so a
                    // recorded call cannot lean on it still being there.
                    Mesh mesh;
                    mesh.AddQuad(local, Rect(0, 0, 1, 1), colour());
                    const int a = mesh.AddVertex({{0, 0}, colour(), {0, 0}});
                    const int b = mesh.AddVertex({{uniform(20, 90), uniform(-40, 40)}, colour(), {1, 0}});
                    const int c = mesh.AddVertex({{uniform(-40, 40), uniform(20, 90)}, colour(), {0.5f, 1}});
                    mesh.AddTriangle(a, b, c);
                    // This case runs when i % 6 is 4, so i % 12 is 4 or 10: every other mesh has a
                    // texture, the rest only their vertex colours.
                    target.DrawMesh(m, mesh, i % 12 == 4 ? translucent.get() : nullptr, Rect(0, 0, 64, 64),
                                    Color::White());
                    break;
                }
                default:
                    target.DrawLine(at, at + Vector2{uniform(-200, 200), uniform(-200, 200)}, uniform(1, 6),
                                    colour());
            }
        }
    }

    static std::vector<std::uint32_t> Drawn(int threads, bool batched, std::uint32_t seed, int w = 640,
                                            int h = 480) {
        Threads(threads);
        RenderTarget target(w, h);
        if (batched) target.BeginBatch();
        Scene(target, seed);
        // Scene has returned, so its textures have lost their owners by the time the batch ends.
        // The pixels may be read only after this.
        if (batched) target.EndBatch();
        return FramePixels(target);
    }
};

TEST_F(ThreadedRasterBands, BandsOnManyThreadsGiveThePixelsOfDrawingEachCallAtOnce) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // The reference: one thread and no batch.
        const auto direct = Drawn(1, false, seed);
        EXPECT_EQ(Drawn(1, true, seed), direct) << "batched for one thread";
        EXPECT_EQ(Drawn(8, true, seed), direct) << "recorded, replayed on eight";
        EXPECT_EQ(Drawn(3, true, seed, 1001, 333), Drawn(1, false, seed, 1001, 333))
            << "rows that split unevenly";
    }
}

TEST_F(ThreadedRasterBands, DirectPixelAccessInABatchSeesEverythingDrawnBeforeIt) {
    Threads(8);
    RenderTarget target(512, 512);
    target.BeginBatch();
    target.Clear(Color::Black());
    target.FillRect(Matrix2D::TRS({0, 0}, 0, {1, 1}), Rect(0, 0, 512, 256), Color::White());
    // Reading a pixel must first carry out the calls recorded so far. Rows count from the top but
    // drawing coordinates from the bottom: row 500 of 512 lies about 11 units up, inside the white
    // half.
    EXPECT_EQ(target.ArgbAt(10, 500), 0xFFFFFFFFu) << "the bottom half, filled before the read";
    // A direct writer (the developer console draws this way) comes after what was recorded before it...
    detail::PixelBuffer p = target.Pixels();
    // The row is widened before it is multiplied by the stride, so the offset is worked out in the
    // wider type.
    p.data[static_cast<std::ptrdiff_t>(500) * p.stride + 10] = 0xFFFF0000u;
    // ...and before what is recorded after it.
    target.FillRect(Matrix2D::TRS({0, 0}, 0, {1, 1}), Rect(0, 0, 5, 5), Color::Blue());
    // Ends the batch with three layers in order: recorded fill, direct write, recorded fill. The
    // red pixel at x 10 is outside the blue 5 by 5 square and must survive, while row 510 falls
    // inside the square.
    target.EndBatch();
    EXPECT_EQ(target.ArgbAt(10, 500), 0xFFFF0000u);
    EXPECT_EQ(target.ArgbAt(2, 510), 0xFF0000FFu);
    EXPECT_EQ(target.ArgbAt(10, 10), 0xFF000000u);
}

TEST_F(ThreadedRasterBands, ATextureDrawnInABatchOutlivesItsLastOwnerUntilTheReplay) {
    Threads(4);
    RenderTarget target(300, 300);
    target.BeginBatch();
    target.Clear(Color::Black());
    {
        // All four texels are the same green, so however the stretch to 300 by 300 samples them,
        // the centre must come out as exactly this colour.
        std::vector<std::uint32_t> green(4, 0xFF00FF00u);
        auto texture = Texture::FromPixels(2, 2, green.data());
        target.DrawTexture(Matrix2D::TRS({0, 0}, 0, {1, 1}), Rect(0, 0, 300, 300), *texture, Rect(0, 0, 2, 2),
                           Color::White());
    }  // a rendered text line can leave its cache like this before the frame is replayed
    target.EndBatch();
    EXPECT_EQ(target.ArgbAt(150, 150), 0xFF00FF00u);
}

}  // namespace
}  // namespace engine
