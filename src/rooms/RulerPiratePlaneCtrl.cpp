/*
 * Turns daubs into shots between the two ships of the controller that ChildAwake finds and
 * ChildStart gives hit points. In OnNodeSelect a cannon cell's shot goes first, through
 * DohaveBound, and the enemy's turn then follows from the running daub count. A shot is applied
 * with DoAttacK before ShowAttackAnimation plays it. Without the ship controller, cells are still
 * marked and counted.
 */
#include "rooms/RulerPiratePlaneCtrl.h"

#include "engine/core/GameObject.h"
#include "rooms/RulerBingoGridNode.h"
#include "rooms/VideoBingoPirateSpecilCtrl.h"

void RulerPiratePlaneCtrl::ChildAwake() {
    if (engine::GameObject* ships = Child("VdioBingoPirateSpecil"))
        spcilCtrl = ships->GetComponent<VideoBingoPirateSpecilCtrl>();
}

void RulerPiratePlaneCtrl::ChildStart() {
    if (auto* ships = spcilCtrl.Get()) ships->Init(ShipHp);
}

void RulerPiratePlaneCtrl::OnNodeSelect(RulerBingoGridNode* node) {
    if (!node) return;
    node->DoNodeSelect();
    const bool isCannon = node->specilType != 0;
    if (isCannon) DohaveBound();
    SetNodeHaveBounde(node, isCannon);
    ++callNumberCount;
    auto* ships = spcilCtrl.Get();
    // CanAttack is asked again because the player's shot above may have changed the answer. Daubs
    // 3, 6 and 9 are enemy turns; a turn refused here is lost, not postponed, since the count has
    // already moved on.
    if (callNumberCount % 3 != 0 || !ships || !ships->CanAttack()) return;
    ships->DoAttacK(ships->RightShip(), ships->LeftShip(), 1);
    ships->ShowAttackAnimation(ships->RightShip(), ships->LeftShip(), 1, {});
}

void RulerPiratePlaneCtrl::DohaveBound() {
    auto* ships = spcilCtrl.Get();
    if (!ships || !ships->CanAttack()) return;
    ships->DoAttacK(ships->LeftShip(), ships->RightShip(), 1);
    ships->ShowAttackAnimation(ships->LeftShip(), ships->RightShip(), 1, {});
}

void RulerPiratePlaneCtrl::SetNodeHaveBounde(RulerBingoGridNode* node, bool have) {
    if (!node) return;
    if (auto* mark = node->seleced.Get()) mark->SetActive(false);
    node->SetViewChildActive("Water", !have);
    node->SetViewChildActive("Bound", have);
}

void RulerPiratePlaneCtrl::ResetNodes() {
    RulerBingoPanelCtrl::ResetNodes();
    if (auto* ships = spcilCtrl.Get()) {
        ships->ReInitHP(ShipHp);
        ships->ReSetShip();
    }
}

void RulerPiratePlaneCtrl::OnReSetNode(RulerBingoGridNode* node) {
    if (!node) return;
    node->SetViewChildActive("Water", false);
    node->SetViewChildActive("Bound", false);
}
