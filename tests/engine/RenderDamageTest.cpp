// A target that tracks damage redraws only what changed since its last frame and still holds, after every
// frame, the pixels of drawing that frame whole: a scene of sprites, fills, meshes, lines and clips is changed a
// little each frame (moved, turned, tinted, hidden, shown, re-texted with a new texture, reordered, clipped) and
// every frame is compared byte for byte with a whole redraw into a fresh target.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/testing/UiFixture.h"

namespace engine {
namespace {

constexpr int Width = 320, Height = 240;

std::shared_ptr<Texture> Noise(int w, int h, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    for (auto& p : pixels) p = random() | (seed % 2 ? 0xFF000000u : 0);
    return Texture::FromPixels(w, h, pixels.data());
}

struct Item {
    enum Kind { Fill, Sprite, Mesh3, Line } kind = Fill;
    Vector2 at;
    float turn = 0;
    Color tint = Color::White();
    bool shown = true;
    bool clipped = false;
    std::shared_ptr<Texture> texture;
};

struct Scene {
    Color background{0.1f, 0.2f, 0.3f, 1};
    std::vector<Item> items;

    void Draw(RenderTarget& target) const {
        target.BeginBatch();
        target.Clear(background);
        for (const Item& item : items) {
            if (!item.shown) continue;
            if (item.clipped) target.PushClip(Rect(item.at.x - 10, item.at.y - 5, 30, 25));
            const Matrix2D m = Matrix2D::TRS(item.at, item.turn, {1, 1});
            switch (item.kind) {
                case Item::Fill:
                    target.FillRect(m, Rect(0, 0, 40, 24), item.tint);
                    break;
                case Item::Sprite:
                    target.DrawTexture(m, Rect(0, 0, 24, 18), *item.texture, Rect(0, 0, 12, 9), item.tint);
                    break;
                case Item::Mesh3: {
                    Mesh mesh;
                    const int a = mesh.AddVertex({{0, 0}, item.tint, {0, 0}});
                    const int b = mesh.AddVertex({{50, 10}, Color::White(), {1, 0}});
                    const int c = mesh.AddVertex({{10, 40}, item.tint, {0.5f, 1}});
                    mesh.AddTriangle(a, b, c);
                    target.DrawMesh(m, mesh, item.texture.get(), Rect(0, 0, 12, 9), Color::White());
                    break;
                }
                case Item::Line:
                    target.DrawLine(item.at, item.at + Vector2{60, 20}, 3, item.tint);
                    break;
            }
            if (item.clipped) target.PopClip();
        }
        target.EndBatch();
    }
};

class RenderDamage : public ::testing::Test {
protected:
    ~RenderDamage() override { detail::SetRasterThreading(saved); }
    const detail::RasterThreading saved = detail::GetRasterThreading();

    static Scene MakeScene(std::mt19937& random) {
        Scene scene;
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        for (int i = 0; i < 40; ++i) {
            Item item;
            item.kind = static_cast<Item::Kind>(i % 4);
            item.at = {uniform(-20, Width), uniform(-20, Height)};
            item.turn = i % 7 == 0 ? uniform(0, 360) : 0;
            item.tint = {uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.3f, 1)};
            item.clipped = i % 9 == 4;
            if (item.kind == Item::Sprite || i % 8 == 2) item.texture = Noise(12, 9, random());
            scene.items.push_back(std::move(item));
        }
        return scene;
    }

    // One small change of the kind `change`, as a frame of a game makes them.
    static void Change(Scene& scene, int change, std::mt19937& random) {
        auto pick = [&]() -> Item& { return scene.items[random() % scene.items.size()]; };
        switch (change) {
            case 0:
                pick().at += Vector2{1.5f, -0.5f};
                break;
            case 1:
                pick().turn += 7;
                break;
            case 2:
                pick().tint.a *= 0.7f;
                break;
            case 3: {
                Item& item = pick();
                item.shown = !item.shown;
                break;
            }
            case 4: {
                // Re-texted: a new texture in the old one's place, which is freed.
                Item& item = pick();
                if (item.texture) item.texture = Noise(12, 9, random());
                break;
            }
            case 5: {
                // Drawn in another order: the last item goes under the first.
                Item back = scene.items.back();
                scene.items.pop_back();
                scene.items.insert(scene.items.begin(), back);
                break;
            }
            case 6: {
                Item copy = pick();
                copy.at += Vector2{30, 12};
                scene.items.insert(scene.items.begin() + static_cast<std::ptrdiff_t>(random() % 20), copy);
                break;
            }
            case 7:
                scene.items.erase(scene.items.begin() + static_cast<std::ptrdiff_t>(random() % 20));
                break;
            case 8:
                pick().clipped ^= true;
                break;
            case 9:
                scene.background.g = 1 - scene.background.g;
                break;
            default:
                break;  // nothing changed
        }
    }

    static std::vector<std::uint32_t> Whole(const Scene& scene) {
        RenderTarget fresh(Width, Height);
        scene.Draw(fresh);
        return FramePixels(fresh);
    }

