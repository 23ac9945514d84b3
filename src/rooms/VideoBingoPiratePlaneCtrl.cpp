/*
 * Runs one card's battle and its side bet on top of the ship pair. Each shot changes the hit
 * points first, and sinking is judged from those numbers without waiting for the animation. The
 * ship pair reports a bet through the OnWinSelect handler set in ChildAwake and keeps the choice
 * itself, so the payout is worked out from its choice and the hit points of both ships at that
 * time.
 */
#include "rooms/VideoBingoPiratePlaneCtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "rooms/SpecialCells.h"
#include "rooms/VideoBingoPirateMainUICtrl.h"

void VideoBingoPiratePlaneCtrl::ChildAwake() {
    engine::Transform* pair = transform().Find("VdioBingoPirateSpecil");
    if (!pair) return;
    m_spcilCtrl = pair->gameObject().GetComponent<VideoBingoPirateSpecilCtrl>();
    engine::Ref<VideoBingoPiratePlaneCtrl> self(this);
    if (auto* ships = m_spcilCtrl.Get())
        ships->OnWinSelect = [self](ShipPosType posType) {
            if (auto* card = self.Get()) card->OnWinSelect(posType);
        };
}

// The ships are set up here and not in ChildAwake because InitShip needs the ship items that the
// pair creates in its own Awake.
void VideoBingoPiratePlaneCtrl::ChildStart() {
    if (auto* ships = spcilCtrl()) {
        ships->InitShip(ships->LeftShip(), allHp);
        ships->InitShip(ships->RightShip(), allHp);
    }
}

void VideoBingoPiratePlaneCtrl::CreateUseNumbers() {
    PlanSpecialCells(SpecialCells::Ones(PirateBattle::CannonCells));
}

void VideoBingoPiratePlaneCtrl::DohaveBound() {
    VideoBingoPirateSpecilCtrl* ships = spcilCtrl();
    if (!ships) return;
    ships->DoAttacK(ships->LeftShip(), ships->RightShip(), 1);
    if (VideoBingoPirateSpecilCtrl::GetShipHp(ships->RightShip()) <= 0) RaiseSpecilBingo(false);
    ships->ShowAttackAnimation(ships->LeftShip(), ships->RightShip(), 0);
}

void VideoBingoPiratePlaneCtrl::OnCallBall(std::int32_t) {
    // Leaving before the count means that a card out of play neither takes fire nor moves towards
    // the closing of its bet.
    if (!PanelCanOpretion) return;
    ++callBallCount;
    VideoBingoPirateSpecilCtrl* ships = spcilCtrl();
    if (ships && PirateBattle::EnemyFiresAt(callBallCount)) {
        ships->DoAttacK(ships->RightShip(), ships->LeftShip(), 1);
        ships->ShowAttackAnimation(ships->RightShip(), ships->LeftShip(), 0);
        if (VideoBingoPirateSpecilCtrl::GetShipHp(ships->LeftShip()) <= 0) LockByRoom();
    }
    // Equality makes this happen on one call only; if no ship was chosen by then, both toggles
    // disappear.
    if (ships && callBallCount == PirateBattle::BetCloseCall) ships->HiddenUnSlectWinSelect();
}

void VideoBingoPiratePlaneCtrl::OnWinSelect(ShipPosType posType) {
    VideoBingoPirateSpecilCtrl* ships = spcilCtrl();
    if (posType == ShipPosType::None || !ships) return;
    const std::int32_t stake = PlayerDataMannager::PerBitCardCount;
    // A player with exactly the stake can still bet. On refusal, CancelSelect calls this method
    // again with None, which returns at the first check, so no gems are taken.
    if (PlayerGD::r().DiamonCount < stake) {
        ships->CancelSelect();
        return;
    }
    PlayerGD::w().DiamonCount -= stake;
    // Locking the toggles right after payment keeps the player from changing the bet and being
    // charged a second time.
    ships->LockSelect(true);
    ships->HiddenUnSlectWinSelect();
    ships->ShowWinSelectTip(posType, "Bet " + std::to_string(stake) + " gems");
}

float VideoBingoPiratePlaneCtrl::PlayerBetIsWin() const {
    VideoBingoPirateSpecilCtrl* ships = spcilCtrl();
    if (!ships) return 0;
    return PirateBattle::BetFactor(ships->WinSelect(),
                                   VideoBingoPirateSpecilCtrl::GetShipHp(ships->LeftShip()),
                                   VideoBingoPirateSpecilCtrl::GetShipHp(ships->RightShip()));
}

std::int32_t VideoBingoPiratePlaneCtrl::BetWin(std::int32_t stake) const {
    return PirateBattle::BetPayout(PlayerBetIsWin(), stake);
}

void VideoBingoPiratePlaneCtrl::UseHuoJian(bool) {
    VideoBingoPirateSpecilCtrl* ships = spcilCtrl();
    // An enemy already at 0 has been sunk by cannon fire or an earlier rocket, so the bingo is not
    // raised again.
    if (!ships || VideoBingoPirateSpecilCtrl::GetShipHp(ships->RightShip()) == 0) return;
    RaiseSpecilBingo(true);
    engine::Ref<VideoBingoPiratePlaneCtrl> self(this);
    RocketAnimation([self] {
        if (auto* card = self.Get()) card->RocketAniFinish();
    });
}

void VideoBingoPiratePlaneCtrl::RocketAnimation(std::function<void()> callback) {
    RocketOverSpecialCells(
        -1, [](BingoGirdNode* cell) { VideoBingoPirateMainUICtrl::SetNodeHaveBounde(cell, true); },
        [this, callback = std::move(callback)] {
            VideoBingoPirateSpecilCtrl* ships = spcilCtrl();
            if (!ships) {
                if (callback) callback();
                return;
            }
            // DoShipDrop only draws the sinking; the stored number must be set here, or the side
            // bet would still count the enemy as afloat.
            VideoBingoPirateSpecilCtrl::SetShipHp(ships->RightShip(), 0);
            ships->DoShipDrop(ships->RightShip(), callback);
        });
}
