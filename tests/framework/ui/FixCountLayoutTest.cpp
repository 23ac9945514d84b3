/*
 * Checks the arithmetic of a recycled list without creating game objects: how many children cover
 * a window, where each slot's centre lies on the scroll axis, and which end has a gap once the
 * children have moved. The two builders give one layout for each scroll direction, and the
 * expected numbers follow from their sizes.
 */
#include "framework/ui/FixCountLayout.h"

#include <gtest/gtest.h>

namespace {

// A vertical window 500 high centred on y = 0 with 100-high children: top 250, bottom -250.
FixCountLayout Vertical() {
    FixCountLayout layout;
    layout.aspect = FixCountScorllAspect::vertical;
    layout.activeWidth = 300;
    layout.activeHeight = 500;
    layout.childWidth = 300;
    layout.childHeight = 100;
    return layout;
}

FixCountLayout Horizontal() {
    FixCountLayout layout;
    layout.aspect = FixCountScorllAspect::horizontal;
    layout.activeWidth = 450;
    layout.activeHeight = 80;
    layout.childWidth = 100;
    layout.childHeight = 80;
    return layout;
}

}  // namespace

TEST(FixCountLayout, CoversTheWindowWithOneChildMore) {
    FixCountLayout vertical = Vertical();
    ASSERT_EQ(vertical.ChildCount(), 6);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(vertical.SlotAxis(k), vertical.Top() - 50 - 100 * k);
    }
    FixCountLayout horizontal = Horizontal();
    EXPECT_EQ(horizontal.ChildCount(), 6);  // ceil(4.5) + 1
    EXPECT_FLOAT_EQ(horizontal.SlotAxis(0), -225 + 50);

    // A child height of zero gives a count of 0, since the window cannot be divided by it.
    FixCountLayout broken = Vertical();
    broken.childHeight = 0;
    EXPECT_EQ(broken.ChildCount(), 0);
}

TEST(FixCountLayout, RecyclesOnlyWhenAnEndLeavesAGap) {
    FixCountLayout v = Vertical();
    float first = v.SlotAxis(0);
    float last = v.SlotAxis(5);
    struct Case {
        const char* what;
        float shift;
        std::optional<bool> expected;
    };
    // At rest the last child's lower edge is at -350. Shifted by 99 it is at -251, still past the
    // bottom at -250; by 101 it is at -249 and leaves a gap there. Shifted by -1, the first
    // child's upper edge drops to 249, below the top at 250.
    const Case cases[] = {
        {"at rest", 0, std::nullopt},
        {"up by less than the spare child", 99, std::nullopt},
        {"up by a little more than one child", 101, true},
        {"down past the start", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(v.Recycle(first + c.shift, last + c.shift), c.expected);
    }

    FixCountLayout h = Horizontal();
    EXPECT_EQ(h.Recycle(h.SlotAxis(0) + 1, h.SlotAxis(5) + 1), false);  // moved right: gap at the left
    EXPECT_EQ(h.Recycle(h.SlotAxis(0) - 151, h.SlotAxis(5) - 151), true);
}
