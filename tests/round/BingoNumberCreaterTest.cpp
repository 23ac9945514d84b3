/*
 * Runs the number generation for bingo cards and ball lists over many random seeds and checks the
 * rules that must hold whatever the seed. The usual path is to seed RandomHelper, draw a ball
 * list, mark cells in a 25-entry state vector, build a card from both and then see which cells the
 * balls can daub. One column-major index serves states, card numbers and key sets alike.
 * RandomHelper is shared static state, so the order of seeding and drawing matters. The remaining
 * tests use fixed inputs or a fixed random source and compare exact results.
 */
#include "round/BingoNumberCreater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "RoundFixture.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoPanelNumberCreater.h"
#include "round/BingoShape.h"
#include "shared/RandomHelper.h"

using ClientServerLib::RandomHelper;

namespace {

using Cell = std::pair<int, int>;  // (h, v)

// The 13 winning patterns a card counts, in their order (cells as (h, v)).
std::vector<std::vector<Cell>> WinningPatterns() {
    // Three special patterns come first: the corners without the centre, then the two diagonals.
    // The loop below adds column i and row i in turn, so index 3 is column 0, index 4 is row 0 and
    // index 5 is column 1.
    std::vector<std::vector<Cell>> patterns{{{0, 0}, {0, 4}, {4, 0}, {4, 4}},
                                            {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}},
                                            {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}};
    for (int i = 0; i < 5; ++i) {
        std::vector<Cell> column, row;
        for (int j = 0; j < 5; ++j) {
            column.emplace_back(i, j);
            row.emplace_back(j, i);
        }
        patterns.push_back(column);
        patterns.push_back(row);
    }
    return patterns;
}

// Column-major: (2, 2) gives 2 + 5 * 2 = 12, the centre, and (4, 0) gives 20. States, card numbers
// and keys have to agree on this order, or marks land on the wrong cells.
int Index(Cell cell) {
    return cell.second + 5 * cell.first;
}

// Subtracting 1 keeps 15 in column 0 and puts 16 in column 1; 75 gives 74 / 15 = 4. Valid for 1 to
// 75 only: 0 also gives 0, because integer division truncates toward zero.
int ColumnOf(int number) {
    return (number - 1) / 15;
}

class NumberTest : public roundtest::RoundFixture {};

// 25 distinct numbers, column h holding only 15h+1 to 15h+15, in column-major order.
void ExpectCardNumbers(const std::vector<std::int32_t>& numbers) {
    // The size is asserted because the loop indexes up to 24. A failed ASSERT leaves just this
    // helper, and the calling test goes on.
    ASSERT_EQ(numbers.size(), 25u);
    EXPECT_EQ(std::set<std::int32_t>(numbers.begin(), numbers.end()).size(), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(ColumnOf(numbers[static_cast<std::size_t>(i)]), i / 5) << "index " << i;
}

}  // namespace

// The upper bound is exclusive, so 1 to 16 offers 15 numbers and a request for 20 is capped at
// those 15. The result is sorted first because its order is not part of the check. A request for 0
// gives an empty list.
TEST_F(NumberTest, TheUniqueDrawGivesTheWholeRangeWhenAskedForMore) {
    std::vector<std::int32_t> numbers = PlayerDataMannager::CreateNumbersForRange(1, 16, 20, true);
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::int32_t> all;
    for (int n = 1; n <= 15; ++n) all.push_back(n);
    EXPECT_EQ(numbers, all);
    EXPECT_TRUE(PlayerDataMannager::CreateNumbersForRange(1, 16, 0, true).empty());
}

TEST_F(NumberTest, BallListsHoldTheirShareOfEveryColumnInShuffledOrder) {
    // The second value is what remains after five balls for each of the five columns: 29 - 25 = 4
    // and 27 - 25 = 2.
    for (auto [count, extra] : {std::pair{29, 4}, std::pair{27, 2}}) {
        std::set<int> firstColumns;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE("count " + std::to_string(count) + " seed " + std::to_string(seed));
            RandomHelper::Seed(seed);
            const std::vector<std::int32_t> balls = BingoNumberCreater::CreateSystemCallNumber(count);
            ASSERT_EQ(static_cast<int>(balls.size()), count);
            EXPECT_EQ(std::set<std::int32_t>(balls.begin(), balls.end()).size(), balls.size());
            int beyondFive = 0;
            for (int c = 0; c < 5; ++c) {
                const int inColumn =
                    static_cast<int>(std::count_if(balls.begin(), balls.end(), [c](std::int32_t n) {
                        // The range check is needed beside ColumnOf, which would count a stray 0
                        // as column 0.
                        return n >= 1 && n <= 75 && ColumnOf(n) == c;
                    }));
                EXPECT_GE(inColumn, 5);
                // Sums what each column holds above five. With 29 balls, a split of 7, 6, 6, 5, 5
                // gives 2 + 1 + 1 = 4.
                beyondFive += inColumn - 5;
            }
            EXPECT_EQ(beyondFive, extra);
            firstColumns.insert(ColumnOf(balls.front()));
        }
        // Over 300 seeds each of the five columns has to supply the first ball at least once; a
        // list grouped by column would tend to start with the same one.
        EXPECT_EQ(firstColumns.size(), 5u) << "the list is shuffled, not grouped by column";
    }
}

