#pragma once
// Clamped linear interpolation and a closed-range test. Pure functions, any thread.

#include <cstdint>

namespace ClientServerLib {

class MathHelper {
public:
    // a when n <= 0, b when n >= 1, else b x n + (1 - n) x a.
    static double LerpDouble(double a, double b, double n) {
        if (n <= 0) return a;
        if (n >= 1) return b;
        return b * n + (1 - n) * a;
    }
    // The same in double precision, truncated toward zero.
    static std::int64_t LerpLong(std::int64_t a, std::int64_t b, double n) {
        return static_cast<std::int64_t>(LerpDouble(static_cast<double>(a), static_cast<double>(b), n));
    }
    static int LerpInt(int a, int b, double n) { return static_cast<int>(LerpDouble(a, b, n)); }
    static bool IsBetween(int s, int mi, int ma) { return mi <= s && s <= ma; }
};

}  // namespace ClientServerLib
