#pragma once
// A pirate card: nine hidden cannon cells that fire at the enemy ship when
// daubed, the enemy firing back on every third call the card counts while it is
// in play, its bingo when the enemy sinks, and the side bet on one of its two
// ships, staked from the player's gems and closed at the twelfth counted call.
// A component of the card's object (its ship pair is the child
// "VdioBingoPirateSpecil"); its delayed steps are tied to it. Main thread only.

#include <cstdint>

#include "engine/core/Ref.h"
#include "rooms/ThemedPlaneCtrl.h"
#include "rooms/VideoBingoPirateSpecilCtrl.h"

class VideoBingoPiratePlaneCtrl : public ThemedPlaneCtrl {
public:
    VideoBingoPirateSpecilCtrl* spcilCtrl() const { return m_spcilCtrl.Get(); }
    std::int32_t allHp = PirateBattle::AllHp;
    std::int32_t callBallCount = 0;  // calls counted while the card was in play

    void CreateUseNumbers() override;
    void UseHuoJian(bool isShowAnimation) override;
    void RocketAnimation(std::function<void()> callback) override;

    // One cannon shot at the enemy; its sinking raises the card's special bingo.
    void DohaveBound();
    void OnCallBall(std::int32_t number);
    void OnWinSelect(ShipPosType posType);
    float PlayerBetIsWin() const;
    // What the card's side bet pays at the end of the round: ceil(factor x
    // stake).
    std::int32_t BetWin(std::int32_t stake) const;

protected:
    void ChildAwake() override;
    void ChildStart() override;

private:
    engine::Ref<VideoBingoPirateSpecilCtrl> m_spcilCtrl;
};
