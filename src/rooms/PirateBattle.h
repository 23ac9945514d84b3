#pragma once
// The pirate room's rules as plain calculations: the two ships' hit points, the enemy's return fire on every
// third counted call, the bet window, the side bet's factor and pay-out and the damage picture a ship shows
// (the cannon cells are planned by SpecialCells). The card and the ship pair components call these; nothing
// here touches a scene.

#include <cstdint>

enum class ShipPosType : std::int32_t { None = 0, Left = 1, Right = 2 };  // Left: the player's ship

struct PirateBattle {
    static constexpr std::int32_t AllHp = 9;           // each ship's hit points at card start
    static constexpr std::int32_t CannonCells = 9;     // cannon cells of a card; one shot each
    static constexpr std::int32_t EnemyFireEvery = 3;  // counted calls between the enemy's shots
    static constexpr std::int32_t BetCloseCall = 12;   // the counted call at which unchosen bets vanish
    static constexpr std::int32_t BallCount = 27;      // the room's ball list
    static constexpr float LeftBetFactor = 2.0f;
    static constexpr float RightBetFactor = 1.5f;

    // hp after a hit: never below 0; a sunk ship stays at 0.
    static std::int32_t DoAttack(std::int32_t hp, std::int32_t harm);
    static bool EnemyFiresAt(std::int32_t callBallCount) {
        return callBallCount > 0 && callBallCount % EnemyFireEvery == 0;
    }
    // 2.0 for a bet on the player's ship still afloat, 1.5 for one on the enemy still afloat, else 0.
    static float BetFactor(ShipPosType bet, std::int32_t leftHp, std::int32_t rightHp);
    // ceil(factor x stake), the product in single precision; 0 for a factor of 0.
    static std::int32_t BetPayout(float factor, std::int32_t stake);
    // Which damage picture ("0", "1", "2") a ship with hp shows: 7-9 whole, 4-6 hit, 0-3 wrecked.
    static std::int32_t ShipIconIndex(std::int32_t hp) { return hp > 0 ? (hp - 1) / 3 : 0; }
};