// Six cells are enough to touch all 13 patterns: three in the outer columns cover those columns,
// the outer rows, both diagonals and the corners, and three inside cover the inner columns and
// rows. The centre is ruled out because the card tests count it as daubed without a ball, so a key
// there could block nothing.
TEST_F(NumberTest, TheKeySetMeetsEveryPatternAndNeverTakesTheCentre) {
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::Seed(seed);
        const std::vector<std::int32_t> keys = BingoShape::GetKeytNumberIndex(5, 5);
        // Asserted, not just expected, since the inner check below starts at position 3.
        ASSERT_EQ(keys.size(), 6u);
        const std::set<std::int32_t> set(keys.begin(), keys.end());
        EXPECT_EQ(set.size(), 6u);
        EXPECT_FALSE(set.contains(12));
        for (const auto& pattern : WinningPatterns())
            EXPECT_TRUE(
                std::any_of(pattern.begin(), pattern.end(), [&](Cell c) { return set.contains(Index(c)); }));
        auto countIn = [&](int from, int to) {
            return std::count_if(keys.begin(), keys.end(), [&](int k) { return k >= from && k <= to; });
        };
        // One outer column gives both its corners and the other gives a single cell. Indices 0 to
        // 4 are column 0 and 20 to 24 are column 4, so 0, 4 and 22 is a valid trio, as is 20, 24
        // and 3.
        if (set.contains(0) && set.contains(4)) {
            EXPECT_EQ(countIn(20, 24), 1);
        } else {
            EXPECT_TRUE(set.contains(20) && set.contains(24));
            EXPECT_EQ(countIn(0, 4), 1);
        }
        std::set<int> innerColumns, innerRows;
        // The last three keys are the inner ones, so their order in the vector matters. Each of
        // columns 1 to 3 and rows 1 to 3 has to appear once, as with 6, 13 and 17: columns 1, 2, 3
        // and rows 1, 3, 2.
        for (std::size_t i = 3; i < keys.size(); ++i) {
            innerColumns.insert(keys[i] / 5);
            innerRows.insert(keys[i] % 5);
        }
        EXPECT_EQ(innerColumns, (std::set<int>{1, 2, 3}));
        EXPECT_EQ(innerRows, (std::set<int>{1, 2, 3}));
    }
}

TEST_F(NumberTest, TheLineListAndThePatternsAreTwoTablesInTheirOwnOrders) {
    BingoShape shape(5, 5);
    shape.CreateBingoShape();
    // Here the corner line includes the centre and the diagonals stand in the opposite order to
    // WinningPatterns. All columns follow, then all rows, instead of alternating.
    std::vector<std::vector<Cell>> lines{{{0, 0}, {0, 4}, {4, 0}, {4, 4}, {2, 2}},
                                         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                                         {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}};
    for (int h = 0; h < 5; ++h) {
        std::vector<Cell> column;
        for (int v = 0; v < 5; ++v) column.emplace_back(h, v);
        lines.push_back(column);
    }
    for (int v = 0; v < 5; ++v) {
        std::vector<Cell> row;
        for (int h = 0; h < 5; ++h) row.emplace_back(h, v);
        lines.push_back(row);
    }
    std::vector<std::vector<Cell>> built;
    for (const auto& line : shape.bingoShape) {
        std::vector<Cell> cells;
        for (const auto& cell : line) cells.emplace_back(cell->hori, cell->vert);
        built.push_back(cells);
    }
    // Vector equality also compares the order of the lines and of the cells within each line.
    EXPECT_EQ(built, lines);
    EXPECT_NE(lines, WinningPatterns());
}

TEST_F(NumberTest, BothGeneratorsGiveDistinctColumnMajorNumbers) {
    const std::vector<std::int32_t> states(25, 0);
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::Seed(seed);
        const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
        ExpectCardNumbers(BingoPanelNumberCreater::MakeHaveBingoNumbers(5, 5, states, balls, 0, false));
        ExpectCardNumbers(BingoPanelNumberCreater::MakeNoBingoNumbers(5, 5, states, balls, -1));
    }
}

