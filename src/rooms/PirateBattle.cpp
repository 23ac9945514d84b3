/*
 * Settles hits and side bets from the values passed in, holding no battle state, so the caller
 * must store each returned hit-point value.
 */
#include "rooms/PirateBattle.h"

#include <algorithm>
#include <cmath>

std::int32_t PirateBattle::DoAttack(std::int32_t hp, std::int32_t harm) {
    if (hp <= 0) return 0;
    return std::max(0, hp - harm);
}

float PirateBattle::BetFactor(ShipPosType bet, std::int32_t leftHp, std::int32_t rightHp) {
    if (bet == ShipPosType::Left && leftHp > 0) return LeftBetFactor;
    if (bet == ShipPosType::Right && rightHp > 0) return RightBetFactor;
    return 0;
}

std::int32_t PirateBattle::BetPayout(float factor, std::int32_t stake) {
    if (factor <= 0 || stake <= 0) return 0;
    // Rounding up favours the player: a stake of 5 at 1.5 gives 7.5 and pays 8.
    const float product = factor * static_cast<float>(stake);
    return static_cast<std::int32_t>(std::ceil(product));
}
