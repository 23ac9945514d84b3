#pragma once
// What the themed room screens share on top of the video-bingo round: the
// room's bingo replaces the classic bingo handling (no line effects, no jackpot
// flag, no early-end check): a card is locked at its special bingo and the
// round ends a few seconds after no card is left without one; the card shows
// its own bingo effect. A component of the game-screen window; its end timer
// belongs to it and dies with it. Main thread only.

#include <cstdint>

#include "rooms/ThemedPlaneCtrl.h"
#include "rooms/VdioBingoGameUICtrl.h"

class ThemedGameUICtrl : public VdioBingoGameUICtrl {
public:
    static constexpr float EndDelay = 4.0f;  // seconds from the last card's bingo to game over

    void ShowBingoEffect(BingoGamePlaneCtrl* panel, int bingoCount, bool needShowBigEffect) override;

    // The room's card behind a card of this screen, or null when it is another
    // kind or the room has locked it (then the room's daub logic leaves it
    // alone).
    template <class Card>
    static Card* OpenRoomCard(BingoGamePlaneCtrl* panel) {
        auto* card = dynamic_cast<Card*>(panel);
        return card && !card->IsRoomLocked() ? card : nullptr;
    }

protected:
    // The common end: the card is locked, and once every card has a bingo the
    // round ends endDelay later.
    void LockAndCheckEnd(BingoGamePlaneCtrl* panel, float endDelay = EndDelay);
    bool EveryCardHasBingo() const;
};