// The key cells touch each pattern, so one undaubable key per pattern is enough to block it. That
// makes the result independent of which other cells happen to hold balls.
TEST_F(NumberTest, ANoBingoCardWithItsKeysPlannedCanNeverCompleteAPatternFromTheBalls) {
    for (std::uint32_t seed = 1; seed <= 5000; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::Seed(seed);
        const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
        std::vector<std::int32_t> states(25, 0);
        for (std::int32_t key : BingoShape::GetKeytNumberIndex(5, 5))
            states[static_cast<std::size_t>(key)] = 1;
        const auto numbers = BingoPanelNumberCreater::MakeNoBingoNumbers(5, 5, states, balls, -1);
        // A cell can be daubed when its number is among the balls; index 12 counts without one.
        auto daubable = [&](Cell c) {
            const int i = Index(c);
            return i == 12 ||
                   std::find(balls.begin(), balls.end(), numbers[static_cast<std::size_t>(i)]) != balls.end();
        };
        for (const auto& pattern : WinningPatterns())
            ASSERT_FALSE(std::all_of(pattern.begin(), pattern.end(), daubable));
    }
}

// The classic card planned to win one line plans that line's cells and asks for 5 extra balls: whichever line
// it is, the balls alone complete at least one winning pattern on the card.
TEST_F(NumberTest, ACardPlannedForOneLineCompletesAPatternFromTheBalls) {
    BingoShape lines(5, 5);
    lines.CreateBingoShape();
    // Without this check an empty line list would skip the loop and the test would pass without
    // testing anything.
    ASSERT_FALSE(lines.bingoShape.empty());
    for (std::size_t line = 0; line < lines.bingoShape.size(); ++line) {
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE("line " + std::to_string(line) + " seed " + std::to_string(seed));
            RandomHelper::Seed(seed);
            const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
            std::vector<std::int32_t> states(25, 0);
            for (const auto& cell : lines.bingoShape[line])
                states[static_cast<std::size_t>(Index({cell->hori, cell->vert}))] = 1;
            const auto numbers = BingoPanelNumberCreater::MakeHaveBingoNumbers(5, 5, states, balls, 5, false);
            auto daubable = [&](Cell c) {
                const int i = Index(c);
                return i == 12 ||
                       std::find(balls.begin(), balls.end(), numbers[static_cast<std::size_t>(i)]) != balls.end();
            };
            const auto patterns = WinningPatterns();
            // Some pattern has to be complete, not necessarily the planned line. The corner line,
            // for example, plans the centre too, while the corner pattern does not need it.
            ASSERT_TRUE(std::any_of(patterns.begin(), patterns.end(), [&](const std::vector<Cell>& pattern) {
                return std::all_of(pattern.begin(), pattern.end(), daubable);
            }));
        }
    }
}

TEST_F(NumberTest, TheHaveBingoBudgetFollowsThePlannedCount) {
    struct Case {
        int a, add;
        bool force;
        int marked, budget;
    };
    // Without force the expected values follow marked = max(a - add, 0) and budget = marked + add:
    // 14 and 5 give 9 marked and a budget of 14, while 14 and 18 give 0 and 18. With force nothing
    // is marked and the budget is add alone, so 10 and 3 give 0 and 3.
    for (Case c : {Case{14, 0, false, 14, 14}, Case{14, 5, false, 9, 14}, Case{14, 18, false, 0, 18},
                   Case{17, 18, false, 0, 18}, Case{10, 3, true, 0, 3}}) {
        SCOPED_TRACE("a " + std::to_string(c.a) + " add " + std::to_string(c.add));
        const auto plan = BingoPanelNumberCreater::GetHaveBingoBudget(c.a, c.add, c.force);
        EXPECT_EQ(plan.markedCount, c.marked);
        EXPECT_EQ(plan.budget, c.budget);
    }
}

TEST_F(NumberTest, EveryPlannedCellTakesABallWhileTheBudgetLasts) {
    // Every cell planned: the card holds exactly the budget's count of balls (a is the generator's first
    // draw).
    for (int add : {0, 5, 18}) {
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE("add " + std::to_string(add) + " seed " + std::to_string(seed));
            RandomHelper::Seed(seed);
            const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
            // Reseeding after the balls puts the generator's first draw at a known point. The test
            // takes that draw itself, then seeds again so that the generator sees the same value.
            // A draw of 0.5 gives a = 14. An extra draw at the generator's start would break this
            // match.
            RandomHelper::Seed(seed + 1000);
            const int a = static_cast<int>(RandomHelper::NextDouble() * 8 + 10);
            RandomHelper::Seed(seed + 1000);
            const std::vector<std::int32_t> planned(25, 1);
            const auto numbers =
                BingoPanelNumberCreater::MakeHaveBingoNumbers(5, 5, planned, balls, add, false);
            const auto onBalls = std::count_if(numbers.begin(), numbers.end(), [&](std::int32_t n) {
                return std::find(balls.begin(), balls.end(), n) != balls.end();
            });
            EXPECT_EQ(onBalls, BingoPanelNumberCreater::GetHaveBingoBudget(a, add, false).budget);
        }
    }
}

