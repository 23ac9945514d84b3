/*
 * Layers the diamond's look over the base cell's: both overrides run the base step first, so their
 * own settings of the mark have the last word.
 */
#include "rooms/RulerAijiBingoNodeCtrl.h"

#include "engine/core/GameObject.h"
#include "rooms/RulerAijiDiamonListCtrl.h"

void RulerAijiBingoNodeCtrl::ChildAwake() {
    diamon = Child("diamon");
}

void RulerAijiBingoNodeCtrl::DoNodeSelect() {
    RulerBingoGridNode::DoNodeSelect();
    // Ordinary cells keep whatever the base daub showed.
    if (specilType == 0) return;
    if (auto* mark = seleced.Get()) mark->SetActive(false);
    if (auto* gem = diamon.Get()) gem->SetActive(true);
    if (auto* relic = diamonListCtrl.Get()) relic->AddDiamon(this);
}

void RulerAijiBingoNodeCtrl::RestNode() {
    RulerBingoGridNode::RestNode();
    if (auto* mark = seleced.Get()) mark->SetActive(false);
    if (auto* gem = diamon.Get()) gem->SetActive(false);
}
