/*
 * Keeps two tallies of a daub's gold apart: the card's total grows at once, while the coins that
 * show it are still to fly. The bingo is judged from the total straight after the daub, and its
 * effect is left to the callback at the end of a flight. A number stored on the card's object
 * under BingoTimesKey lets only the first such callback play it.
 */
#include "rooms/VideoBingoGoldMinerGameUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/AttachDataExtention.h"
#include "rooms/VideoBingoGoldMinerPlaneCtrl.h"

void VideoBingoGoldMinerGameUICtrl::ChildAwake() {
    VdioBingoGameUICtrl::ChildAwake();
    s_SI = engine::Ref<VideoBingoGoldMinerGameUICtrl>(this);
    if (engine::Transform* coin = transform().Find("GameContent/Prefabs/CoinAni"))
        coinAniPrefab = &coin->gameObject();
}

void VideoBingoGoldMinerGameUICtrl::OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                                      std::int32_t type) {
    VdioBingoGameUICtrl::OnSelectRightNode(panel, node, type);
    auto* card = OpenRoomCard<VideoBingoGoldMinerPlaneCtrl>(panel);
    if (!card || !node) return;
    if (type != BingoGamePlaneCtrl::CenterDaub && node->specilType > 0) {
        // The total must grow before CheckPaneIsBingo reads it: with 27 dug, a cell of 3 gives 30
        // and raises the bingo within this same call.
        card->nowCoinCount += node->specilType;
        engine::Ref<VideoBingoGoldMinerGameUICtrl> self(this);
        engine::Ref<VideoBingoGoldMinerPlaneCtrl> cardRef(card);
        card->DoHaveGold(node, coinAniPrefab.Get(), node->specilType, [self, cardRef] {
            if (auto* screen = self.Get()) screen->OnFlyCoinFinish(cardRef.Get());
        });
        CheckPaneIsBingo(card);
    }
    SetNodeHaveBounde(node, true);
}

void VideoBingoGoldMinerGameUICtrl::CheckPaneIsBingo(VideoBingoGoldMinerPlaneCtrl* card) {
    if (!card || card->nowCoinCount < card->allCoinCount) return;
    card->UpdateBingoCount(
        BingoType::SpecilBingo, [](std::int32_t count) { return count + 1; }, false);
}

void VideoBingoGoldMinerGameUICtrl::OnFlyCoinFinish(VideoBingoGoldMinerPlaneCtrl* card) {
    // A flight that ends before the bingo finds BingoCount at 0 and leaves without setting the
    // mark, so a later flight can still play the effect.
    if (!card || card->BingoCount <= 0) return;
    engine::GameObject* object = &card->gameObject();
    if (AttachDataExtention::GetData<std::int32_t>(object, VideoBingoGoldMinerPlaneCtrl::BingoTimesKey, 0) >
        0)
        return;
    AttachDataExtention::AddData<std::int32_t>(object, VideoBingoGoldMinerPlaneCtrl::BingoTimesKey, 1);
    ShowBingoEffect(card, card->BingoCount, false);
}

void VideoBingoGoldMinerGameUICtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel,
                                                            const BingoGamePlaneCtrl::Cells&, std::int32_t) {
    LockAndCheckEnd(panel);  // the effect follows the coins (OnFlyCoinFinish)
}

void VideoBingoGoldMinerGameUICtrl::SetNodeHaveBounde(BingoGirdNode* node, bool) {
    ThemedPlaneCtrl::HideDaubMark(node);
    ThemedPlaneCtrl::ShowCellChild(node, "NoGold", true);
}
