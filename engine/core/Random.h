#pragma once
// The engine's random generator (mt19937), process-wide and main-thread. Separate from any generator the game
// keeps for itself; tests and `--seed` fix it with InitState. Unseeded, it starts from the system's entropy.

#include <cstdint>

namespace engine {

struct Random {
    // lo <= result < hi; returns lo when hi <= lo.
    static int Range(int lo, int hi);
    // lo <= result <= hi (both ends can come out); the ends may be given in either order.
    static float Range(float lo, float hi);
    static float value();  // in [0, 1], both ends included
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
