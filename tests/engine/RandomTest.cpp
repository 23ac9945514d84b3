/*
 * Checks the random ranges and the seeding of a shared generator: which ends a range includes,
 * what reversed or equal ends give, and that a seed repeats its sequence.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

TEST(Random, IntRangeExcludesTheTopAndReachesEveryOtherValue) {
    Random::InitState(7);
    std::set<int> seen;
    // With five values and 2000 draws, missing one by chance is next to impossible, and the fixed
    // seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, IntRangeWithHiNotAboveLoReturnsLo) {
    // In the last pair hi - lo does not fit an int, so the order has to be settled without relying
    // on that difference.
    for (auto [lo, hi] : {std::pair{5, 5}, std::pair{5, 4}, std::pair{INT_MAX, INT_MIN}}) {
        SCOPED_TRACE(lo);
        EXPECT_EQ(Random::Range(lo, hi), lo);
    }
    EXPECT_EQ(Random::Range(9, 10), 9);
    // INT_MAX - INT_MIN is 4294967295.
    int wide = Random::Range(INT_MIN, INT_MAX);  // the span needs 32 unsigned bits
    EXPECT_LT(wide, INT_MAX);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        float r = Random::Range(3.0f, -1.0f);  // reversed ends
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 3.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            // Int and float draws alternate, so the sequences match only if both kinds start again
            // from the seed.
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.0f, 1.0f));
        }
        return values;
    };
    Random::InitState(1234);
    auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);
}

}  // namespace
