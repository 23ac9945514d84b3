/*
 * Passes the round's events on to the pirate cards and marks their daubed cells. A hit goes to the
 * card, which changes the ships' hit points and may raise its bingo; the bingo change comes back
 * here to show the effect and lock the card. Calls reach the cards late, through a timer, and the
 * payout is gathered from them when the round ends.
 */
#include "rooms/VideoBingoPirateMainUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "player/PlayerDataMannager.h"
#include "rooms/PirateBattle.h"
#include "rooms/VideoBingoPiratePlaneCtrl.h"
#include "round/BingoNumberCreater.h"

void VideoBingoPirateMainUICtrl::ChildAwake() {
    VdioBingoGameUICtrl::ChildAwake();
    // Drawn after the base's ChildAwake, so that nothing the base does there can replace these
    // numbers.
    callNumbers = BingoNumberCreater::CreateSystemCallNumber(PirateBattle::BallCount);
}

void VideoBingoPirateMainUICtrl::OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                                   std::int32_t type) {
    VdioBingoGameUICtrl::OnSelectRightNode(panel, node, type);
    auto* card = OpenRoomCard<VideoBingoPiratePlaneCtrl>(panel);
    if (!card || !node) return;
    // A centre daub is never a hit, even on a cannon cell; it is shown as water.
    const bool hit = type != BingoGamePlaneCtrl::CenterDaub && node->specilType == 1;
    if (hit) card->DohaveBound();
    SetNodeHaveBounde(node, hit);
}

void VideoBingoPirateMainUICtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel,
                                                         const BingoGamePlaneCtrl::Cells&,
                                                         std::int32_t count) {
    ShowBingoEffect(panel, count, false);
    LockAndCheckEnd(panel);
}

void VideoBingoPirateMainUICtrl::OnCallNumber(int id, std::int32_t number) {
    VdioBingoGameUICtrl::OnCallNumber(id, number);
    engine::Ref<VideoBingoPirateMainUICtrl> self(this);
    After(CallCountDelay, [self, number] {
        auto* screen = self.Get();
        if (!screen) return;
        // The loop walks a copy of Panels, because OnCallBall can lock a card and a change to the
        // list must not upset the walk.
        for (const engine::Ref<BingoGamePlaneCtrl>& ref : std::vector(screen->Panels))
            if (auto* card = dynamic_cast<VideoBingoPiratePlaneCtrl*>(ref.Get())) card->OnCallBall(number);
    });
}

void VideoBingoPirateMainUICtrl::DoGameOver() {
    // Read before the base call, which may change the state; afterwards a first and a repeated
    // call would look alike.
    const bool wasOver = PlayerDataMannager::gameState() == GameState::GameOver;
    VdioBingoGameUICtrl::DoGameOver();
    // Only the call that ended the round pays, and only once it has really ended
    // (a paused round waits).
    if (wasOver || PlayerDataMannager::gameState() != GameState::GameOver) return;
    for (const engine::Ref<BingoGamePlaneCtrl>& ref : Panels)
        if (auto* card = dynamic_cast<VideoBingoPiratePlaneCtrl*>(ref.Get()))
            PlayerDataMannager::nowBureauBetWin += card->BetWin(PlayerDataMannager::PerBitCardCount);
}

void VideoBingoPirateMainUICtrl::SetNodeHaveBounde(BingoGirdNode* node, bool have) {
    if (!node) return;
    ThemedPlaneCtrl::HideDaubMark(node);
    ThemedPlaneCtrl::ShowCellChild(node, "Water", !have);
    ThemedPlaneCtrl::ShowCellChild(node, "Bound", have);
    if (!have || !node->nodeObj) return;
    engine::Transform* icon = node->nodeObj->Find("Bound/Icon");
    engine::Image* image = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!icon) return;
    engine::Sequence rise;
    rise.SetTarget(icon->gameObject());
    rise.AppendInterval(0.5f);
    rise.Append(engine::LocalMoveYTo(*icon, 60, 0.5f));
    // Insert takes a time from the start of the sequence: the icon rises from 0.5 to 1.0 s and
    // fades from 0.7 to 1.0 s, so both end together.
    if (image) rise.Insert(0.7f, engine::FadeTo(*image, 0, 0.3f));
}
