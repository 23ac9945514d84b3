/*
 * Pins the behaviour of the list helpers on small lists, above all where callers could guess
 * wrong: results for empty input, which of two equal elements wins, and whether order survives a
 * removal. Most cases pass a callback that receives the index before the element. The random test
 * replaces the source of the shared generator, so it has to put a seeded one back.
 */
#include "shared/CollectionsHelper.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/RandomHelper.h"

using ClientServerLib::CollectionsHelper;
using ClientServerLib::RandomHelper;
using Strings = std::vector<std::string>;

TEST(CollectionsHelper, ReadsGiveTheDefaultValueOnEmptyLists) {
    std::vector<int> empty;
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(CollectionsHelper::IsEmpty(empty));
    EXPECT_TRUE(CollectionsHelper::IsEmpty(none));
    // Reading or popping an empty list gives the element type's default, so a caller can't tell it
    // from a stored 0. MaxIndex answers -1 instead.
    EXPECT_EQ(CollectionsHelper::Last(empty), 0);
    EXPECT_EQ(CollectionsHelper::PopHead(empty), 0);
    EXPECT_EQ(CollectionsHelper::PopTail(empty), 0);
    EXPECT_EQ(CollectionsHelper::MaxIndex(empty, [](int, int, int) { return true; }), -1);

    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(CollectionsHelper::PopHead(list), 1);
    EXPECT_EQ(CollectionsHelper::PopTail(list), 3);
    EXPECT_EQ(list, std::vector<int>{2});
}

TEST(CollectionsHelper, RandomGetDrawsFromTheSharedGeneratorAndRemovesInOrder) {
    // The index is the draw scaled by the count and truncated: 0.5 * 5 = 2.5, so 2.
    RandomHelper::SetSource([] { return 0.5; });  // index 2 of 5
    std::vector<int> list{10, 11, 12, 13, 14};
    EXPECT_EQ(CollectionsHelper::RandomGet(list, true), 12);
    EXPECT_EQ(list, (std::vector<int>{10, 11, 13, 14}));
    int draws = 0;
    // Counts the draws to show that an empty list takes none, which keeps the shared random
    // sequence in step for other users.
    RandomHelper::SetSource([&] { ++draws; return 0.0; });
    std::vector<int> empty;
    EXPECT_EQ(CollectionsHelper::RandomGet(empty), 0);
    EXPECT_EQ(draws, 0);
    // The source above refers to the local variable draws, so it must not stay in place after this
    // test returns.
    RandomHelper::Seed(1);
}

TEST(CollectionsHelper, MaxAndMaxIndexFollowTheChangeTest) {
    const std::vector<int> list{3, 7, 7, 2};
    const auto greater = [](int current, int, int element) { return element > current; };
    const auto greaterOrEqual = [](int current, int, int element) { return element >= current; };
    // The callback decides whether a later element replaces the current best. With a strict test
    // the first 7 stays, at index 1; with >= the second takes over, at index 2.
    EXPECT_EQ(CollectionsHelper::MaxIndex(list, greater), 1);
    EXPECT_EQ(CollectionsHelper::MaxIndex(list, greaterOrEqual), 2);
    EXPECT_EQ(CollectionsHelper::Max(list, greater), 7);
    // The search starts from the first element, so a callback that never accepts a change leaves
    // index 0.
    EXPECT_EQ(CollectionsHelper::MaxIndex(list, [](int, int, int) { return false; }), 0);
}

