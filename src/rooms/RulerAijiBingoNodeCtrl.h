#pragma once
// A cell of the Egyptian-diamonds demo: a daubed special cell shows its diamond and sends one into the relic.
// Main thread.

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "rooms/RulerBingoGridNode.h"

class RulerAijiDiamonListCtrl;

class RulerAijiBingoNodeCtrl : public RulerBingoGridNode {
public:
    engine::Ref<RulerAijiDiamonListCtrl> diamonListCtrl;  // the relic, set on the template
    ENGINE_FIELDS(RulerAijiBingoNodeCtrl, diamonListCtrl)

    engine::Ref<engine::GameObject> diamon;  // "diamon"

    void ChildAwake() override;
    void DoNodeSelect() override;
    void RestNode() override;
};
