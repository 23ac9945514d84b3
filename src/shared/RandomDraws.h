#pragma once
// The draw algorithms that both of the game's generators serve: RandomHelper's own and the engine's (through
// CommonTools). Each takes the generator's draw as a function, so one algorithm gives both its results.
// Pure apart from the draws; the caller's thread.

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace ClientServerLib::draws {

// Shuffles positions s..count-1: each is swapped with a position drawn over the whole range [s, count), not
// [i, count) (not uniform, which the callers accept). drawInt(lo, hi) gives lo..hi-1.
template <class List, class DrawInt>
void Confuse(List& list, int s, DrawInt&& drawInt) {
    const int count = static_cast<int>(list.size());
    for (int i = s; i < count; ++i) {
        const int j = drawInt(s, count);
        if (j == i || j < 0 || i < 0) continue;
        using std::swap;
        swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
    }
}

// A position drawn with probability proportional to its weight: r = drawFloat(0, total), the first position
// whose running sum (added from 0 in list order) reaches r; 0 for an empty list or when none does.
template <class DrawFloat>
int WeightedIndex(const std::vector<float>& weights, DrawFloat&& drawFloat) {
    if (weights.empty()) return 0;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float r = drawFloat(0.0f, total);
    float running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (r <= running) return static_cast<int>(i);
    }
    return 0;
}

// c parts in [min, max] (max -1 means sum) adding up to sum, the last being the rest; none when that cannot
// be done. Part i is drawInt(lower, upper + 1) with upper = min(rest - after x min, max) and lower =
// max(min, rest - after x upper), after being the parts still to come.
template <class DrawInt>
std::optional<std::vector<int>> Allocate(int sum, int c, int max, int min, DrawInt&& drawInt) {
    if (static_cast<long long>(c) * min > sum) return std::nullopt;
    if (max == -1) max = sum;
    if (static_cast<long long>(c) * max < sum || c < 1 || sum < 1 || min < 1) return std::nullopt;
    std::vector<int> parts(static_cast<std::size_t>(c));
    long long rest = sum;
    for (int i = 0; i < c - 1; ++i) {
        const long long after = c - 1 - i;
        const long long upper = std::min<long long>(rest - after * min, max);
        const long long lower = std::max<long long>(min, rest - after * upper);
        parts[static_cast<std::size_t>(i)] = drawInt(static_cast<int>(lower), static_cast<int>(upper + 1));
        rest -= parts[static_cast<std::size_t>(i)];
    }
    parts.back() = static_cast<int>(rest);
    return parts;
}

// c distinct values of [min, max) in random order (min..max-1 confused, the first c); none when c < 1 or the
// range holds fewer than c.
template <class DrawInt>
std::optional<std::vector<int>> DistinctValues(int c, int min, int max, DrawInt&& drawInt) {
    if (c < 1 || static_cast<long long>(max) - min < c) return std::nullopt;
    std::vector<int> all(static_cast<std::size_t>(static_cast<long long>(max) - min));
    std::iota(all.begin(), all.end(), min);
    Confuse(all, 0, drawInt);
    all.resize(static_cast<std::size_t>(c));
    return all;
}

}  // namespace ClientServerLib::draws