TEST(CollectionsHelper, CountsRepeatsAndIntersections) {
    const std::vector<int> list{1, 2, 3, 2};
    EXPECT_EQ(CollectionsHelper::GetCount(list, [](int, int x) { return x == 2; }), 2);
    EXPECT_EQ(CollectionsHelper::GetCount(list, std::function<bool(int, int)>()), 0);
    EXPECT_TRUE(CollectionsHelper::HaveRepeat(list));
    EXPECT_FALSE(CollectionsHelper::HaveRepeat(std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(CollectionsHelper::HaveRepeat(std::vector<int>{}));
    // Pairs at two different positions, x inner and y outer.
    EXPECT_TRUE(CollectionsHelper::HaveRepeat(std::vector<int>{1, 5}, [](int x, int y) { return x == y + 4; }));
    // A lone element is not paired with itself, even though the test would hold.
    EXPECT_FALSE(CollectionsHelper::HaveRepeat(std::vector<int>{5}, [](int x, int y) { return x == y; }));

    EXPECT_TRUE(CollectionsHelper::IntersectAB(std::vector<int>{1, 2}, std::vector<int>{9, 2}));
    EXPECT_FALSE(CollectionsHelper::IntersectAB(std::vector<int>{1, 2}, std::vector<int>{9}));
    // The result follows the order and the repeats of the second list, so its two 2s both appear.
    EXPECT_EQ(CollectionsHelper::GetIntersectAB(std::vector<int>{1, 2}, std::vector<int>{2, 3, 2, 1}),
              (std::vector<int>{2, 2, 1}));
    // The callback gets the second list's element first: 5 * 2 equals 10, while 1 and 10 double to
    // 2 and 20 and find no match.
    EXPECT_EQ(CollectionsHelper::GetIntersectAB(std::vector<int>{10}, std::vector<int>{1, 5, 10},
                                                [](int element, int x) { return element * 2 == x; }),
              (std::vector<int>{5}));
}

TEST(CollectionsHelper, SumAndListToStringFoldInOrder) {
    // The fold starts from the default value and runs left to right: 0, 1, 12, 123. A sum would
    // not reveal the order.
    EXPECT_EQ(CollectionsHelper::Sum(std::vector<int>{1, 2, 3}, [](int acc, int x) { return acc * 10 + x; }), 123);
    EXPECT_EQ(CollectionsHelper::Sum<double>(std::vector<int>{}, [](double acc, int x) { return acc + x; }), 0.0);
    EXPECT_EQ(CollectionsHelper::ListToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(CollectionsHelper::ListToString(std::vector<int>{}), "");
    // A missing element still gets its separators, so positions in the text stay aligned with the
    // list.
    EXPECT_EQ(CollectionsHelper::ListToString(std::vector<std::optional<std::string>>{"a", std::nullopt, "c"}), "a,,c");
}

TEST(CollectionsHelper, OperationStopsAfterTheFirstFalse) {
    std::vector<int> list{1, 2, 3};
    int calls = 0;
    // Index 1 answers false, so it is visited but index 2 is not, which makes two calls. The
    // callback below returns nothing and sees every element.
    CollectionsHelper::Operation(list, [&](int index, int) { ++calls; return index != 1; });
    EXPECT_EQ(calls, 2);
    std::vector<int> seen;
    CollectionsHelper::Operation(list, [&](int index, int element) { seen.push_back(index * 10 + element); });
    EXPECT_EQ(seen, (std::vector<int>{1, 12, 23}));
    CollectionsHelper::Operation(list, std::function<void(int, int)>());  // a null visitor does nothing
}

TEST(CollectionsHelper, BuildsNewLists) {
    EXPECT_EQ(CollectionsHelper::ParamsToList(1, 2, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CollectionsHelper::ParamsToList().empty());
    const int raw[] = {4, 5};
    EXPECT_EQ(CollectionsHelper::ToList(std::span<const int>(raw)), (std::vector<int>{4, 5}));
    EXPECT_EQ(CollectionsHelper::ToArray(std::deque<int>{6, 7}), (std::vector<int>{6, 7}));
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(CollectionsHelper::MyClone(list, [](int x) { return x * 2; }), (std::vector<int>{2, 4, 6}));
    // With two parameters the callback gets the index first: 0 + 1, 1 + 2, 2 + 3.
    EXPECT_EQ(CollectionsHelper::MyClone(list, [](int i, int x) { return i + x; }), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(CollectionsHelper::MyConvert(list, [](int i, int x) { return std::to_string(i) + ":" + std::to_string(x); }),
              (Strings{"0:1", "1:2", "2:3"}));
    EXPECT_EQ(CollectionsHelper::GetByCondition(list, [](int i, int) { return i != 1; }), (std::vector<int>{1, 3}));
    // The callback returns the group's key, here the remainder, and each group keeps the source
    // order.
    const auto groups = CollectionsHelper::Gather(std::vector<int>{1, 2, 3, 4, 5}, [](int, int x) { return x % 2; });
    EXPECT_EQ(groups.at(0), (std::vector<int>{2, 4}));
    EXPECT_EQ(groups.at(1), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(CollectionsHelper::Combine(std::vector<std::vector<int>>{{1}, {}, {2, 3}}), (std::vector<int>{1, 2, 3}));
}

TEST(CollectionsHelper, GetByCountTakesTheHeadAndRemovesItWhenAsked) {
    std::vector<int> list{1, 2, 3};
    // A count of zero takes nothing, so the list is untouched even with removal asked for.
    EXPECT_TRUE(CollectionsHelper::GetByCount(list, 0, true).empty());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(CollectionsHelper::GetByCount(list, 2, true), (std::vector<int>{1, 2}));
    EXPECT_EQ(list, std::vector<int>{3});
    // Asking for more than is left gives what there is and empties the list.
    EXPECT_EQ(CollectionsHelper::GetByCount(list, 5, true), std::vector<int>{3});
    EXPECT_TRUE(list.empty());
}

TEST(CollectionsHelper, GetRangeIncludesTheLastElementWhenTheEndIsAtOrBeyondTheCount) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    struct Case {
        int s, e;
        std::optional<std::vector<int>> expected;
    };
    // The end is exclusive, so 1..3 gives elements 1 and 2, and an end past the count is cut to
    // it. An empty range such as 2..2 gives an empty list, while a reversed range, a negative
    // start or a start at the count gives no value, so callers must keep the two apart.
    for (const Case& c : {Case{1, 3, std::vector<int>{1, 2}}, Case{2, 2, std::vector<int>{}}, Case{3, 1, std::nullopt},
                          Case{5, 6, std::nullopt}, Case{3, 5, std::vector<int>{3, 4}}, Case{3, 9, std::vector<int>{3, 4}},
                          Case{-1, 2, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.s) + ".." + std::to_string(c.e));
        EXPECT_EQ(CollectionsHelper::GetRange(five, c.s, c.e), c.expected);
    }
}

TEST(CollectionsHelper, SwapIgnoresPositionsOutOfRange) {
    std::vector<int> list{0, 1, 2};
    CollectionsHelper::Swap(list, 2, 2);
    // Position 3 is one past the last element, so the whole swap is skipped.
    CollectionsHelper::Swap(list, 0, 3);
    CollectionsHelper::Swap(list, -1, 0);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2}));
    CollectionsHelper::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{2, 1, 0}));
}

