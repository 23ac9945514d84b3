/*
 * A right daub runs through here in a fixed order: make a gift, let the gifts fall, then count a
 * bingo if enough lie on the bottom row. The opening is started from the bingo effect, which draws
 * and pays the reward first and hands the card just the amounts to show. The coin total in
 * PlayerGlobalData is therefore already up while the gifts are still closed.
 */
#include "rooms/BingoGiftGameMainUICtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/CommonTools.h"
#include "player/PlayerGlobalData.h"
#include "rooms/BingoGiftGamePlaneCtrl.h"

void BingoGiftGameMainUICtrl::ChildAwake() {
    VdioBingoGameUICtrl::ChildAwake();
    s_SI = engine::Ref<BingoGiftGameMainUICtrl>(this);
    if (engine::Transform* gifts = transform().Find("GameContent/Specil")) specilObjs = &gifts->gameObject();
}

engine::GameObject* BingoGiftGameMainUICtrl::PickGiftTemplate() const {
    engine::GameObject* gifts = specilObjs.Get();
    if (!gifts || gifts->childCount() == 0) return nullptr;
    // The min keeps the draw inside the children when the window holds fewer than three templates.
    return gifts->GetChild(engine::Random::Range(0, std::min(3, gifts->childCount())));
}

void BingoGiftGameMainUICtrl::OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                                std::int32_t type) {
    VdioBingoGameUICtrl::OnSelectRightNode(panel, node, type);
    auto* card = OpenRoomCard<BingoGiftGamePlaneCtrl>(panel);
    if (!card || !node) return;
    SetNodeSelectRight(node, false);
    card->CreateGift(node, PickGiftTemplate());
    // The fall moves the marks at once and the pictures over time, so the bingo check below
    // already sees where the gifts will land.
    card->MoveDownGifts();
    if (card->CheckGetBingo().size() >= GiftRules::BingoGifts) {
        card->UpdateBingoCount(
            BingoType::SpecilBingo, [](std::int32_t count) { return count + 1; }, false);
        ++card->getGiftCount;
    }
    HiddenLine(node);
}

void BingoGiftGameMainUICtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel,
                                                      const BingoGamePlaneCtrl::Cells&, std::int32_t count) {
    ShowBingoEffect(panel, count, false);
    // The 7 s delay outlasts the 3.8 s opening that the line above may start.
    LockAndCheckEnd(panel, GiftEndDelay);
}

void BingoGiftGameMainUICtrl::ShowBingoEffect(BingoGamePlaneCtrl* panel, int bingoCount, bool) {
    auto* card = dynamic_cast<BingoGiftGamePlaneCtrl*>(panel);
    if (!card || card->getGiftCount == 0) return;
    engine::Ref<BingoGiftGamePlaneCtrl> cardRef(card);
    // DoReward() runs as an argument, before the opening starts: the coins are paid even on a card
    // without an effect object. The callback can come seconds later, hence the Ref to the card.
    card->ShowGiftOpenEffect(
        [cardRef, bingoCount] {
            if (auto* opened = cardRef.Get()) opened->ShowBingoEffect(bingoCount);
        },
        DoReward());
}

void BingoGiftGameMainUICtrl::HiddenLine(BingoGirdNode* node) {
    ThemedPlaneCtrl::ShowCellChild(node, "TopLine", false);
}

void BingoGiftGameMainUICtrl::SetNodeSelectRight(BingoGirdNode* node, bool isShow) {
    if (node && node->seleced) node->seleced->SetActive(isShow);
}

// The weights keep the table's order, so the index drawn is also the row's index in giftRewards.
int BingoGiftGameMainUICtrl::GetRewardIndex() const {
    std::vector<float> weights;
    for (const GiftCollection& row : giftRewards) weights.push_back(row.problit);
    return CommonTools::RandomGetIndexByProbability(weights);
}

GiftCollection BingoGiftGameMainUICtrl::DoReward() {
    if (giftRewards.empty()) return {};
    const int index = GetRewardIndex();
    // A copy of the row: its counts are overwritten with the amounts paid, while the base amounts
    // in the table stay as they were. An empty table pays nothing.
    GiftCollection paid = giftRewards[static_cast<std::size_t>(index)];
    for (OpenBoxDataItem& item : paid.items) item.count = DoRewardByRewardItem(item);
    return paid;
}

std::int32_t BingoGiftGameMainUICtrl::DoRewardByRewardItem(const OpenBoxDataItem& item) {
    // An item of another type pays nothing, and DoReward stores that 0 as its count.
    if (item.type != "Coin") return 0;
    const std::int32_t coins =
        GiftRules::Payout(item.count, engine::Random::Range(GiftRules::RateMin, GiftRules::RateMax));
    PlayerGlobalData::getCoinForNowBureau += coins;
    return coins;
}
