#pragma once
// The game's one shared pseudo-random generator and its range draws, sum splits, weighted picks and shuffles.
// Distinct from engine::Random. Unlocked: every draw is made on the main thread. Tests seed it with Seed() or
// replace its source of doubles with SetSource().

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "shared/RandomDraws.h"

namespace ClientServerLib {

class RandomHelper {
public:
    // Reseeds the default generator (at start-up the seed is the low 16 bits of the UTC tick count).
    static void Seed(std::uint32_t seed);
    // Draws doubles in [0, 1) from source instead; an empty function restores a freshly seeded default generator.
    static void SetSource(std::function<double()> source);

    static double NextDouble();  // [0, 1)
    static float randomValue();  // NextDouble narrowed to float; the narrowing can give exactly 1

    // An integer in [min, max) for min below max: floor(next x (max - min) + min) in double precision.
    static int Random(int min, int max);
    static double Random(double min, double max);  // (max - min) x next + min
    static float Random(float min, float max);     // (max - min) x randomValue + min, single precision

    // c integers, each in [min, max] (max -1 means sum), adding up to sum; empty when that cannot be done.
    static std::vector<int> RandomAlloc(int sum, int c, int max = -1, int min = 1);
    // c distinct integers of [min, max) in random order; empty when c is below 1 or the range holds fewer than c.
    static std::vector<int> RandomCreateIndex(int c, int min, int max);
    // A position drawn with probability proportional to its weight; 0 for an empty list.
    static int RandomGetIndexByProbability(const std::vector<float>& p);

    // Shuffles positions s to count-1 in place. Each position is swapped with one drawn over the whole range
    // [s, count), not [i, count): the result is not uniform, which callers accept.
    template <class List>
    static void RandomConfuse(List& src, int s = 0);
    // c elements of src in random order: a shuffled copy's first c; src itself, unshuffled, when c >= its size;
    // empty for an empty src or c below 1.
    template <class T>
    static std::vector<T> RandomGet(const std::vector<T>& src, int c);
};

template <class List>
void RandomHelper::RandomConfuse(List& src, int s) {
    draws::Confuse(src, s, [](int lo, int hi) { return Random(lo, hi); });
}

template <class T>
std::vector<T> RandomHelper::RandomGet(const std::vector<T>& src, int c) {
    if (src.empty() || c < 1) return {};
    if (c >= static_cast<int>(src.size())) return src;
    std::vector<T> copy = src;
    RandomConfuse(copy, 0);
    copy.resize(static_cast<std::size_t>(c));
    return copy;
}

}  // namespace ClientServerLib
