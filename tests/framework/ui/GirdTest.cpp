/*
 * Checks a grid of cell positions, looked up by column and row or by a running index, and random
 * draws that must not repeat a cell.
 */
#include "framework/ui/Gird.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

// Orders by x and then y, so equal cells become neighbours, which adjacent_find needs; z is the
// same for each cell.
bool Less(engine::Vector3 a, engine::Vector3 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

}  // namespace

TEST(Gird, LooksUpCellsByColumnRowAndIndex) {
    Gird grid(3, 2, 10, 20, {5, 7, 3});
    EXPECT_EQ(grid.Count(), 6);
    EXPECT_EQ(grid.GetPos(0, 0), engine::Vector3(5, 7, 1));  // z is always 1
    EXPECT_EQ(grid.GetPos(2, 1), engine::Vector3(25, 27, 1));
    EXPECT_EQ(grid.GetPos(3, 0), engine::Vector3());
    EXPECT_EQ(grid.GetPos(-1, 0), engine::Vector3());
    EXPECT_EQ(grid.GetPosByIndex(0), grid.GetPos(0, 0));
    // The index runs through the rows of one column before the next: with two rows, 3 = 1 x 2 + 1.
    EXPECT_EQ(grid.GetPosByIndex(3), grid.GetPos(1, 1));
    EXPECT_EQ(grid.GetPosByIndex(6), engine::Vector3());
}

TEST(Gird, DrawsDistinctCells) {
    engine::Random::InitState(7);
    Gird grid(4, 5, 1, 1, {});
    // Drawing all 20 cells without a repeat means that each was drawn exactly once.
    std::vector<engine::Vector3> all = grid.GetRandPos(20);
    ASSERT_EQ(all.size(), 20u);
    std::sort(all.begin(), all.end(), Less);
    EXPECT_TRUE(std::adjacent_find(all.begin(), all.end()) == all.end());
    EXPECT_EQ(grid.GetRandPos(3).size(), 3u);
    EXPECT_TRUE(grid.GetRandPos(0).empty());
    // Asking for more cells than there are gives an empty result, not a partial one.
    EXPECT_TRUE(grid.GetRandPos(21).empty());
}
