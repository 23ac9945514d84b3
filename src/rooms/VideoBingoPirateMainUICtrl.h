#pragma once
// The pirate room's screen: 27 balls; a daubed cannon cell fires at the card's
// enemy ship (a hit), any other daub shows water (a miss); half a second after
// each call every card counts it (the enemy fires back on every third); a card
// is locked when its enemy sinks, and the round's end pays the side bets once.
// A component of the game-screen window; its timers belong to it. Main thread
// only.

#include "rooms/ThemedGameUICtrl.h"

class VideoBingoPirateMainUICtrl : public ThemedGameUICtrl {
public:
    static constexpr float CallCountDelay = 0.5f;  // seconds from a call to the cards counting it

    void ChildAwake() override;
    void OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel, const BingoGamePlaneCtrl::Cells& nodes,
                                 std::int32_t count) override;
    void OnCallNumber(int id, std::int32_t number) override;
    void DoGameOver() override;

    // A daubed cell as a hit ("Bound", its icon rising and fading) or a miss
    // ("Water").
    static void SetNodeHaveBounde(BingoGirdNode* node, bool have);
};
