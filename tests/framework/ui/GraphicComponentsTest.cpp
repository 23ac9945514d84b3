/*
 * Checks small components that draw or animate in the UI: a flip-book, an ellipse, a highlight
 * with a hole in it, a wave running through a row of children, and a placeholder that gives way to
 * a template. The mesh tests call OnPopulateMesh directly with an empty mesh and examine its
 * vertices and indices. The others advance the fixture's time and look at the visible state in
 * between.
 */
#include "framework/ui/SpriteAnimaiton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CricleImage.h"
#include "framework/ui/HightLinghtMask.h"
#include "framework/ui/UpdatePrefab.h"
#include "framework/ui/WaveAnimation.h"
#include "UiKitFixture.h"

namespace {

class GraphicComponentsTest : public UiKitFixture {
protected:
    // A flip-book of four frames; `frames` records the frame shown after each frame step.
    SpriteAnimaiton& FlipBook(SpriteAnimaiton::PlayType type) {
        engine::GameObject& go = CreateRect("Gold", *uiRoot, {0, 0}, {64, 64});
        go.AddComponent<engine::Image>();
        auto& book = go.AddComponent<SpriteAnimaiton>();
        book.sprites = {"Sprite/UIKit/Coin", "Sprite/UIKit/Gem", "Sprite/UIKit/Power", "Sprite/UIKit/Circle"};
        book.speech = 0.1f;
        book.playType = type;
        return book;
    }
    // Reads the index before advancing, so the first entry is the starting frame. Each period of
    // 0.1 s matches the speech value set in FlipBook, giving one entry for each frame step.
    std::vector<int> Record(SpriteAnimaiton& book, int periods) {
        std::vector<int> seen;
        for (int i = 0; i < periods; ++i) {
            seen.push_back(book.NowIndex());
            Advance(0.1);
        }
        return seen;
    }
};

}  // namespace

TEST_F(GraphicComponentsTest, APingPongFlipBookShowsTheEndFramesTwice) {
    auto& book = FlipBook(SpriteAnimaiton::PlayType::LoopPingPong);
    book.Play(0);
    // Each end is held for two periods before turning, so a full cycle of four frames takes 8
    // periods and the ninth entry starts the next one.
    EXPECT_EQ(Record(book, 10), (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0, 0, 1}));
}

TEST_F(GraphicComponentsTest, AOneShotFlipBookHidesAndCallsBackOnce) {
    auto& book = FlipBook(SpriteAnimaiton::PlayType::Onece);
    int finished = 0;
    book.OlderPlay([&] { ++finished; });
    auto* image = book.gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(image->enabled());
    // Four frames of 0.1 s end at 0.4 s, so 0.45 s is just past the end.
    Advance(0.45);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(image->enabled());
    book.Stop(true, 7);  // out of range: the shown frame stays
    Advance(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(GraphicComponentsTest, AnEllipseOfFourSegmentsHasItsRimOnTheAxes) {
    engine::GameObject& go = CreateRect("Ellipse", *uiRoot, {0, 0}, {100, 50});
    auto& ellipse = go.AddComponent<CricleImage>();
    ellipse.segements = 4;
    engine::Mesh mesh;
    ellipse.OnPopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 5u);
    // Half the rect's size gives radii of 50 and 25. The rim points go anticlockwise from the
    // right in steps of 90 degrees and are stored from index 1, since vertex 0 is shared by the
    // triangles.
    const engine::Vector2 rim[] = {{50, 0}, {0, 25}, {-50, 0}, {0, -25}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(i + 1)].position.x, rim[i].x, 1e-3);
        EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(i + 1)].position.y, rim[i].y, 1e-3);
    }
    ASSERT_EQ(mesh.indices.size(), 12u);
    // The last triangle joins rim vertex 4 back to rim vertex 1; without it the ellipse would have
    // an open wedge.
    EXPECT_EQ((std::vector<int>(mesh.indices.end() - 3, mesh.indices.end())), (std::vector<int>{4, 0, 1}));
}

TEST_F(GraphicComponentsTest, TheHighlightCoversAllButItsTargetWhileTheTargetShows) {
    engine::GameObject& overlay = CreateRect("Guide", *uiRoot, {0, 0}, {1280, 720});
    engine::GameObject& target = CreateRect("BetButton", *uiRoot, {200, -100}, {160, 60});
    auto& mask = overlay.AddComponent<HightLinghtMask>();
    mask.mask = engine::Ref<engine::RectTransform>(target.GetComponent<engine::RectTransform>());
    engine::Mesh mesh;
    mask.OnPopulateMesh(mesh);
    // Four outer corners and four corners of the hole make 8 vertices. The frame between them
    // takes two triangles on each side, 8 x 3 = 24 indices.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    // The target is centred on (200, -100) and measures 160 by 60, so this corner is at 200 - 80 =
    // 120 and -100 - 30 = -130.
    EXPECT_NEAR(mesh.vertices[4].position.x, 120, 1e-3);  // the hole's lower-left corner
    EXPECT_NEAR(mesh.vertices[4].position.y, -130, 1e-3);
    target.SetActive(false);
    engine::Mesh plain;
    mask.OnPopulateMesh(plain);
    EXPECT_EQ(plain.indices.size(), 6u);  // a plain image again
}

TEST_F(GraphicComponentsTest, AWaveStartsTheNextWaveAfterItsLength) {
    engine::GameObject& row = CreateRect("Letters", *uiRoot, {0, 0}, {500, 100});
    for (int i = 0; i < 5; ++i) CreateRect("L" + std::to_string(i), row, {i * 100.0f - 200, 0}, {80, 80});
    auto& wave = row.AddComponent<WaveAnimation>();
    Step(1);
    // The wave starts by itself once the component has run a step; the test makes no call to start
    // it.
    EXPECT_TRUE(wave.IsWaving());
    Advance(0.16);
    EXPECT_GT(row.GetChild(0)->transform().localPosition.y, 0);  // the first jump has begun
    EXPECT_EQ(row.GetChild(4)->transform().localPosition.y, 0);
    // With the 0.16 s before it, this passes the 3.1 s of the first wave, so IsWaving now speaks
    // of the second. That wave is so young that no letter has left its resting height yet.
    Advance(3.0);  // 2 x 5 x 0.15 + 2 x 0.3 + 1 = 3.1 s per wave
    EXPECT_TRUE(wave.IsWaving());
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(row.GetChild(i)->transform().localPosition.y, 0, 1e-3);
}

TEST_F(GraphicComponentsTest, APlaceholderBecomesItsTemplate) {
    WriteTemplate("Parts/Badge", R"({"name": "Badge", "rect": {"size": [40, 40]}})");
    engine::GameObject& holder = CreateRect("Holder", *uiRoot, {0, 0}, {100, 100});
    // A sibling placed first shows that the replacement takes over the placeholder's place in the
    // child order, index 1, as well as its position.
    CreateRect("Before", holder, {0, 0}, {10, 10});
    engine::GameObject& slot = CreateRect("Slot", holder, {30, 40}, {10, 10});
    slot.AddComponent<UpdatePrefab>().prefabe = "Parts/Badge";
    Step(2);
    // The count stays at two because the placeholder itself is gone once the badge has arrived.
    ASSERT_EQ(holder.childCount(), 2);
    EXPECT_EQ(holder.GetChild(1)->name, "Badge");
    EXPECT_NEAR(holder.GetChild(1)->transform().localPosition.x, 30, 1e-3);
}
