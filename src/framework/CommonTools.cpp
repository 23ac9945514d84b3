#include "framework/CommonTools.h"

#include <algorithm>
#include <numeric>

int CommonTools::RandomGetIndexByProbability(const std::vector<float>& weights) {
    if (weights.empty()) return 0;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float r = engine::Random::Range(0.0f, total);
    float running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    return 0;
}

std::optional<std::vector<int>> CommonTools::RandomAlloc(int sum, int c, int max, int min) {
    if (static_cast<long long>(c) * min > sum) return std::nullopt;
    if (max == -1) max = sum;
    if (static_cast<long long>(c) * max < sum || c <= 0 || sum <= 0 || min <= 0) return std::nullopt;
    std::vector<int> parts;
    int rest = sum;
    for (int i = 0; i < c - 1; ++i) {
        const int k = c - 1 - i;  // parts still to come after this one
        const int hi = std::min(max, rest - k * min);
        const int lo = std::max(min, rest - k * hi);
        const int part = engine::Random::Range(lo, hi + 1);
        parts.push_back(part);
        rest -= part;
    }
    parts.push_back(rest);
    return parts;
}

std::optional<std::vector<int>> CommonTools::RandomCreateIndex(int c, int min, int max) {
    if (c <= 0 || static_cast<long long>(max) - min < c) return std::nullopt;
    std::vector<int> values(static_cast<std::size_t>(max - min));
    std::iota(values.begin(), values.end(), min);
    RandomConfuseList(values, 0);
    values.resize(static_cast<std::size_t>(c));
    return values;
}
