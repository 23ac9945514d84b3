/*
 * Turns a daub on a diamond cell into progress on the card's relic. OnSelectRightNode runs the
 * common daub, marks the cell and passes a diamond to DoHaveDiamon, which keeps the count on the
 * card and adds the bingo.
 */
#include "rooms/BingoDiamonGameMainUICtrl.h"

#include "rooms/BingoDiamonPlaneCtrl.h"

void BingoDiamonGameMainUICtrl::OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                                  std::int32_t type) {
    // Calls VdioBingoGameUICtrl directly, so any override in ThemedGameUICtrl is skipped.
    VdioBingoGameUICtrl::OnSelectRightNode(panel, node, type);
    auto* card = OpenRoomCard<BingoDiamonPlaneCtrl>(panel);
    if (!card || !node) return;
    const bool diamond = type != BingoGamePlaneCtrl::CenterDaub && node->specilType == 1;
    SetNodeHaveDiamon(node, diamond);
    if (diamond) DoHaveDiamon(card, node);
}

void BingoDiamonGameMainUICtrl::DoHaveDiamon(BingoDiamonPlaneCtrl* card, BingoGirdNode* node) {
    if (!card) return;
    // Must run before the count rises, because the animation uses the old count to pick its slot.
    card->ShowGetdiamonAnimation(node);
    // Equality adds the bingo once: with a target of 5, going from 4 to 5 adds it and a sixth
    // diamond would not.
    if (++card->nowGetDiamonCount == card->targetDiamonCount)
        card->UpdateBingoCount(
            BingoType::SpecilBingo, [](std::int32_t count) { return count + 1; }, false);
}

void BingoDiamonGameMainUICtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel,
                                                        const BingoGamePlaneCtrl::Cells&,
                                                        std::int32_t count) {
    ShowBingoEffect(panel, count, false);
    LockAndCheckEnd(panel);
}

void BingoDiamonGameMainUICtrl::SetNodeHaveDiamon(BingoGirdNode* node, bool have) {
    ThemedPlaneCtrl::HideDaubMark(node);
    ThemedPlaneCtrl::ShowCellChild(node, "NoDiamon", !have);
    ThemedPlaneCtrl::ShowCellChild(node, "HaveDiamon", have);
}
