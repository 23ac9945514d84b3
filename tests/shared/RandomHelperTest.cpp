/*
 * Tests RandomHelper with two kinds of source: a fixed list of draws where the exact result
 * matters, and a seeded generator where only bounds, sums or repeatability do. The generator is
 * shared by the whole process, so the fixture replaces it after each test.
 */
#include "shared/RandomHelper.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using ClientServerLib::RandomHelper;

namespace {

// Feeds the shared generator a fixed list of doubles, then restores a seeded one.
class RandomHelperTest : public ::testing::Test {
protected:
    void Feed(std::vector<double> draws) {
        queue = std::move(draws);
        next = 0;
        // The closure points into this fixture and must not outlive it. Once the list is used up
        // it returns 0.0.
        RandomHelper::SetSource([this] { return next < queue.size() ? queue[next++] : 0.0; });
    }
    // Drops the closure set by Feed before the queue it reads is destroyed.
    void TearDown() override { RandomHelper::Seed(12345); }

    std::vector<double> queue;
    std::size_t next = 0;
};

}  // namespace

TEST_F(RandomHelperTest, IntegerDrawsFloorSoANegativeMinimumIsNotBiased) {
    struct Case {
        double draw;
        int min, max, expected;
    };
    // The result is floor(min + draw x (max - min)). For 0.05 over -5..5 that is floor(-4.5) = -5,
    // where truncation would give -4. A draw of 1.0 would reach max, which is exclusive, so it is
    // held at 9.
    for (const Case& c : {Case{0.99, 0, 1, 0}, Case{0.5, 3, 3, 3}, Case{0.0, -5, 5, -5}, Case{0.05, -5, 5, -5},
                          Case{0.15, -5, 5, -4}, Case{0.999999, -5, 5, 4}, Case{1.0, 0, 10, 9}}) {
        SCOPED_TRACE(c.draw);
        Feed({c.draw});
        EXPECT_EQ(RandomHelper::Random(c.min, c.max), c.expected);
    }
}

TEST_F(RandomHelperTest, SeedingRepeatsTheSequence) {
    RandomHelper::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(RandomHelper::Random(0, 1000));
    RandomHelper::Seed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomHelper::Random(0, 1000), first[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const double d = RandomHelper::NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST_F(RandomHelperTest, RandomAllocSplitsTheSumWithinBounds) {
    RandomHelper::Seed(3);
    for (int round = 0; round < 200; ++round) {
        const auto parts = RandomHelper::RandomAlloc(10, 3);
        ASSERT_EQ(parts.size(), 3u);
        int sum = 0;
        for (int part : parts) {
            EXPECT_GE(part, 1);
            sum += part;
        }
        EXPECT_EQ(sum, 10);
        // The upper bound comes before the lower one: four parts of 4 to 6 can sum to anything
        // from 16 to 24, so 20 fits.
        const auto bounded = RandomHelper::RandomAlloc(20, 4, 6, 4);
        ASSERT_EQ(bounded.size(), 4u);
        for (int part : bounded) {
            EXPECT_GE(part, 4);
            EXPECT_LE(part, 6);
        }
    }
    // Three parts of at most 3 reach only 9, so 10 cannot be split and the list is empty.
    EXPECT_TRUE(RandomHelper::RandomAlloc(10, 3, 3).empty());
    // Each part is at least 1, so three parts need a sum of 3 or more.
    EXPECT_TRUE(RandomHelper::RandomAlloc(2, 3).empty());
    EXPECT_EQ(RandomHelper::RandomAlloc(5, 1), std::vector<int>{5});
}

TEST_F(RandomHelperTest, RandomCreateIndexGivesDistinctValuesOfTheRange) {
    auto values = RandomHelper::RandomCreateIndex(3, 10, 13);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{10, 11, 12}));
    // The upper end is exclusive: 10..13 holds three values, too few for four distinct ones.
    EXPECT_TRUE(RandomHelper::RandomCreateIndex(4, 10, 13).empty());
    EXPECT_TRUE(RandomHelper::RandomCreateIndex(0, 10, 13).empty());
}

TEST_F(RandomHelperTest, WeightedChoiceFindsTheFirstRunningSumAtOrAboveTheDraw) {
    Feed({0.0});
    // A draw of 0 gives the target 0, which the first running sum already reaches, so even a zero
    // weight can be chosen.
    EXPECT_EQ(RandomHelper::RandomGetIndexByProbability({0, 0, 5}), 0);
    Feed({0.01});
    EXPECT_EQ(RandomHelper::RandomGetIndexByProbability({0, 0, 5}), 2);
    Feed({0.5});
    // The target is 0.5 x 4 = 2 and the running sums are 1, 2, 4, so index 1 is the first to reach
    // it.
    EXPECT_EQ(RandomHelper::RandomGetIndexByProbability({1, 1, 2}), 1);
    EXPECT_EQ(RandomHelper::RandomGetIndexByProbability({}), 0);
}

TEST_F(RandomHelperTest, ConfuseDrawsOverTheWholeRangeForEachPosition) {
    // Position i swaps with floor(draw x 4): draws 0.9, 0, 0.3, 0.6 -> swaps (3,0), (0,1), (1,2), (2,3).
    Feed({0.9, 0.0, 0.3, 0.6});
    std::vector<int> list{0, 1, 2, 3};
    RandomHelper::RandomConfuse(list);
    // Step by step: 3120, 1320, 1230, 1203.
    EXPECT_EQ(list, (std::vector<int>{1, 2, 0, 3}));
    std::vector<int> head{5, 6, 7};
    Feed({0.0, 0.0});
    RandomHelper::RandomConfuse(head, 1);  // position 0 stays
    EXPECT_EQ(head.front(), 5);
    const std::vector<int> src{1, 2, 3};
    // Asking for as many items as there are returns them in their original order.
    EXPECT_EQ(RandomHelper::RandomGet(src, 3), src);
    EXPECT_EQ(RandomHelper::RandomGet(src, 2).size(), 2u);
    EXPECT_TRUE(RandomHelper::RandomGet(src, 0).empty());
}
