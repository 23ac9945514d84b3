#pragma once
// The gold-miner room's screen: a daubed gold cell adds its pieces to the
// card's gold and flies them to its counter; gold reaching 30 is the card's
// bingo, whose effect plays once the winning daub's coins have landed. A
// component of the game-screen window (its coin template is
// "GameContent/Prefabs/CoinAni"); its timers belong to it. Main thread only.

#include "engine/core/Ref.h"
#include "rooms/ThemedGameUICtrl.h"

class VideoBingoGoldMinerPlaneCtrl;

class VideoBingoGoldMinerGameUICtrl : public ThemedGameUICtrl {
public:
    // The gold-miner screen created last, while it lives.
    static VideoBingoGoldMinerGameUICtrl* SI() { return s_SI.Get(); }

    engine::Ref<engine::GameObject> coinAniPrefab;

    void ChildAwake() override;
    void OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel, const BingoGamePlaneCtrl::Cells& nodes,
                                 std::int32_t count) override;

    // A daubed cell shows the dug-out rock, whatever it held.
    static void SetNodeHaveBounde(BingoGirdNode* node, bool have);
    void CheckPaneIsBingo(VideoBingoGoldMinerPlaneCtrl* card);
    void OnFlyCoinFinish(VideoBingoGoldMinerPlaneCtrl* card);

private:
    static inline engine::Ref<VideoBingoGoldMinerGameUICtrl> s_SI;
};
