/*
 * Checks the gift rules of a five-by-five bingo card by calling them directly, with no scene or
 * frames. A grid holds two flags per cell, daubed and gift, at index column * 5 + row, with row 0
 * at the bottom. MoveDownGifts changes the grid it is given, so CheckGetBingo, called after it,
 * reports the gifts that have settled in the bottom row. Rules that draw at random run from fixed
 * seeds, so a failing seed can be repeated.
 */
#include "rooms/GiftRules.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Random.h"
#include "framework/CommonTools.h"

namespace {

using Grid = GiftRules::Grid;

// A grid from column strings read bottom to top: 'x' daubed, 'g' a daubed cell with a gift, '.' undaubed.
Grid Parse(const std::array<const char*, 5>& columns) {
    Grid grid;
    for (std::int32_t h = 0; h < 5; ++h)
        for (std::int32_t v = 0; v < 5; ++v) {
            const char c = columns[static_cast<std::size_t>(h)][v];
            const auto i = static_cast<std::size_t>(GiftRules::Index(h, v));
            // A gift cell is daubed as well: "xxxxg" in column 0 sets selected for cells 0 to 4
            // but gift for cell 4 alone.
            grid.selected[i] = c != '.';
            grid.gift[i] = c == 'g';
        }
    return grid;
}

}  // namespace

// A move names only where a gift started and where it came to rest, not the cells between. The
// lists are compared in order, so the lower column's move must come first.
TEST(GiftRules, GiftsFallThroughTheDaubedCellsBelowThem) {
    struct Case {
        const char* name;
        std::array<const char*, 5> before;
        std::vector<std::pair<std::int32_t, std::int32_t>> moves;  // (from, to)
        std::vector<std::int32_t> bottomGifts;
    };
    // Traced for "x.xxg": cells 3 and 2 are daubed and cell 1 is not, so the gift goes from 4 to 2
    // and no gift is reported at the bottom.
    const Case cases[] = {
        {"an undaubed cell right below keeps it on top",
         {".xx.g", ".....", ".....", ".....", "....."},
         {},
         {}},
        {"a column daubed to the bottom drops it at once",
         {"xxxxg", ".....", ".....", ".....", "....."},
         {{4, 0}},
         {0}},
        {"it stops above the first undaubed cell",
         {"x.xxg", ".....", ".....", ".....", "....."},
         {{4, 2}},
         {}},
        {"two columns fall in one walk",
         {"xxxxg", ".....", "xxxxg", ".....", "....."},
         {{4, 0}, {14, 10}},
         {0, 10}},
        {"a gift already at the bottom stays", {"gxxxx", ".....", ".....", ".....", "....."}, {}, {0}},
        {"the centre column falls through the free centre",
         {".....", ".....", "xxxxg", ".....", "....."},
         {{14, 10}},
         {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid = Parse(c.before);
        std::vector<std::pair<std::int32_t, std::int32_t>> moves;
        for (const GiftRules::Move& m : GiftRules::MoveDownGifts(grid)) moves.emplace_back(m.from, m.to);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(GiftRules::CheckGetBingo(grid), c.bottomGifts);
        EXPECT_TRUE(GiftRules::MoveDownGifts(grid).empty());  // settled: nothing moves twice
    }
}

// A daubed cell further down does not help while the cell directly below the gift is undaubed:
// cell 2 is daubed from the start, yet the gift stays at 4 until cell 3 is daubed too.
TEST(GiftRules, AGiftWaitsForTheCellBelowAndFallsWhenItIsDaubed) {
    Grid grid = Parse({"..x.g", ".....", ".....", ".....", "....."});
    EXPECT_TRUE(GiftRules::MoveDownGifts(grid).empty());
    grid.selected[3] = true;  // the cell under the gift
    auto moves = GiftRules::MoveDownGifts(grid);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].to, 2);  // through 3 and 2, stopped by the undaubed 1
}

