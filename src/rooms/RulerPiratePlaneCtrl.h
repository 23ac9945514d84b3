#pragma once
// The pirate demo panel: the card's ship pair fights while the demo daubs. A cannon cell (special type not 0)
// makes the player's ship fire at the enemy; every third daub, counted from the first centre daub and across
// resets, the enemy fires back. Main thread.

#include <cstdint>

#include "engine/core/Ref.h"
#include "rooms/RulerBingoPanelCtrl.h"

class VideoBingoPirateSpecilCtrl;

class RulerPiratePlaneCtrl : public RulerBingoPanelCtrl {
public:
    static constexpr std::int32_t ShipHp = 9;

    ENGINE_FIELDS_WITH_BASE(RulerPiratePlaneCtrl, RulerBingoPanelCtrl)

    engine::Ref<VideoBingoPirateSpecilCtrl> spcilCtrl;  // on "VdioBingoPirateSpecil"
    std::int32_t callNumberCount = 0;                   // cells daubed so far, never reset

    void ChildAwake() override;
    void ChildStart() override;
    void OnNodeSelect(RulerBingoGridNode* node) override;
    void ResetNodes() override;
    void OnReSetNode(RulerBingoGridNode* node) override;

    void DohaveBound();
    // The daub mark gives way to a hit ("Bound") on a cannon cell or a miss ("Water").
    static void SetNodeHaveBounde(RulerBingoGridNode* node, bool have);
};
