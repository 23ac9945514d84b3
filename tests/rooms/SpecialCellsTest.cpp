/*
 * Checks the random layout of the themed rooms' special cells: gold amounts, house materials,
 * their placing on a card and the relic slot a diamond goes to. Since the results are random, the
 * tests run over many fixed seeds and check rules that must hold for each, rather than one
 * expected outcome. The values drawn for a card are the input of its plan, which gives each of
 * them a cell and a state.
 */
#include "rooms/SpecialCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "engine/core/Random.h"
#include "shared/RandomHelper.h"

using ClientServerLib::RandomHelper;

// With at most 5 in a cell, fewer than six cells could not reach 30, and with at least 1 in each,
// more than thirty would pass it. The cell range has to stay inside those limits.
TEST(SpecialCells, GoldAmountsAreOneToFiveAndAddUpToThirtyOverManySeeds) {
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        RandomHelper::Seed(seed);
        for (std::int32_t n = SpecialCells::GoldCellsMin; n <= SpecialCells::GoldCellsMax; ++n) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " cells " << n);
            const std::vector<std::int32_t> amounts = SpecialCells::GoldAmounts(n);
            ASSERT_EQ(static_cast<std::int32_t>(amounts.size()), n);
            EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), 0), SpecialCells::GoldTotal);
            for (std::int32_t a : amounts) {
                EXPECT_GE(a, 1);
                EXPECT_LE(a, 5);
            }
        }
    }
    // Six cells of at most 5 reach 30 in one way only, so this result does not depend on the seed.
    RandomHelper::Seed(7);
    EXPECT_EQ(SpecialCells::GoldAmounts(6), (std::vector<std::int32_t>{5, 5, 5, 5, 5, 5}));
}

TEST(SpecialCells, PigMaterialsAreExactlyThreeOfEachHouse) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        RandomHelper::Seed(seed);
        std::map<std::int32_t, int> counts;
        for (std::int32_t m : SpecialCells::PigMaterials()) ++counts[m];
        // Comparing the whole map also rules out a material number other than 1, 2 and 3.
        EXPECT_EQ(counts, (std::map<std::int32_t, int>{{1, 3}, {2, 3}, {3, 3}})) << seed;
    }
}

TEST(SpecialCells, APlanKeepsTheCentreFreeAndBarsOneOrTwoCellsOfACardPlannedToLose) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // Both generators are seeded, so a failing seed and target can be run again with the same
        // draws.
        engine::Random::InitState(seed);
        RandomHelper::Seed(seed);
        // A target of 0 is a card planned to lose; 1 and 3 are cards planned to win, which must
        // have no barred cell.
        for (std::int32_t target : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " target " << target);
            const std::vector<std::int32_t> values = SpecialCells::PigMaterials();
            const std::vector<SpecialCells::Mark> marks = SpecialCells::MakePlan(values, target);
            ASSERT_EQ(marks.size(), values.size());
            std::set<std::int32_t> cells;
            int barred = 0;
            for (std::size_t i = 0; i < marks.size(); ++i) {
                EXPECT_NE(marks[i].index, SpecialCells::CenterIndex);
                EXPECT_GE(marks[i].index, 0);
                EXPECT_LT(marks[i].index, SpecialCells::CellCount);
                // The plan chooses cells but keeps the order of the values: mark i carries value
                // i.
                EXPECT_EQ(marks[i].specilType, values[i]);
                cells.insert(marks[i].index);
                // State 3 is a barred cell and 1 an ordinary one; no other state may appear.
                if (marks[i].keyNodeState == 3) {
                    ++barred;
                } else {
                    EXPECT_EQ(marks[i].keyNodeState, 1);
                }
            }
            // A set drops duplicates, so equal sizes mean that no two marks share a cell.
            EXPECT_EQ(cells.size(), marks.size());
            if (target > 0) {
                EXPECT_EQ(barred, 0);
            } else {
                EXPECT_TRUE(barred == 1 || barred == 2) << barred;
            }
            // The barred cells come last, so a card planned to lose always misses part of its collection.
            for (std::size_t i = 1; i < marks.size(); ++i) {
                if (marks[i - 1].keyNodeState == 3) {
                    EXPECT_EQ(marks[i].keyNodeState, 3);
                }
            }
        }
    }
}

// The slot is order[nowCount], and it counts only if the relic has a child with that index. With
// three slots, count 2 gives order[2] = 3, which does not exist, while the later count 4 gives
// order[4] = 2, which does. A count outside the order, such as -1 or 5, has no slot.
TEST(SpecialCells, ARelicSlotMustExistAmongTheRelicsChildren) {
    const std::vector<std::int32_t> order{4, 0, 3, 1, 2};
    struct Case {
        // How many diamonds the relic already holds, and how many children it has to put them in.
        std::int32_t nowCount, slots;
        std::optional<std::int32_t> slot;
    };
    const Case cases[] = {{0, 5, 4},
                          {1, 5, 0},
                          {4, 5, 2},
                          {5, 5, std::nullopt},
                          {0, 3, std::nullopt},
                          {1, 3, 0},
                          {2, 3, std::nullopt},
                          {4, 3, 2},
                          {-1, 5, std::nullopt},
                          {0, 0, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(SpecialCells::RelicSlot(order, c.nowCount, c.slots), c.slot)
            << "count " << c.nowCount << " slots " << c.slots;
}
