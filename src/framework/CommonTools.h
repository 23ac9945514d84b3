#pragma once
// In-place list operations and random selections of the game side. Randomness comes from the engine's generator
// (engine::Random: integer ranges exclude the top, float ranges include both ends), not from RandomHelper.
// Removals swap each removed element to the tail and cut it, so the survivors' order is not kept. Main thread.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "shared/CollectionsHelper.h"
#include "shared/ObjectHelper.h"
#include "shared/RandomDraws.h"

struct CommonTools {
    template <class T>
    static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }
    // Nothing unless both are valid, different positions.
    template <class T>
    static void Swap(std::vector<T>& list, int a, int b) {
        ClientServerLib::CollectionsHelper::Swap(list, a, b);
    }

    // Removes every element that excluded holds.
    template <class T>
    static void ExceptList(std::vector<T>& list, const std::vector<T>& excluded) {
        ClientServerLib::CollectionsHelper::ExceptList_NSO(list, excluded);
    }

    // Removes repeated elements; the first of each value stays.
    template <class T>
    static void DistinctList(std::vector<T>& list) {
        ClientServerLib::CollectionsHelper::DistinctList(list, [](const T& a, const T& b) { return a == b; });
    }

    // Positions s to the end, each exchanged with a random position of [s, count).
    template <class T>
    static void RandomConfuseList(std::vector<T>& list, int s = 0) {
        ClientServerLib::draws::Confuse(list, s,
                                        [](int lo, int hi) { return engine::Random::Range(lo, hi); });
    }

    // A random index with probability proportional to its weight; 0 for an empty list.
    static int RandomGetIndexByProbability(const std::vector<float>& weights);

    // c distinct elements in random order; the list itself when c is at least its size; none when it is empty or
    // c is not above 0.
    template <class T>
    static std::optional<std::vector<T>> RandomGet(const std::vector<T>& list, int c) {
        if (list.empty() || c <= 0) return std::nullopt;
        if (c >= static_cast<int>(list.size())) return list;
        std::vector<T> copy = list;
        RandomConfuseList(copy, 0);
        copy.resize(static_cast<std::size_t>(c));
        return copy;
    }

    // c random parts of at least min (and at most max; -1 means sum) that add up to sum, the last being the
    // rest; none when that cannot be done.
    static std::optional<std::vector<int>> RandomAlloc(int sum, int c, int max = -1, int min = 1);
    // c distinct values of [min, max) in random order; none when c is not above 0 or the range is too small.
    static std::optional<std::vector<int>> RandomCreateIndex(int c, int min, int max);

    template <class T>
    static bool IntersectAB(const std::vector<T>* a, const std::vector<T>* b) {
        return a && b && ClientServerLib::CollectionsHelper::IntersectAB(*a, *b);
    }
    // The elements of b, in b's order, that match some element of a (math(element of b, element of a), or
    // equality); none when either is missing.
    template <class T, class Math = std::nullptr_t>
    static std::optional<std::vector<T>> GetIntersectAB(const std::vector<T>* a, const std::vector<T>* b,
                                                        Math&& math = nullptr) {
        if (!a || !b) return std::nullopt;
        return ClientServerLib::CollectionsHelper::GetIntersectAB(*a, *b, std::forward<Math>(math));
    }

    template <class T>
    static bool IsBetween(const T& s, const T& mi, const T& ma) { return mi <= s && s <= ma; }

    template <class T>
    static bool IsSuperEqual(const T& a, const T& b, const std::map<T, std::vector<T>>* groups) {
        return ClientServerLib::ObjectHelper::IsSuperEqual(a, b, groups);
    }
    template <class T>
    static bool IsSuperEqualAngle(const T& t, const T& nt, const std::map<T, std::vector<T>>* groups) {
        return ClientServerLib::ObjectHelper::IsSuperEqualAngle(t, nt, groups);
    }
};
