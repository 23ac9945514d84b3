#include "shared/RandomHelper.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

#include "engine/core/DateTime.h"
#include "shared/CollectionsHelper.h"

namespace ClientServerLib {
namespace {

struct Generator {
    std::mt19937_64 engine;
    std::function<double()> source;  // replaces the engine when set

    Generator() : engine(static_cast<std::uint64_t>(engine::DateTime::UtcNow().Ticks() & 0xFFFF)) {}
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

}  // namespace

void RandomHelper::Seed(std::uint32_t seed) {
    Shared().source = nullptr;
    Shared().engine.seed(seed);
}

void RandomHelper::SetSource(std::function<double()> source) {
    if (!source) Shared().engine.seed(static_cast<std::uint64_t>(engine::DateTime::UtcNow().Ticks() & 0xFFFF));
    Shared().source = std::move(source);
}

double RandomHelper::NextDouble() {
    Generator& g = Shared();
    if (g.source) return g.source();
    // 53 random bits: every double in [0, 1) that a step of 2^-53 reaches.
    return static_cast<double>(g.engine() >> 11) * 0x1.0p-53;
}

float RandomHelper::randomValue() { return static_cast<float>(NextDouble()); }

int RandomHelper::Random(int min, int max) {
    // Floor, not truncation: with a negative min truncation would fold two values into one.
    const double value = std::floor(NextDouble() * (static_cast<double>(max) - min) + min);
    // A draw that rounds up to max in a wide range (or an injected 1.0) stays inside [min, max).
    if (min < max && value >= max) return max - 1;
    return static_cast<int>(value);
}

double RandomHelper::Random(double min, double max) { return (max - min) * NextDouble() + min; }

float RandomHelper::Random(float min, float max) { return (max - min) * randomValue() + min; }

std::vector<int> RandomHelper::RandomAlloc(int sum, int c, int max, int min) {
    if (static_cast<long long>(c) * min > sum) return {};
    if (max == -1) max = sum;
    if (static_cast<long long>(c) * max < sum || c < 1 || sum < 1 || min < 1) return {};
    std::vector<int> parts(static_cast<std::size_t>(c));
    long long rest = sum;
    for (int i = 0; i < c - 1; ++i) {
        const long long after = c - 1 - i;
        const long long upper = std::min<long long>(rest - after * min, max);
        const long long lower = std::max<long long>(min, rest - after * upper);
        parts[static_cast<std::size_t>(i)] = Random(static_cast<int>(lower), static_cast<int>(upper + 1));
        rest -= parts[static_cast<std::size_t>(i)];
    }
    parts.back() = static_cast<int>(rest);
    return parts;
}

std::vector<int> RandomHelper::RandomCreateIndex(int c, int min, int max) {
    if (c < 1 || static_cast<long long>(max) - min < c) return {};
    std::vector<int> all(static_cast<std::size_t>(static_cast<long long>(max) - min));
    std::iota(all.begin(), all.end(), min);
    RandomConfuse(all, 0);
    all.resize(static_cast<std::size_t>(c));
    return all;
}

int RandomHelper::RandomGetIndexByProbability(const std::vector<float>& p) {
    if (p.empty()) return 0;
    const float total = CollectionsHelper::Sum(p, [](float acc, float weight) { return acc + weight; });
    const float r = Random(0.0f, total);
    float running = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        running += p[i];
        if (r <= running) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace ClientServerLib
