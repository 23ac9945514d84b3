/*
 * Carries a daub from the base screen on to the card and the cell's round back, and a new bingo
 * count on to the effect and then the end check.
 */
#include "rooms/VideoBingoThreePigMainCtrl.h"

#include "rooms/VideBingoTreePigPlaneCtrl.h"

void VideoBingoThreePigMainCtrl::OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                                   std::int32_t type) {
    VdioBingoGameUICtrl::OnSelectRightNode(panel, node, type);
    auto* card = OpenRoomCard<VideBingoTreePigPlaneCtrl>(panel);
    // The free centre's daub stops here: the base call has handled it, but it neither reaches
    // DoNodeSelect nor shows a back.
    if (!card || !node || type == BingoGamePlaneCtrl::CenterDaub) return;
    card->DoNodeSelect(node);
    ShowMaterialBack(node, true);
}

void VideoBingoThreePigMainCtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel,
                                                         const BingoGamePlaneCtrl::Cells&,
                                                         std::int32_t count) {
    ShowBingoEffect(panel, count, false);
    LockAndCheckEnd(panel);
}

void VideoBingoThreePigMainCtrl::ShowMaterialBack(BingoGirdNode* node, bool isShow) {
    ThemedPlaneCtrl::ShowCellChild(node, "MaterialBack", isShow);
}
