#pragma once
// The three-pigs room's screen: a daubed cell shows its round back, and a
// material cell adds its material to the card's collection (Houses); the card's
// bingo comes with the last house. A component of the game-screen window; its
// timers belong to it. Main thread only.

#include "rooms/ThemedGameUICtrl.h"

class VideoBingoThreePigMainCtrl : public ThemedGameUICtrl {
public:
    void OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel, const BingoGamePlaneCtrl::Cells& nodes,
                                 std::int32_t count) override;

    static void ShowMaterialBack(BingoGirdNode* node, bool isShow);
};
