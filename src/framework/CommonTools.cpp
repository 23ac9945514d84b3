/*
 * Runs the shared draw algorithms on the engine's generator: the weighted pick draws floats, the
 * two list draws integers.
 */
#include "framework/CommonTools.h"

namespace {
// The top is excluded: DrawInt(0, 3) gives 0, 1 or 2.
int DrawInt(int lo, int hi) {
    return engine::Random::Range(lo, hi);
}
float DrawFloat(float lo, float hi) {
    return engine::Random::Range(lo, hi);
}
}  // namespace

int CommonTools::RandomGetIndexByProbability(const std::vector<float>& weights) {
    return ClientServerLib::draws::WeightedIndex(weights, DrawFloat);
}

std::optional<std::vector<int>> CommonTools::RandomAlloc(int sum, int c, int max, int min) {
    return ClientServerLib::draws::Allocate(sum, c, max, min, DrawInt);
}

std::optional<std::vector<int>> CommonTools::RandomCreateIndex(int c, int min, int max) {
    return ClientServerLib::draws::DistinctValues(c, min, max, DrawInt);
}
