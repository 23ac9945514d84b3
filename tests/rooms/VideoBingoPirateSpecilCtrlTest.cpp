/*
 * Tests one pair of pirate ships outside any round: hit points and pictures, the attack effects,
 * and the toggles for betting on a winner. MakePair builds the pair from its prefab and gives it
 * full hit points. Hit points change at once when set or attacked, while the shots, the bet check
 * and the floating tip finish over later frames that the tests step through. One test keeps two
 * pairs alive together to show that their bet checks stay apart.
 */
#include "rooms/VideoBingoPirateSpecilCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "RoomsFixture.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

class ShipPairTest : public RoomsUiFixture {
protected:
    // A ship pair at a place on the screen, offset from the screen's centre.
    VideoBingoPirateSpecilCtrl* MakePair(engine::Vector2 at = {0, 100}) {
        engine::GameObject* pair =
            engine::Instantiate("Prefabs/Bingo2/GameType/Rooms/Pirate/VdioBingoPirateSpecil", uiRoot);
        // Null here, or from a prefab without the component, reaches the caller, so tests assert
        // the result before using it.
        if (!pair) return nullptr;
        if (auto* rect = pair->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
        auto* ships = pair->GetComponent<VideoBingoPirateSpecilCtrl>();
        if (ships) ships->Init(PirateBattle::AllHp);
        return ships;
    }
    static int ShownPoints(VideoBingoPirateSpecilCtrl& ships, engine::Transform* ship) {
        // Any pointer other than the left ship counts as the right one; a wrong argument is not
        // noticed.
        auto ic = ship == ships.LeftShip() ? ships.leftShip_ic : ships.righShip_ic;
        int shown = 0;
        for (int i = 0; i < ic->hPSlider->childCount(); ++i)
            if (ic->hPSlider->GetChild(i)->gameObject().activeSelf()) ++shown;
        return shown;
    }
    static std::string ShownPicture(VideoBingoPirateSpecilCtrl& ships, engine::Transform* ship) {
        auto ic = ship == ships.LeftShip() ? ships.leftShip_ic : ships.righShip_ic;
        std::string shown;
        // Joins the names of all active pictures. One picture gives a name such as "2"; two at
        // once give a longer string that matches no expected value, so the comparison also proves
        // that just one shows.
        for (int i = 0; i < ic->shipIcon->childCount(); ++i)
            if (ic->shipIcon->GetChild(i)->gameObject().activeSelf())
                shown += ic->shipIcon->GetChild(i)->gameObject().name;
        return shown;
    }
};

}  // namespace