TEST(CollectionsHelper, RemovalsSwapToTheTailUnlessOrderIsKept) {
    Strings list{"a", "b", "c", "d"};
    // The gap left by "a" is filled from the tail, so "d" ends up ahead of "b". Indices and order
    // must not be relied on after this call.
    CollectionsHelper::RemoveBy(list, [](int, const std::string& x) { return x == "a" || x == "c"; });
    EXPECT_EQ(list, (Strings{"d", "b"}));

    Strings nso{"a", "b", "a", "c"};
    // The two variants differ only in order: this one fills gaps from the tail and gives c, b,
    // while the _SO one below shifts elements down and gives b, c.
    CollectionsHelper::ExceptList_NSO(nso, Strings{"a"});
    EXPECT_EQ(nso, (Strings{"c", "b"}));
    Strings so{"a", "b", "a", "c"};
    CollectionsHelper::ExceptList_SO(so, Strings{"a"});
    EXPECT_EQ(so, (Strings{"b", "c"}));

    const Strings source{"a", "b", "a", "c"};
    EXPECT_EQ(CollectionsHelper::ExceptArray_SO(std::span<const std::string>(source), Strings{"a"}), (Strings{"b", "c"}));
    // The overloads that take a span return a new list in the source's order and leave the source
    // as it was.
    EXPECT_EQ(CollectionsHelper::RemoveBy(std::span<const std::string>(source), [](int, const std::string& x) { return x == "b"; }),
              (Strings{"a", "c", "a"}));
    EXPECT_EQ(source, (Strings{"a", "b", "a", "c"}));
}

TEST(CollectionsHelper, DistinctListKeepsTheEarlierOfEachPair) {
    std::vector<int> unchanged{1, 1, 2};
    // Without an equality test nothing counts as a repeat, so the list stays as it is.
    CollectionsHelper::DistinctList(unchanged);
    EXPECT_EQ(unchanged, (std::vector<int>{1, 1, 2}));
    // A repeat is swapped with the live tail and the tail cut: the order that leaves is pinned, not sorted.
    struct Case {
        std::vector<int> list, distinct;
    };
    // In {3, 1, 3, 2, 1} the second 3 is replaced by the tail 1, which is itself a repeat and is
    // then replaced by 2, giving {3, 1, 2}. The element moved in must therefore be checked again,
    // as {5, 5, 5} also shows.
    for (const Case& c : {Case{{1, 2, 1, 3}, {1, 2, 3}}, Case{{1, 1, 2, 3}, {1, 3, 2}},
                          Case{{3, 1, 3, 2, 1}, {3, 1, 2}}, Case{{5, 5, 5}, {5}}}) {
        std::vector<int> list = c.list;
        CollectionsHelper::DistinctList(list, [](int a, int b) { return a == b; });
        EXPECT_EQ(list, c.distinct);
    }
}

TEST(CollectionsHelper, MySortOrdersByTheComparerAnswer) {
    std::vector<int> list{5, 1, 4, 1, 3, 9, 2};
    // An answer of true places the first argument after the second, so turning the comparison
    // round sorts downwards. Equal elements are kept, as the two 1s show.
    CollectionsHelper::MySort(list, [](int p, int x) { return p > x; });  // ascending: "is the first greater"
    EXPECT_EQ(list, (std::vector<int>{1, 1, 2, 3, 4, 5, 9}));
    CollectionsHelper::MySort(list, [](int p, int x) { return p < x; });
    EXPECT_EQ(list, (std::vector<int>{9, 5, 4, 3, 2, 1, 1}));
}
