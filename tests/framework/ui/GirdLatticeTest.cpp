/*
 * Checks how a tap position becomes the column and row of a lattice point, or nothing when it is
 * too far from one. A tap has to be within the miss distance on both axes, and the cases are
 * written as offsets in cells so the edges of that distance are easy to read.
 */
#include "framework/ui/GirdLattice.h"

#include <gtest/gtest.h>

namespace {

// Five columns and five rows 100 units apart from (-200, -200), miss 30 (0.3 of a cell) as InitGird sets it.
GirdLattice Card() { return {-200, -200, 100, 100, 5, 5, 30, 30}; }

struct Tap {
    const char* what;
    float cellsRight;  // offset from lattice point (2, 3), in cells
    float cellsUp;
    std::optional<std::pair<int, int>> expected;
};

}  // namespace

TEST(GirdLattice, MapsTapsNearAPointToThatPoint) {
    using P = std::pair<int, int>;
    const Tap taps[] = {
        {"on the point", 0, 0, P{2, 3}},
        {"0.2 right, 0.25 up", 0.2f, 0.25f, P{2, 3}},
        {"0.8 right, level", 0.8f, 0, P{3, 3}},
        {"0.25 left, 0.2 down", -0.25f, -0.2f, P{2, 3}},
        {"exactly on the miss edge", 0.3f, 0, P{2, 3}},
        {"middle of a cell", 0.5f, 0.5f, std::nullopt},
        {"near on x only", 0.1f, 0.5f, std::nullopt},
        {"0.35 right", 0.35f, 0, std::nullopt},
        {"beyond the first column", -2.35f, 0, std::nullopt},
        {"just inside the first column's miss", -2.25f, 0, P{0, 3}},
        {"beyond the last row", 0, 1.35f, std::nullopt},
        {"inside the last row's miss", 0, 1.25f, P{2, 4}},
    };
    GirdLattice lattice = Card();
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.what);
        // Point (2, 3) lies at (0, 100). A tap 0.8 cells to the right is at x = 80, only 20 from
        // column 3 at x = 100, so that column is hit.
        float x = -200 + 100 * (2 + tap.cellsRight);
        float y = -200 + 100 * (3 + tap.cellsUp);
        EXPECT_EQ(lattice.Hit(x, y), tap.expected);
    }
}

TEST(GirdLattice, AnUnbuiltLatticeHitsNothing) {
    EXPECT_EQ(GirdLattice{}.Hit(0, 0), std::nullopt);
    GirdLattice zeroWidth = Card();
    zeroWidth.width = 0;
    // The tap is exactly on the first point, so the zero width is what makes it miss, not the
    // distance.
    EXPECT_EQ(zeroWidth.Hit(-200, -200), std::nullopt);
}
