#pragma once
// The gift room's screen: every right daub (the free centre too) may drop a
// gift on the top row and lets the gifts fall; two on the bottom row are the
// card's bingo, which opens the gifts into coins drawn from the reward table.
// The table's amounts are constant: each draw pays rate x the base amount and
// shows what it paid, so draws in one round never build on each other. A
// component of the game-screen window (its gift templates are the first three
// children of "GameContent/Specil"); its timers belong to it. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "rooms/GiftRules.h"
#include "rooms/ThemedGameUICtrl.h"

class BingoGiftGamePlaneCtrl;

class BingoGiftGameMainUICtrl : public ThemedGameUICtrl {
public:
    static constexpr float GiftEndDelay = 7.0f;

    // The gift-room screen created last, while it lives.
    static BingoGiftGameMainUICtrl* SI() { return s_SI.Get(); }

    engine::Ref<engine::GameObject> specilObjs;  // "GameContent/Specil"
    std::vector<GiftCollection> giftRewards = GiftRules::RewardTable();

    void ChildAwake() override;
    void OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel, const BingoGamePlaneCtrl::Cells& nodes,
                                 std::int32_t count) override;
    void ShowBingoEffect(BingoGamePlaneCtrl* panel, int bingoCount, bool needShowBigEffect) override;

    engine::GameObject* PickGiftTemplate() const;  // one of the three, uniformly
    static void HiddenLine(BingoGirdNode* node);
    static void SetNodeSelectRight(BingoGirdNode* node, bool isShow);
    // Draws a row and pays each item; the result holds what was paid, for the
    // opening to show.
    GiftCollection DoReward();
    int GetRewardIndex() const;
    // Pays one item from its base amount; returns the amount paid.
    std::int32_t DoRewardByRewardItem(const OpenBoxDataItem& item);

private:
    static inline engine::Ref<BingoGiftGameMainUICtrl> s_SI;
};
