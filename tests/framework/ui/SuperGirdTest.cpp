#include "framework/ui/SuperGird.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "UiKitFixture.h"

namespace {

struct Cell : GirdNode {
    int daubs = 0;
};
struct CardGrid : SuperGird<Cell> {};

class SuperGirdTest : public UiKitFixture {
protected:
    SuperGirdTest() {
        camera = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        grid = &engine::GameObject::Create("Card").AddComponent<CardGrid>();
        grid->InitGird(5, 5, 1, 1, {-2, -2, 0});
        grid->onGirdClick = [this](int h, int v) { taps.emplace_back(h, v); };
    }
    engine::Vector2 ScreenOf(float x, float y) {
        engine::Vector3 p = camera->WorldToScreenPoint({x, y, 0});
        return {p.x, p.y};
    }

    engine::Camera* camera = nullptr;
    CardGrid* grid = nullptr;
    std::vector<std::pair<int, int>> taps;
};

}  // namespace

TEST_F(SuperGirdTest, BuildsNodesOnTheLattice) {
    ASSERT_NE((*grid)(2, 3), nullptr);
    EXPECT_EQ((*grid)(2, 3)->pos, engine::Vector3(0, 1, 1));
    EXPECT_EQ((*grid)(2, 3)->hori, 2);
    EXPECT_EQ((*grid)(5, 0), nullptr);
    grid->ReInitGirdPos({0, 0, 7});
    EXPECT_EQ((*grid)(2, 3)->pos, engine::Vector3(2, 3, 1));
}

TEST_F(SuperGirdTest, AShortTapNearAPointReportsIt) {
    TapPoint(ScreenOf(0.2f, 1.25f));  // 0.2 right of and 0.25 above point (2, 3)
    TapPoint(ScreenOf(0.8f, 1.0f));   // nearer (3, 3)
    TapPoint(ScreenOf(0.5f, 0.5f));   // the middle of a cell: nothing
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 3}, {3, 3}}));
}

TEST_F(SuperGirdTest, APressThatMovesTooFarIsNoTap) {
    engine::Vector2 at = ScreenOf(0, 0);
    Drag(at, at + engine::Vector2(12, 0), 2);  // 12 pixels on a 1280-pixel screen: limit 12, so no tap
    EXPECT_TRUE(taps.empty());
}

TEST_F(SuperGirdTest, DrawsOneSegmentPerNeighbourPair) {
    grid->DrawGrid(engine::Color::Blue());
    EXPECT_EQ(engine::Lines::Count(), 2 * 5 * 4);
}

TEST_F(SuperGirdTest, APressAndReleaseWithinOneFrameIsATap) {
    // A touchpad tap, or a quick click on a slow frame, arrives as both halves before the frame runs.
    const engine::Vector2 at = ScreenOf(0, 0);
    engine::Input::FeedMouseButton(0, true, at);
    engine::Input::FeedMouseButton(0, false, at);
    Step(1);
    TapPoint(ScreenOf(1, 1));  // and the next tap is not taken for that one's release
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}}));
}

TEST_F(SuperGirdTest, ADoubleTapOnACoverThatClosesKeepsItsSecondTapOffTheLattice) {
    // A pop-up over the card that goes on its first click, as a panel's close button.
    engine::Canvas& canvas = CreateCanvas();
    engine::GameObject& cover = CreateRect("Cover", canvas.gameObject(), {0, 0}, {1280, 720});
    cover.AddComponent<engine::Image>();
    cover.AddComponent<engine::Button>().onClick.AddListener([&cover] { engine::Destroy(&cover); });
    Step(1);
    const engine::Vector2 at = ScreenOf(0, 0);

    // Both clicks within one 100 ms frame: the second, kept for the next frame, was made on the cover too.
    PressAt(at);
    ReleaseAt(at);
    PressAt(at);
    ReleaseAt(at);
    SlowFrame(0.1);
    Step(2);
    EXPECT_TRUE(taps.empty());
    ASSERT_EQ(engine::GameObject::Find("Canvas/Cover"), nullptr);
    TapPoint(at);
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(SuperGirdTest, APressOnAPanelOverTheCardIsThePanels) {
    engine::Canvas& canvas = CreateCanvas();
    engine::GameObject& panel = CreateRect("Panel", canvas.gameObject(), {0, 0}, {400, 400});
    panel.AddComponent<engine::Image>();
    Step(1);
    const engine::Vector2 at = ScreenOf(0, 0);
    TapPoint(at);
    QuickTapPoint(at);
    EXPECT_TRUE(taps.empty());
    panel.SetActive(false);
    Step(1);
    TapPoint(at);
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 2}}));
}
