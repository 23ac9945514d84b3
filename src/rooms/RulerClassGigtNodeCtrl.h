#pragma once
// A cell of the gift demo: after its own daub it lets the panel move and drop the gifts. Main thread.

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "rooms/RulerBingoGridNode.h"

class RulerClassGiftpanleCtrl;

class RulerClassGigtNodeCtrl : public RulerBingoGridNode {
public:
    engine::Ref<RulerClassGiftpanleCtrl> panelCtrl;  // set on the template
    ENGINE_FIELDS(RulerClassGigtNodeCtrl, panelCtrl)

    void DoNodeSelect() override;
};