// The first argument is the row and the second the number of gifts the card already has, so the
// counts 0 to 2 allow another one and 3 does not.
TEST(GiftRules, OnlyTheTopRowMakesGiftsAndAtMostThree) {
    EXPECT_TRUE(GiftRules::CanCreateGift(4, 0));
    EXPECT_TRUE(GiftRules::CanCreateGift(4, 2));
    EXPECT_FALSE(GiftRules::CanCreateGift(4, 3));  // a fourth top-row daub makes no gift
    EXPECT_FALSE(GiftRules::CanCreateGift(3, 0));
    EXPECT_FALSE(GiftRules::CanCreateGift(0, 0));
}

TEST(GiftRules, ACardPlannedToLoseBlocksFourColumnsInFourRowsAndNeverRowTwo) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        const std::vector<std::int32_t> lose = GiftRules::KeyCells(0);
        ASSERT_EQ(lose.size(), 4u) << seed;
        std::set<std::int32_t> rows, columns;
        for (std::int32_t cell : lose) {
            rows.insert(GiftRules::Row(cell));
            columns.insert(GiftRules::Column(cell));
        }
        // Four cells covering four different rows means exactly one blocked cell in each of them;
        // the column check below does the same for columns, leaving one column without a block.
        EXPECT_EQ(rows, (std::set<std::int32_t>{0, 1, 3, 4})) << seed;
        EXPECT_EQ(columns.size(), 4u) << seed;

        const std::vector<std::int32_t> win = GiftRules::KeyCells(2);
        // Ten cells in two columns fill both from top to bottom as long as no cell repeats, which
        // gives two gifts a clear way down.
        ASSERT_EQ(win.size(), 10u) << seed;
        std::set<std::int32_t> winColumns;
        for (std::int32_t cell : win) winColumns.insert(GiftRules::Column(cell));
        EXPECT_EQ(winColumns.size(), 2u) << seed;
    }
}

// Each blocked column either has its top cell undaubed, so no gift starts there, or stops its gift
// above the block. Only the one unblocked column can bring a gift to the bottom, hence fewer than
// two.
TEST(GiftRules, ACardPlannedToLoseCannotCarryTwoGiftsDownByCalledBalls) {
    // Every cell but the four never-called ones daubed, gifts made on every top-row daub (three at most).
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        Grid grid;
        for (std::int32_t cell : GiftRules::KeyCells(0)) grid.selected[static_cast<std::size_t>(cell)] = true;
        for (auto& s : grid.selected) s = !s;  // the blocked cells are the undaubed ones now
        std::int32_t gifts = 0;
        for (std::int32_t h = 0; h < 5; ++h) {
            const auto top = static_cast<std::size_t>(GiftRules::Index(h, 4));
            // The block in row 4 leaves four daubed top cells, so the limit matters here: going
            // from the left, the first three get a gift and the fourth gets none.
            if (grid.selected[top] && GiftRules::CanCreateGift(4, gifts)) {
                grid.gift[top] = true;
                ++gifts;
            }
        }
        GiftRules::MoveDownGifts(grid);
        EXPECT_LT(GiftRules::CheckGetBingo(grid).size(), 2u) << seed;
    }
}

TEST(GiftRules, TheRocketTakesTheFirstTwoGiftsOrMakesTheMissingOnesOnUndaubedTopCells) {
    // The gifts lie in cells 0, 9 and 14. The two lowest indices are taken, even though 0 is
    // already at the bottom, and the candidate list is not needed.
    Grid three = Parse({"g....", "..x.g", "....g", ".....", "....."});
    auto pick = GiftRules::PickRocketCells(three, {9, 19, 24});
    EXPECT_EQ(pick.giftCells, (std::vector<std::int32_t>{0, 9}));
    EXPECT_TRUE(pick.newGiftCells.empty());

    // Candidates are tried in the order given: 4 is daubed, 9 is taken, 24 is daubed, 14 is taken,
    // and 19 is left over because two are enough.
    Grid none = Parse({"....x", ".....", ".....", ".....", "....x"});
    pick = GiftRules::PickRocketCells(none, {4, 9, 24, 14, 19});
    EXPECT_TRUE(pick.giftCells.empty());
    EXPECT_EQ(pick.newGiftCells, (std::vector<std::int32_t>{9, 14}));  // 4 and 24 are daubed

    // One gift exists at 14, so only one more is made, on candidate 19.
    Grid one = Parse({".....", ".....", "xxxxg", ".....", "....."});
    pick = GiftRules::PickRocketCells(one, {19});
    EXPECT_EQ(pick.giftCells, (std::vector<std::int32_t>{14}));
    EXPECT_EQ(pick.newGiftCells, (std::vector<std::int32_t>{19}));
}

