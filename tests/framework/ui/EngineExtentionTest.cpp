/*
 * Tests the interface helpers of EngineExtention on rectangles placed under the fixture's root:
 * overlap, sliding a panel between two places, and tinting. Overlap and sliding depend on frames,
 * so those tests step or advance before they compare, while tinting shows at once.
 */
#include "framework/ui/EngineExtention.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "UiKitFixture.h"

namespace {

class EngineExtentionTest : public UiKitFixture {};

}  // namespace

TEST_F(EngineExtentionTest, RectanglesThatShareAnEdgeOverlapAndAnyGapSeparates) {
    auto& a = CreateRect("A", *uiRoot, {0, 0}, {100, 50});
    auto& b = CreateRect("B", *uiRoot, {100, 0}, {100, 50});
    Step(1);
    auto* ra = a.GetComponent<engine::RectTransform>();
    auto* rb = b.GetComponent<engine::RectTransform>();
    EXPECT_TRUE(EngineExtention::IsIntersect(ra, rb));
    // A gap of half a unit is already enough to separate the two.
    rb->SetAnchoredPosition({100.5f, 0});
    Step(1);
    EXPECT_FALSE(EngineExtention::IsIntersect(ra, rb));
    // Turned about its centre, a box of 100 by 50 reaches (50 + 25) × 0.707, about 53, to each
    // side instead of 50, which closes the gap of 0.5.
    b.transform().localRotation = 45;  // a turned corner reaches back in
    Step(1);
    EXPECT_TRUE(EngineExtention::IsIntersect(ra, rb));
    EXPECT_FALSE(EngineExtention::IsIntersect(ra, nullptr));
}

TEST_F(EngineExtentionTest, ShowAndHideMoveBetweenTheRecordedPlaces) {
    auto& panel = CreateRect("Winners", *uiRoot, {0, 0}, {200, 300});
    // The first place is where the panel stands when shown, the second where it goes when hidden.
    EngineExtention::RecoderShowHiddenPos(&panel, {300, 200, 0}, {900, 200, 0});
    int calls = 0;
    EngineExtention::SwapHiddenAndShowByPos(&panel, false, 0.5f, [&] { ++calls; });  // never shown: nothing
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(EngineExtention::IsAnimation(&panel));
    // Starts inactive, to prove that showing also switches the panel on.
    panel.SetActive(false);
    EngineExtention::SwapHiddenAndShowByPos(&panel, true, 0.5f, [&] { ++calls; });
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(EngineExtention::IsAnimation(&panel));
    EngineExtention::SwapHiddenAndShowByPos(&panel, true, 0.5f, [&] { ++calls; });  // already showing
    Advance(0.6);
    // The repeated request is dropped along with its callback, so only the first one reports its
    // end.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(panel.transform().position().x, 300, 1e-3);
    EXPECT_FALSE(EngineExtention::IsAnimation(&panel));
    EngineExtention::SwapHiddenAndShowByPos(&panel, false);
    Advance(0.6);
    // The panel is switched off once the slide out has ended.
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(EngineExtentionTest, SetUIColorTintsActiveGraphicsBelow) {
    auto& root = CreateRect("Root", *uiRoot, {0, 0}, {10, 10});
    auto& shown = CreateRect("Shown", root, {0, 0}, {10, 10});
    auto& hidden = CreateRect("Hidden", root, {0, 0}, {10, 10});
    auto& image = root.AddComponent<engine::Image>();
    auto& text = shown.AddComponent<engine::Text>();
    auto& off = hidden.AddComponent<engine::Image>();
    hidden.SetActive(false);
    EngineExtention::SetUIColor(&root, engine::Color::Red());
    EXPECT_EQ(image.color, engine::Color::Red());
    EXPECT_EQ(text.color, engine::Color::Red());
    // An inactive object is passed over, so its image keeps the white it started with.
    EXPECT_EQ(off.color, engine::Color::White());
}
