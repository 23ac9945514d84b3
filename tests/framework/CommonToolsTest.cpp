/*
 * Checks the list, random and comparison helpers of CommonTools and the counting and folding
 * helpers of SomeExtend. Cases with no valid answer give an empty result, -1 or 0 depending on the
 * helper, so callers must know which one applies.
 */
#include "framework/CommonTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/SomeExtend.h"

using V = std::vector<int>;

TEST(CommonTools, RemovesInPlaceWithoutKeepingTheOrder) {
    V list{1, 2, 3, 4};
    CommonTools::ExceptList(list, V{1});
    // The last element fills the gap: 4 moves into the slot of the removed 1.
    EXPECT_EQ(list, (V{4, 2, 3}));
    V repeated{1, 2, 1, 3};
    CommonTools::DistinctList(repeated);
    EXPECT_EQ(repeated, (V{1, 2, 3}));
    V swapped{1, 2, 3};
    CommonTools::Swap(swapped, 0, 2);
    // Index 5 is out of range, so the list stays as it is.
    CommonTools::Swap(swapped, 1, 5);
    EXPECT_EQ(swapped, (V{3, 2, 1}));
}

TEST(CommonTools, DrawsFromTheEngineGeneratorWithinTheirBounds) {
    // A fixed seed makes all 200 rounds repeat exactly from run to run.
    engine::Random::InitState(7);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        auto parts = CommonTools::RandomAlloc(10, 3);
        ASSERT_TRUE(parts);
        ASSERT_EQ(parts->size(), 3u);
        EXPECT_EQ(std::accumulate(parts->begin(), parts->end(), 0), 10);
        for (int p : *parts) EXPECT_GE(p, 1);
        // The upper bound comes before the lower one: at most 4 and at least 2 each.
        auto bounded = CommonTools::RandomAlloc(10, 3, 4, 2);
        ASSERT_TRUE(bounded);
        for (int p : *bounded) {
            EXPECT_GE(p, 2);
            EXPECT_LE(p, 4);
        }
        // Three different values from 5 up to but not including 8. Their order is random, hence
        // the sort.
        auto index = CommonTools::RandomCreateIndex(3, 5, 8);
        ASSERT_TRUE(index);
        std::sort(index->begin(), index->end());
        EXPECT_EQ(*index, (V{5, 6, 7}));
        const int pick = CommonTools::RandomGetIndexByProbability({0.0f, 0.0f, 5.0f});
        EXPECT_TRUE(pick == 2 || pick == 0);
    }
    // Impossible requests: 2 cannot give three parts of at least 1, three parts of at most 3 reach
    // only 9, and 5 to 7 holds just three values.
    EXPECT_FALSE(CommonTools::RandomAlloc(2, 3));
    EXPECT_FALSE(CommonTools::RandomAlloc(10, 3, 3));
    EXPECT_FALSE(CommonTools::RandomCreateIndex(4, 5, 8));
    EXPECT_EQ(CommonTools::RandomGetIndexByProbability({}), 0);
    const V all{1, 2, 3};
    EXPECT_EQ(CommonTools::RandomGet(all, 3), all);  // the whole list, not shuffled
    EXPECT_EQ(CommonTools::RandomGet(all, 2)->size(), 2u);
    EXPECT_FALSE(CommonTools::RandomGet(all, 0));
}

TEST(CommonTools, ComparesThroughGroupsOfEquivalents) {
    const std::map<std::string, std::vector<std::string>> groups{{"a", {"x"}}, {"b", {"x"}}};
    // Two different keys count as equal when their groups share a member, here x.
    EXPECT_TRUE(CommonTools::IsSuperEqual<std::string>("a", "b", &groups));
    EXPECT_FALSE(CommonTools::IsSuperEqual<std::string>("a", "b", nullptr));
    EXPECT_TRUE(CommonTools::IsSuperEqualAngle<std::string>("a", "x", &groups));
    // This comparison goes one way: x is in the group of a but has no group of its own.
    EXPECT_FALSE(CommonTools::IsSuperEqualAngle<std::string>("x", "a", &groups));
    const V a{1, 2}, b{3, 2, 2};
    EXPECT_TRUE(CommonTools::IntersectAB(&a, &b));
    // The result follows the second list and keeps its repeats.
    EXPECT_EQ(CommonTools::GetIntersectAB(&a, &b), (V{2, 2}));
    EXPECT_FALSE(CommonTools::GetIntersectAB<int>(&a, nullptr));
    EXPECT_TRUE(CommonTools::IsBetween(3, 3, 5));
}

TEST(SomeExtend, PicksFoldsAndTakesByCount) {
    // Max returns an index, and the callback decides whether the candidate e replaces the current
    // best c. On a tie, > keeps the first 9 and >= moves on to the last.
    EXPECT_EQ(SomeExtend::Max(V{3, 9, 9}, [](int c, int e) { return e > c; }), 1);
    EXPECT_EQ(SomeExtend::Max(V{3, 9, 9}, [](int c, int e) { return e >= c; }), 2);
    EXPECT_EQ(SomeExtend::Max(V{}, [](int, int) { return true; }), -1);
    EXPECT_EQ(SomeExtend::Sum(V{1, 2, 3}, [](int acc, int e) { return acc + e; }), 6);
    std::vector<std::string> list{"a", "b"};
    // A short list is padded with default values, but an empty one gives no result at all, as
    // checked below.
    EXPECT_EQ(SomeExtend::GetByCount(list, 3), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(SomeExtend::GetByCount(list, 1, true), (std::vector<std::string>{"a"}));
    EXPECT_EQ(list, (std::vector<std::string>{"b"}));
    std::vector<std::string> empty;
    EXPECT_FALSE(SomeExtend::GetByCount(empty, 2));
    int called = 0;
    std::function<void(int)> none;
    // Calling an empty std::function directly would throw; MyInvoke skips it.
    SomeExtend::MyInvoke(none, 1);
    SomeExtend::MyInvoke(std::function<void(int)>([&](int n) { called = n; }), 5);
    EXPECT_EQ(called, 5);
    EXPECT_TRUE(SomeExtend::IsEmpty<int>(nullptr));
}
