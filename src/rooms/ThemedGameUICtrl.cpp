/*
 * Shows the bingo on the card itself, locks the card, and ends the round by timer once no card is
 * left without a bingo.
 */
#include "rooms/ThemedGameUICtrl.h"

void ThemedGameUICtrl::ShowBingoEffect(BingoGamePlaneCtrl* panel, int bingoCount, bool) {
    if (panel) panel->ShowBingoEffect(bingoCount);
}

bool ThemedGameUICtrl::EveryCardHasBingo() const {
    // Empty panel slots are skipped. The card's bingo must be counted before LockAndCheckEnd asks,
    // or this still answers false.
    for (const engine::Ref<BingoGamePlaneCtrl>& ref : Panels)
        if (const BingoGamePlaneCtrl* card = ref.Get(); card && card->BingoCount == 0) return false;
    return true;
}

void ThemedGameUICtrl::LockAndCheckEnd(BingoGamePlaneCtrl* panel, float endDelay) {
    if (auto* card = dynamic_cast<ThemedPlaneCtrl*>(panel))
        card->LockByRoom();
    else if (panel)
        panel->SetPlaneCanOpration(false);
    if (!EveryCardHasBingo()) return;
    engine::Ref<ThemedGameUICtrl> self(this);
    After(endDelay, [self] {
        if (auto* screen = self.Get()) screen->DoGameOver();
    });
}
