// Layout groups and size fitters place children where a designer expects them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Readable failures; internal to this file.
[[maybe_unused]] static void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace {

// Each test builds a container under a canvas, sets up a group on it and compares child rectangles
// measured from the container's top-left corner.
class LayoutTest : public UiFixture {
protected:
    // A container at the canvas centre (so its local space is canvas units around 0).
    GameObject& Container(Vector2 size) { return CreateRect("Box", CreateCanvas().gameObject(), {0, 0}, size); }
    // Runs a layout pass before measuring, because group settings and child sizes only show in the
    // rects once the layout has been applied. The results are copies, so a test that changes a
    // setting has to call this again. Rects come back in child order, which is creation order in
    // these tests.
    std::vector<Rect> ChildRects(GameObject& parent) {
        UiSystem::UpdateLayout();
        std::vector<Rect> out;
        auto* parentRect = parent.GetComponent<RectTransform>();
        for (int i = 0; i < parent.childCount(); ++i) {
            GameObject* c = parent.GetChild(i);
            // rect() is relative to the child's own pivot and localPosition places that pivot in
            // the parent's space, so both are needed to find an edge.
            Rect r = c->GetComponent<RectTransform>()->rect();
            Vector2 at = c->transform().localPosition.ToVector2();
            // Relative to the parent's top-left corner, y down: the way layouts are specified.
            Rect pr = parentRect->rect();
            // With centred pivots, a 400x100 parent has xMin -200 and yMax 50. A 100x40 child at
            // (-140, 25) then gives x = -140 - 50 + 200 = 10 and y = 50 - (25 + 20) = 5.
            out.push_back({at.x + r.x - pr.xMin(), pr.yMax() - (at.y + r.yMax()), r.width, r.height});
        }
        return out;
    }
};

TEST_F(LayoutTest, AHorizontalGroupPlacesFixedSizeChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    // Across, the children need 100 + 10 + 50 = 160 of the 380 inside the padding, leaving 220:
    // centring moves both by 110, right alignment by 220. Down, each child is aligned alone in the
    // 90 inside the padding: A has 50 to spare and lands at 5, 30 or 55, B has 70 and lands at 5,
    // 40 or 75.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {{10, 5, 100, 40}, {120, 5, 50, 20}}},
        // 180 of 400 used: the rest goes before the children by the alignment.
        {TextAnchor::MiddleCenter, {{10 + 110, 30, 100, 40}, {120 + 110, 40, 50, 20}}},
        {TextAnchor::LowerRight, {{10 + 220, 55, 100, 40}, {120 + 220, 75, 50, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        GameObject& box = Container({400, 100});
        auto& group = box.AddComponent<HorizontalLayoutGroup>();
        group.padding = {10, 10, 5, 5};
        group.spacing = 10;
        group.childAlignment = c.alignment;
        // With control and expansion both off, children keep the sizes they were created with and
        // the spare width stays free for the alignment to place.
        group.childControlWidth = group.childControlHeight = false;
        group.childForceExpandWidth = group.childForceExpandHeight = false;
        CreateRect("A", box, {0, 0}, {100, 40});
        CreateRect("B", box, {0, 0}, {50, 20});
        EXPECT_EQ(ChildRects(box), c.expected);
        // The parent is the canvas Container() made for this case; removing it keeps finished
        // cases out of the next layout pass.
        DestroyImmediate(box.parent());
    }
}

// Widths come from the group alone: the elements set only heights, and the forced expansion
// stretches each child from 10 to the full 200. Heights start at the preferred values, and the
// surplus goes to the one child with a flexible weight. The tops then follow as 0, 50 + 10 = 60
// and 60 + 190 + 10 = 260, and the last child ends exactly at 300.
TEST_F(LayoutTest, AVerticalGroupSizesChildrenBetweenPreferredAndFlexible) {
    GameObject& box = Container({200, 300});
    auto& group = box.AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    auto element = [&](const char* name, float preferred, float flexible) {
        GameObject& o = CreateRect(name, box, {0, 0}, {10, 10});
        auto& e = o.AddComponent<LayoutElement>();
        e.preferredHeight = preferred;
        e.flexibleHeight = flexible;
    };
    element("Title", 50, 0);
    element("Body", 100, 1);  // takes the surplus: 300 - 50 - 40 - 2 * 10 = 190
    element("Footer", 40, 0);
    EXPECT_EQ(ChildRects(box), (std::vector<Rect>{{0, 0, 200, 50}, {0, 60, 200, 190}, {0, 260, 200, 40}}));
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCornerWithAFixedColumnCount) {
    GameObject& box = Container({400, 400});
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // The 1x1 size is deliberately unlike the cell size, so a rect of 100x50 can only come from
    // the grid.
    for (int i = 0; i < 5; ++i) CreateRect("Cell" + std::to_string(i), box, {0, 0}, {1, 1});
    // Columns step by 100 + 10 = 110 and rows by 50 + 20 = 70. Cell 4 is in column 4 % 3 = 1 and
    // row 4 / 3 = 1, hence (110, 70).
    EXPECT_EQ(ChildRects(box), (std::vector<Rect>{{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50},
                                                  {0, 70, 100, 50}, {110, 70, 100, 50}}));

    // Only the order within a row flips. The three columns still occupy the left 320 units of the
    // 400, so the first cell sits at 320 - 100 = 220 and not at 300.
    grid.startCorner = GridLayoutGroup::Corner::UpperRight;
    auto mirrored = ChildRects(box);
    EXPECT_EQ(mirrored[0], Rect(220, 0, 100, 50));
    EXPECT_EQ(mirrored[3], Rect(220, 70, 100, 50));
}

TEST_F(LayoutTest, AFitterGrowsAListToItsRowsAndWrappedTextSetsARowsHeight) {
    GameObject& box = Container({300, 100});
    auto& rect = *box.GetComponent<RectTransform>();
    // A pivot on the top edge lets the box grow downwards while its top stays put.
    rect.SetPivot({0.5f, 1});
    auto& group = box.AddComponent<VerticalLayoutGroup>();
    group.childControlHeight = true;
    group.childForceExpandHeight = false;
    group.spacing = 4;
    // The fitter takes the box's height from the group's preferred height, replacing the initial
    // 100.
    box.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = CreateRect("Row" + std::to_string(i), box, {0, 0}, {300, 10});
        auto& t = row.AddComponent<Text>();
        t.fontSize = 20;
        t.text = "Row";
        texts.push_back(&t);
    }
    texts[1]->text = "A row with enough words in it to wrap onto a second line at this width";
    auto rows = ChildRects(box);
    float single = texts[0]->preferredHeight();
    // Stops here if the text was not measured, since the comparisons below are all relative to
    // this height.
    ASSERT_GT(single, 15);
    EXPECT_FLOAT_EQ(rows[0].height, single);
    EXPECT_GT(rows[1].height, 1.8f * single);  // wrapped
    EXPECT_FLOAT_EQ(rows[2].y, rows[1].y + rows[1].height + 4);
    // No padding is set, so the box ends where the last row does: the three row heights plus two
    // gaps of 4.
    EXPECT_FLOAT_EQ(rect.rect().height, rows[2].y + rows[2].height);
}

}  // namespace
}  // namespace engine
