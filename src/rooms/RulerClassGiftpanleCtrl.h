#pragma once
// The gift demo panel: a daub on the top row drops a gift there, and every daub lets the gifts fall through
// the daubed cells below them; at the bingo the first two gifts on the bottom row fly into the opening gift
// before the bingo effect. Unlike the room, the fall runs before the new gift is placed. Main thread.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "rooms/RulerBingoPanelCtrl.h"

class RulerClassGiftpanleCtrl : public RulerBingoPanelCtrl {
public:
    static constexpr float GiftFallSeconds = 0.5f;

    ENGINE_FIELDS_WITH_BASE(RulerClassGiftpanleCtrl, RulerBingoPanelCtrl)

    engine::Ref<engine::GameObject> _giftOpenEffect;  // "GiftEffct" with "Back", "Gift", "Rewards"
    engine::Ref<engine::GameObject> _gift;            // "Specil/gift": the gift template

    void ChildAwake() override;
    void ChildStart() override;
    void OnReSetNode(RulerBingoGridNode* node) override;
    engine::Routine ShowBingoEffectIen() override;

    void GiftNodeSelect(RulerBingoGridNode* node);
    void MoveDownGifts();
    void MoveDownGift(RulerBingoGridNode* node);
    RulerBingoGridNode* GetCanMoveNode(RulerBingoGridNode* node) const;
    void CreateGift(RulerBingoGridNode* node, engine::GameObject* giftTemplate);
    std::vector<RulerBingoGridNode*> CheckGetBingo() const;  // bottom-row cells with a gift, in column order
    void ShowGiftOpenEffect();
    static void HiddenLine(RulerBingoGridNode* node, bool shown);
};
