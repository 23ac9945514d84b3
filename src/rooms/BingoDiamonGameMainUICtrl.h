#pragma once
// The Egyptian-diamonds room's screen: a daubed diamond cell shows its diamond
// and sends it to the card's relic; any other daub shows sand; the fifth
// diamond is the card's bingo. A component of the game-screen window; its
// timers belong to it. Main thread only.

#include "rooms/ThemedGameUICtrl.h"

class BingoDiamonPlaneCtrl;

class BingoDiamonGameMainUICtrl : public ThemedGameUICtrl {
public:
    void OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel, const BingoGamePlaneCtrl::Cells& nodes,
                                 std::int32_t count) override;

    static void SetNodeHaveDiamon(BingoGirdNode* node, bool have);
    void DoHaveDiamon(BingoDiamonPlaneCtrl* card, BingoGirdNode* node);
};
