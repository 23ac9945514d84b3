#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The span fits an unsigned 32-bit count even for [INT_MIN, INT_MAX).
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    std::uniform_int_distribution<std::uint32_t> pick(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(lo) + pick(Generator()));
}

float Random::value() {
    // 2^24 + 1 evenly spaced floats from 0 to 1 inclusive: exact in a float, so both ends come out.
    constexpr std::uint32_t Steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, Steps);
    return static_cast<float>(pick(Generator())) / static_cast<float>(Steps);
}

float Random::Range(float lo, float hi) {
    float t = value();
    float result = lo + (hi - lo) * t;
    // Rounding in lo + (hi - lo) * t can step past an end; keep to the closed range.
    float low = lo < hi ? lo : hi;
    float high = lo < hi ? hi : lo;
    if (result < low) result = low;
    if (result > high) result = high;
    return t == 1.0f ? hi : result;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace engine