TEST_F(ShipPairTest, ShowsHitPointsAndDamageAndSinksAShipAtZero) {
    VideoBingoPirateSpecilCtrl* ships = MakePair();
    ASSERT_NE(ships, nullptr);
    ASSERT_TRUE(ships->leftShip_ic && ships->righShip_ic);
    // The bar has one child per hit point, so the number of active children can be read as the hit
    // points shown.
    EXPECT_EQ(ships->leftShip_ic->hPSlider->childCount(), PirateBattle::AllHp);
    EXPECT_EQ(VideoBingoPirateSpecilCtrl::GetShipHp(ships->RightShip()), 9);
    EXPECT_TRUE(ships->CanAttack());

    // Full strength shows picture "2", 5 shows "1", and both 2 and 0 show "0". The exact values at
    // which the picture changes are not pinned down here.
    for (auto [hp, picture] :
         std::vector<std::pair<int, std::string>>{{9, "2"}, {5, "1"}, {2, "0"}, {0, "0"}}) {
        ships->ShowShipHp(ships->RightShip(), hp);
        EXPECT_EQ(ShownPoints(*ships, ships->RightShip()), hp);
        EXPECT_EQ(ShownPicture(*ships, ships->RightShip()), picture) << hp;
    }

    // From 1, the first attack of 1 reaches 0 and the second would give -1 if there were no floor.
    VideoBingoPirateSpecilCtrl::SetShipHp(ships->RightShip(), 1);
    ships->DoAttacK(ships->LeftShip(), ships->RightShip(), 1);
    ships->DoAttacK(ships->LeftShip(), ships->RightShip(), 1);  // a sunk ship stays at 0
    EXPECT_EQ(VideoBingoPirateSpecilCtrl::GetShipHp(ships->RightShip()), 0);
    // One sunk ship is enough to end the fight, though the left one has taken no damage.
    EXPECT_FALSE(ships->CanAttack());
    bool done = false;
    ships->ShowAttackAnimation(ships->LeftShip(), ships->RightShip(), 0, [&] { done = true; });
    // Looks in the middle of the animation. By 2.5 s in all, the callback must have run and the
    // effects must have removed themselves from their holder.
    Advance(0.5);
    EXPECT_GT(ships->transform().Find("TempContanter")->childCount(), 0);  // flashes and shots in flight
    Shoot("rooms-pirate-ships-firing");
    Advance(2.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(ships->transform().Find("TempContanter")->childCount(), 0);
    EXPECT_FLOAT_EQ(ships->righShip_ic->shipIcon->localPosition.y, VideoBingoPirateSpecilCtrl::SunkIconY);
    EXPECT_FALSE(ships->righShip_ic->hPSlider->gameObject().activeSelf());

    // Must undo both marks of sinking, the lowered icon and the hidden bar, so that the pair can
    // be used again.
    ships->ReSetShip();
    EXPECT_FLOAT_EQ(ships->righShip_ic->shipIcon->localPosition.y, 0);
    EXPECT_TRUE(ships->righShip_ic->hPSlider->gameObject().activeSelf());
}

TEST_F(ShipPairTest, TheBetCheckRunsOncePerPairByItsOwnIdAndNeverForAnotherPair) {
    VideoBingoPirateSpecilCtrl* a = MakePair({-250, 100});
    VideoBingoPirateSpecilCtrl* b = MakePair({250, 100});
    ASSERT_TRUE(a && b);
    // The key identifies a pair's pending check. Distinct keys let both pairs wait at the same
    // time without one request standing in for the other.
    EXPECT_NE(a->SelectCheckKey(), b->SelectCheckKey());
    std::vector<ShipPosType> toldA, toldB;
    a->OnWinSelect = [&](ShipPosType p) { toldA.push_back(p); };
    b->OnWinSelect = [&](ShipPosType p) { toldB.push_back(p); };

    a->righShip_ic->winSelect->SetIsOn(true);  // its listener asks for a check
    a->CheckSelect();                          // and again: still one check
    b->leftShip_ic->winSelect->SetIsOn(true);
    Step(1);
    EXPECT_TRUE(toldA.empty());  // two frames later, not one
    Step(3);
    // Comparing the whole list proves the count as well: two requests from this pair, yet a single
    // report.
    EXPECT_EQ(toldA, std::vector<ShipPosType>{ShipPosType::Right});
    EXPECT_EQ(toldB, std::vector<ShipPosType>{ShipPosType::Left});
    EXPECT_EQ(a->WinSelect(), ShipPosType::Right);

    a->CancelSelect();
    Step(4);
    // Cancelling is reported too, as None, and again just once.
    EXPECT_EQ(toldA, (std::vector<ShipPosType>{ShipPosType::Right, ShipPosType::None}));
    EXPECT_FALSE(a->righShip_ic->winSelect->isOn());
}

TEST_F(ShipPairTest, ClosedBetsHideTheUnchosenToggleAndTheTipFloatsAway) {
    VideoBingoPirateSpecilCtrl* ships = MakePair();
    ASSERT_NE(ships, nullptr);
    ships->leftShip_ic->winSelect->SetIsOn(true);
    // Lets the bet check run before the bets are closed.
    Step(4);
    ships->LockSelect(true);
    EXPECT_FALSE(ships->leftShip_ic->winSelect->interactable);
    // Locking stops further input but keeps the choice, and that choice decides which toggle stays
    // visible.
    ships->HiddenUnSlectWinSelect();
    EXPECT_TRUE(ships->leftShip_ic->winSelect->gameObject().activeSelf());
    EXPECT_FALSE(ships->righShip_ic->winSelect->gameObject().activeSelf());

    ships->ShowWinSelectTip(ShipPosType::Left, "Bet 5 gems");
    engine::Transform* temp = ships->transform().Find("TempContanter");
    // The tip appears at once, in the same holder as the shots, and must be gone 1.8 s later.
    ASSERT_EQ(temp->childCount(), 1);
    EXPECT_EQ(temp->GetChild(0)->gameObject().GetComponent<engine::Text>()->text, "Bet 5 gems");
    Advance(0.3);
    Shoot("rooms-pirate-bet-tip");
    Advance(1.5);
    EXPECT_EQ(temp->childCount(), 0);

    // A new pair is needed because the first already holds a choice.
    VideoBingoPirateSpecilCtrl* none = MakePair({0, -150});
    ASSERT_NE(none, nullptr);
    none->HiddenUnSlectWinSelect();  // no choice: both vanish
    EXPECT_FALSE(none->leftShip_ic->winSelect->gameObject().activeSelf());
    EXPECT_FALSE(none->righShip_ic->winSelect->gameObject().activeSelf());
}