    // Where the target's pixels differ from a whole redraw of the scene (the first, and how many); empty when
    // they are the same.
    static std::string Wrong(const RenderTarget& target, const Scene& scene) {
        const std::vector<std::uint32_t> drawn = FramePixels(target), whole = Whole(scene);
        std::size_t wrong = 0, first = 0;
        for (std::size_t p = 0; p < whole.size(); ++p)
            if (drawn[p] != whole[p] && wrong++ == 0) first = p;
        if (wrong == 0) return "";
        std::string damage;
        for (const detail::PixelBox& b : target.Damage())
            damage += " [" + std::to_string(b.x0) + "," + std::to_string(b.y0) + " " + std::to_string(b.x1) +
                      "," + std::to_string(b.y1) + ")";
        return std::to_string(wrong) + " pixels, the first at x " + std::to_string(first % Width) + ", row " +
               std::to_string(first / Width) + "; redrawn:" + damage;
    }
};

TEST_F(RenderDamage, EveryFrameDrawnByItsChangesHasThePixelsOfAWholeRedraw) {
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        detail::SetRasterThreading({threads, 1});
        std::mt19937 random(7);
        Scene scene = MakeScene(random);
        RenderTarget tracked(Width, Height);
        tracked.TrackDamage(true);
        int partial = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const int change = frame % 11;  // every kind in turn, and a frame with none
            Change(scene, change, random);
            if (frame % 3 == 0) Change(scene, static_cast<int>(random() % 10), random);
            scene.Draw(tracked);
            ASSERT_EQ(Wrong(tracked, scene), "") << "frame " << frame << ", change " << change;
            std::int64_t area = 0;
            for (const detail::PixelBox& b : tracked.Damage())
                area += static_cast<std::int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
            if (frame > 0 && area < Width * Height / 2) ++partial;
            EXPECT_LE(tracked.Damage().size(), static_cast<std::size_t>(detail::RasterList::MaxChanges));
        }
        EXPECT_GT(partial, 60) << "most frames redraw a small part";
    }
}

TEST_F(RenderDamage, AFrameLikeTheLastDrawsNothingAndAChangeDrawsOnlyAroundItself) {
    std::mt19937 random(3);
    Scene scene = MakeScene(random);
    RenderTarget tracked(Width, Height);
    tracked.TrackDamage(true);
    scene.Draw(tracked);
    ASSERT_EQ(tracked.Damage().size(), 1u);
    EXPECT_EQ(tracked.Damage()[0].x1 - tracked.Damage()[0].x0, Width) << "the first frame is drawn whole";
    scene.Draw(tracked);
    EXPECT_TRUE(tracked.Damage().empty());

    Item& fill = scene.items[0];
    fill.turn = 0;
    fill.at = {100, 100};
    scene.Draw(tracked);
    fill.at = {104, 100};
    scene.Draw(tracked);
    ASSERT_EQ(tracked.Damage().size(), 1u);
    const detail::PixelBox b = tracked.Damage()[0];
    // The 40x24 fill's old and new places, rows counted from the top.
    EXPECT_EQ(b.x0, 100);
    EXPECT_EQ(b.x1, 144);
    EXPECT_EQ(b.y0, Height - 124);
    EXPECT_EQ(b.y1, Height - 100);

    tracked.RedrawAll();
    scene.Draw(tracked);
    ASSERT_EQ(tracked.Damage().size(), 1u);
    EXPECT_EQ(tracked.Damage()[0].y1 - tracked.Damage()[0].y0, Height);
}

TEST_F(RenderDamage, PixelsWrittenDirectlyInAFrameRedrawThatFrameAndTheNextWhole) {
    std::mt19937 random(5);
    Scene scene = MakeScene(random);
    RenderTarget tracked(Width, Height);
    tracked.TrackDamage(true);
    scene.Draw(tracked);
    // As the developer console draws: straight into the pixels, in the middle of a frame.
    tracked.BeginBatch();
    tracked.Clear(scene.background);
    detail::PixelBuffer p = tracked.Pixels();
    for (int x = 0; x < Width; ++x) p.data[static_cast<std::ptrdiff_t>(50) * p.stride + x] = 0xFFFF0000u;
    tracked.EndBatch();
    EXPECT_EQ(tracked.Damage().size(), 1u);
    EXPECT_EQ(tracked.ArgbAt(7, 50), 0xFFFF0000u);
    scene.Draw(tracked);  // the red row is in no call to compare, yet it must go
    EXPECT_EQ(Wrong(tracked, scene), "");
}

TEST_F(RenderDamage, ATargetThatDoesNotTrackRedrawsWholeEveryFrame) {
    std::mt19937 random(9);
    Scene scene = MakeScene(random);
    RenderTarget target(Width, Height);
    scene.Draw(target);
    scene.Draw(target);
    ASSERT_EQ(target.Damage().size(), 1u);
    EXPECT_EQ(target.Damage()[0].x1, Width);
    EXPECT_EQ(target.Damage()[0].y1, Height);
}

}  // namespace
}  // namespace engine
