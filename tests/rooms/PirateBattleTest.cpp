/*
 * Checks the arithmetic of a battle between two ships: what a side bet pays, how hit points fall,
 * when the enemy fires and which damage picture a ship shows. The functions keep no state between
 * calls; the caller carries the hit points from one DoAttack to the next.
 */
#include "rooms/PirateBattle.h"

#include <gtest/gtest.h>

TEST(PirateBattle, PaysTheSideBetByTheShipChosenAndWhetherItFloats) {
    struct Case {
        ShipPosType bet;
        std::int32_t leftHp, rightHp, stake, paid;
    };
    // Only the chosen ship's hit points decide: a bet on the right ship pays 8 for 5 even when the
    // left one is at 0. Left doubles the stake; right pays less, in whole coins, so 3 gives 5 and
    // 1 gives 2.
    const Case cases[] = {
        {ShipPosType::Left, 9, 9, 5, 10}, {ShipPosType::Left, 1, 0, 5, 10}, {ShipPosType::Left, 0, 4, 5, 0},
        {ShipPosType::Right, 3, 2, 5, 8}, {ShipPosType::Right, 9, 0, 5, 0}, {ShipPosType::Right, 0, 9, 5, 8},
        {ShipPosType::None, 9, 9, 5, 0},  {ShipPosType::Left, 9, 9, 0, 0},  {ShipPosType::Right, 9, 9, 0, 0},
        {ShipPosType::Right, 9, 9, 3, 5}, {ShipPosType::Right, 9, 9, 1, 2}, {ShipPosType::Left, 9, 9, 7, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bet " << static_cast<int>(c.bet) << " hp " << c.leftHp << "/"
                                        << c.rightHp << " stake " << c.stake);
        EXPECT_EQ(PirateBattle::BetPayout(PirateBattle::BetFactor(c.bet, c.leftHp, c.rightHp), c.stake),
                  c.paid);
    }
}

TEST(PirateBattle, HitPointsStopAtZeroAndTheEnemyFiresOnEveryThirdCall) {
    EXPECT_EQ(PirateBattle::DoAttack(9, 1), 8);
    EXPECT_EQ(PirateBattle::DoAttack(1, 3), 0);
    EXPECT_EQ(PirateBattle::DoAttack(0, 1), 0);
    EXPECT_EQ(PirateBattle::DoAttack(-2, 1), 0);

    std::int32_t hp = PirateBattle::AllHp;
    // Stays 0 if the ship survives every call, which fails the comparison after the loop.
    std::int32_t sunkAt = 0;
    for (std::int32_t call = 1; call <= PirateBattle::BallCount && sunkAt == 0; ++call) {
        if (PirateBattle::EnemyFiresAt(call)) hp = PirateBattle::DoAttack(hp, 1);
        if (hp == 0) sunkAt = call;
    }
    EXPECT_EQ(sunkAt, PirateBattle::BallCount);  // the ninth shot comes with the last ball
    // Zero is a multiple of three, so it has to be ruled out separately or a shot would come
    // before the first ball.
    EXPECT_FALSE(PirateBattle::EnemyFiresAt(0));
}

TEST(PirateBattle, ShowsOneDamagePicturePerThirdOfItsHitPoints) {
    // Hit points 1 to 3 share picture 0, 4 to 6 picture 1 and 7 to 9 picture 2, with 0 joining the
    // lowest. A plain hp / 3 would be one too high at 3, 6 and 9.
    const std::int32_t expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (std::int32_t hp = 0; hp <= 9; ++hp) EXPECT_EQ(PirateBattle::ShipIconIndex(hp), expected[hp]) << hp;
}