TEST(GiftRules, PaysRateTimesTheBaseAmountRoundedHalfToEven) {
    struct Case {
        std::int32_t amount;
        float rate;
        std::int32_t paid;
    };
    const Case cases[] = {{200, 1.0f, 200},    {200, 0.1f, 20},     {400, 1.5f, 600},
                          {300, 0.5f, 150},    {200, 0.5025f, 100},  // 100.5 goes down to the even 100
                          {200, 0.5075f, 102},                       // 101.5 goes up to the even 102
                          {300, 0.333f, 100},  {200, 0.1234f, 25}};
    for (const Case& c : cases)
        EXPECT_EQ(GiftRules::Payout(c.amount, c.rate), c.paid) << c.amount << " x " << c.rate;
    // Were these products not exact halves, the two cases would pass under ordinary rounding as
    // well and prove nothing about ties.
    EXPECT_EQ(0.5025f * 200.0f, 100.5f);  // the half-even cases above are exact halves in single precision
    EXPECT_EQ(0.5075f * 200.0f, 101.5f);
    EXPECT_EQ(GiftRules::RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(GiftRules::RoundHalfToEven(3.5f), 4);
    EXPECT_EQ(GiftRules::RoundHalfToEven(3.49f), 3);
}

// Drawn as the room draws (weighted by the rows' chances, then a rate), the table pays coin amounts around its
// rows' bases in about 6:3:1, and a row drawn and paid many times still pays from the same base: what a caller
// does with its copy never reaches the next table.
TEST(GiftRules, TheRewardTableDrawsItsRowsByWeightAndPaysFromUnchangedBases) {
    constexpr int draws = 3000;
    std::array<int, 3> drawn{};
    const std::vector<GiftCollection> base = GiftRules::RewardTable();
    for (std::uint32_t seed = 1; seed <= draws; ++seed) {
        engine::Random::InitState(seed);
        std::vector<GiftCollection> table = GiftRules::RewardTable();
        std::vector<float> weights;
        for (const GiftCollection& row : table) weights.push_back(row.problit);
        const int index = CommonTools::RandomGetIndexByProbability(weights);
        // Both bounds are asserted before the index is used on the arrays below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++drawn[static_cast<std::size_t>(index)];
        // A reference into this pass's table, so the new count is written into the copy that the
        // final loop shows to be separate from later tables.
        OpenBoxDataItem& item = table[static_cast<std::size_t>(index)].items.at(0);
        EXPECT_EQ(item.type, "Coin");
        const std::int32_t amount = base[static_cast<std::size_t>(index)].items[0].count;
        item.count = GiftRules::Payout(item.count, engine::Random::Range(GiftRules::RateMin, GiftRules::RateMax));
        // The limits go through the same rounding as the payment, so a rate close to either end
        // may land exactly on the limit.
        EXPECT_GE(item.count, GiftRules::Payout(amount, GiftRules::RateMin));
        EXPECT_LE(item.count, GiftRules::Payout(amount, GiftRules::RateMax));
    }
    // The tolerances are wide enough for chance but not for a wrong weight: of 3000 draws, row 0
    // may take about 1680 to 1920 and row 2 about 210 to 390.
    EXPECT_NEAR(drawn[0] / double(draws), 0.6, 0.04);
    EXPECT_NEAR(drawn[1] / double(draws), 0.3, 0.04);
    EXPECT_NEAR(drawn[2] / double(draws), 0.1, 0.03);
    const std::vector<GiftCollection> after = GiftRules::RewardTable();
    for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(after[i].items[0].count, base[i].items[0].count);
}