// State 3 is checked with add 0, where the budget marks cells but they must not receive balls.
// State 0 is checked with add 18, which is above the generator's first count, so nothing is marked
// and the budget of 18 has no cell to go to.
TEST_F(NumberTest, BarredAndUnmarkedCellsTakeNoBall) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        RandomHelper::Seed(seed);
        const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
        auto ballsOn = [&](const std::vector<std::int32_t>& numbers) {
            return std::count_if(numbers.begin(), numbers.end(), [&](std::int32_t n) {
                return std::find(balls.begin(), balls.end(), n) != balls.end();
            });
        };
        const std::vector<std::int32_t> barred(25, 3), plain(25, 0);
        EXPECT_EQ(ballsOn(BingoPanelNumberCreater::MakeHaveBingoNumbers(5, 5, barred, balls, 0, false)), 0)
            << "marked cells barred from the ball list";
        EXPECT_EQ(ballsOn(BingoPanelNumberCreater::MakeHaveBingoNumbers(5, 5, plain, balls, 18, false)), 0)
            << "a forced budget marks nothing, and nothing is planned";
    }
}

TEST_F(NumberTest, RandomSetNumberNeverDrawsWhenTheRangeIsFull) {
    int draws = 0;
    // The lambda refers to a local variable, so it must not stay installed once the test returns.
    // The next SetSource call replaces it.
    RandomHelper::SetSource([&draws] {
        ++draws;
        return 0.5;
    });
    std::vector<std::int32_t> full;
    for (int n = 1; n <= 15; ++n) full.push_back(n);
    std::vector<std::int32_t> src = full;
    BingoNumberCreater::RandomSetNumber(src, {3, 7}, 1, 16);
    EXPECT_EQ(src, full);
    EXPECT_EQ(draws, 0);

    // One free number: the first replacement takes it; the range is then full and the second is left alone.
    std::vector<std::int32_t> almost{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 99};
    RandomHelper::SetSource([] { return 0.0; });
    BingoNumberCreater::RandomSetNumber(almost, {99, 2}, 1, 16);
    EXPECT_EQ(almost, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}));
    // The source is held statically, not in the fixture, so the constant one is removed here.
    RandomHelper::SetSource({});
}

TEST_F(NumberTest, JionNumberReplacesFromTheEndWhatTheJoinLacks) {
    std::vector<std::int32_t> src{1, 2, 3, 4, 5};
    BingoNumberCreater::JionNumber(src, {9, 4, 8});
    // 4 is in both lists and stays. 5 and 3, the last two entries absent from the join, give way,
    // and 9 and 8 stand at the back in join order. The length remains five.
    EXPECT_EQ(src, (std::vector<std::int32_t>{1, 2, 4, 9, 8}));
}

TEST_F(NumberTest, APlannedBallListHoldsTheKeysOfItsLinesAndTheirCompanions) {
    BingoShape shape(5, 5);
    std::vector<std::int32_t> numbers;
    for (int i = 1; i <= 25; ++i) numbers.push_back(i);
    // The cells get the numbers 1 to 25 first, because the keys and the other numbers are read
    // back from the cells below.
    shape.InitShapeNumber(numbers);
    shape.CreateKeyAndNoKeyNumber();
    auto map = BingoNumberCreater::KeyBallMapToNumberKeyMap(&shape.keyToDontKeyMap);
    ASSERT_TRUE(map);
    std::vector<BingoNumberCreater::NumberKeyMap> maps{*map};
    std::vector<std::int32_t> keys, others;
    for (const auto& cell : shape.keyNumber) keys.push_back(cell->number);
    for (const auto& cell : shape.dontkeyNumber) others.push_back(cell->number);
    const auto balls = BingoNumberCreater::GetNumberByKeyAndNokeyNumber(keys, others, 20, 1, maps);
    EXPECT_EQ(balls.size(), 20u);
    EXPECT_EQ(std::set<std::int32_t>(balls.begin(), balls.end()).size(), 20u);
    // One line planned: its key and one of its rows or columns lead the list.
    const std::int32_t key = balls.front();
    ASSERT_TRUE(map->contains(key));
    bool lineFound = false;
    // The line's numbers may stand in any order, but all of them have to lie within the first five
    // balls.
    for (const auto& line : map->at(key))
        lineFound |= std::all_of(line.begin(), line.end(), [&](std::int32_t n) {
            return std::find(balls.begin(), balls.begin() + 5, n) != balls.begin() + 5;
        });
    EXPECT_TRUE(lineFound);
}
