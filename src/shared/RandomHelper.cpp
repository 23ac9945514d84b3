#include "shared/RandomHelper.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

#include "engine/core/DateTime.h"
#include "shared/RandomDraws.h"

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

namespace {
int DrawInt(int lo, int hi) {
    return RandomHelper::Random(lo, hi);
}
float DrawFloat(float lo, float hi) {
    return RandomHelper::Random(lo, hi);
}
}  // namespace

std::vector<int> RandomHelper::RandomAlloc(int sum, int c, int max, int min) {
    return draws::Allocate(sum, c, max, min, DrawInt).value_or(std::vector<int>());
}

std::vector<int> RandomHelper::RandomCreateIndex(int c, int min, int max) {
    return draws::DistinctValues(c, min, max, DrawInt).value_or(std::vector<int>());
}

int RandomHelper::RandomGetIndexByProbability(const std::vector<float>& p) {
    return draws::WeightedIndex(p, DrawFloat);
}

}  // namespace ClientServerLib
