/*
 * Passes each daub of a gift-demo cell on to its panel.
 */
#include "rooms/RulerClassGigtNodeCtrl.h"

#include "rooms/RulerClassGiftpanleCtrl.h"

void RulerClassGigtNodeCtrl::DoNodeSelect() {
    // The base goes first: the fall tests selectState, and CreateGift hides the daub mark that the
    // base shows.
    RulerBingoGridNode::DoNodeSelect();
    if (auto* panel = panelCtrl.Get()) panel->GiftNodeSelect(this);
}
