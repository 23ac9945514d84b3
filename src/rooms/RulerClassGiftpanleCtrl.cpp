/*
 * Runs the falling gifts of the gift demo. Each daubed gift cell calls GiftNodeSelect, which lets
 * the existing gifts fall and then tries to create a new one. A gift is recorded twice, as
 * specilType 1 on its cell and as a child object named "gift" under that cell's view, and a fall
 * moves both together. At the bingo CheckGetBingo reads the marks on the bottom row and
 * ShowGiftOpenEffect plays the opening, timed against the bingo effect that follows.
 */
#include "rooms/RulerClassGiftpanleCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "rooms/RulerBingoGridNode.h"
#include "rooms/RulerGirdCtrl.h"

namespace {
// Rows count from 0 at the bottom, so 4 is the top of five.
constexpr int TopRow = 4;
constexpr const char* GiftName = "gift";

engine::GameObject* GiftOf(RulerBingoGridNode* node) {
    return node ? node->ViewChild(GiftName) : nullptr;
}
}  // namespace

void RulerClassGiftpanleCtrl::ChildAwake() {
    _giftOpenEffect = Child("GiftEffct");
    _gift = Child("Specil/gift");
}

void RulerClassGiftpanleCtrl::GiftNodeSelect(RulerBingoGridNode* node) {
    if (!node) return;
    // Falling comes first, so a gift created by this daub stays on the top row until the next one.
    MoveDownGifts();
    CreateGift(node, _gift.Get());
}

void RulerClassGiftpanleCtrl::MoveDownGifts() {
    auto* grid = gird.Get();
    if (!grid) return;
    // Cells are stored column by column from the bottom up, so a gift that falls lands on a cell
    // already passed and is not moved twice in one sweep.
    for (const auto& cell : std::vector(grid->allNodes))
        if (cell && cell->specilType == 1) MoveDownGift(cell.Get());
}

RulerBingoGridNode* RulerClassGiftpanleCtrl::GetCanMoveNode(RulerBingoGridNode* node) const {
    auto* grid = gird.Get();
    RulerBingoGridNode* current = node;
    while (grid && current && current->vert > 0) {
        RulerBingoGridNode* below = grid->GetNode(current->hori, current->vert - 1);
        // The fall stops above the first cell that is not daubed. From row 4, with rows 3 and 2
        // daubed and row 1 open, the result is row 2; with row 3 open it is the starting cell
        // itself.
        if (!below || below->selectState != 1) break;
        current = below;
    }
    return current;
}

void RulerClassGiftpanleCtrl::MoveDownGift(RulerBingoGridNode* node) {
    engine::GameObject* gift = GiftOf(node);
    if (!node || node->vert == 0 || !gift) return;
    RulerBingoGridNode* target = GetCanMoveNode(node);
    // Getting the same cell back means there is nowhere to fall.
    if (!target || target == node || !target->nodeObj) return;
    // The marks and the parent change at once, while the picture takes GiftFallSeconds to arrive;
    // a daub in the meantime already sees the gift in its new cell.
    node->specilType = 0;
    target->specilType = 1;
    gift->transform().SetParent(&target->nodeObj->transform(), true);
    engine::MoveTo(gift->transform(), target->transform().position(), GiftFallSeconds)
        .SetEase(engine::Ease::Linear);
}

void RulerClassGiftpanleCtrl::CreateGift(RulerBingoGridNode* node, engine::GameObject* giftTemplate) {
    // Daubs below the top row end here and only let the other gifts fall.
    if (!node || !giftTemplate || node->vert != TopRow || !node->nodeObj) return;
    node->specilType = 1;
    engine::GameObject* gift =
        ProjectCommonFunction::CreateLocalObj(*giftTemplate, node->nodeObj.Get(), {0, 0, 0}, true);
    // GiftOf finds gifts by this name, so without it the copy could neither fall nor be opened.
    if (gift) gift->name = GiftName;
    // The cell's own daub has just shown this mark; it is hidden again so that the gift takes its
    // place.
    if (auto* mark = node->seleced.Get()) mark->SetActive(false);
    HiddenLine(node, false);
}

std::vector<RulerBingoGridNode*> RulerClassGiftpanleCtrl::CheckGetBingo() const {
    std::vector<RulerBingoGridNode*> found;
    if (auto* grid = gird.Get())
        for (auto* node : grid->GetHoriNodes(0))
            if (node->specilType == 1) found.push_back(node);
    return found;
}

engine::Routine RulerClassGiftpanleCtrl::ShowBingoEffectIen() {
    ShowGiftOpenEffect();
    // The opening runs on its own sequence for 3.8 s, so the bingo effect starts during its last
    // 0.8 s.
    co_await engine::Seconds(3);
    if (engine::GameObject* effect = Child("BingoEffect")) {
        effect->SetActive(true);
        AnimationExtent::OrderPlay(effect->GetComponent<engine::Animation>());
    }
    co_await engine::Seconds(3);
}

void RulerClassGiftpanleCtrl::ShowGiftOpenEffect() {
    engine::GameObject* effect = _giftOpenEffect.Get();
    if (!effect) return;
    effect->SetActive(true);
    // The callbacks run after this method has returned, so they capture references by value and
    // test them again before use.
    engine::Ref<engine::GameObject> back(EngineExtention::FindChild(effect, "Back"));
    engine::Ref<engine::GameObject> box(EngineExtention::FindChild(effect, "Gift"));
    engine::Ref<engine::GameObject> rewards(EngineExtention::FindChild(effect, "Rewards"));
    engine::Ref<engine::GameObject> effectRef(effect);
    std::vector<engine::Ref<engine::GameObject>> gifts;
    auto winners = CheckGetBingo();
    // At most two gifts take part; with none the box still opens and the rewards still show.
    for (std::size_t i = 0; i < winners.size() && i < 2; ++i) {
        engine::GameObject* gift = GiftOf(winners[i]);
        if (!gift) continue;
        gift->transform().SetParent(&effect->transform(), true);
        if (auto* first = gift->GetChild(0))
            AnimationExtent::OrderPlay(first->GetComponent<engine::Animation>());
        gifts.emplace_back(gift);
    }
    engine::Sequence opening;
    opening.SetTarget(*this);
    opening.InsertCallback(0.5f, [gifts, box] {
        for (const auto& gift : gifts)
            if (gift && box)
                engine::MoveTo(gift->transform(), box->transform().position(), 0.5f)
                    .SetEase(engine::Ease::Linear);
    });
    // The gifts vanish 0.3 s into their 0.5 s flight, at the moment the box appears.
    opening.InsertCallback(0.8f, [gifts, back, box] {
        for (const auto& gift : gifts)
            if (auto* g = gift.Get()) engine::Destroy(g);
        if (auto* b = back.Get()) b->SetActive(true);
        if (auto* g = box.Get()) {
            g->SetActive(true);
            AnimationExtent::OrderPlay(g->GetComponent<engine::Animation>());
        }
    });
    opening.InsertCallback(1.8f, [rewards] {
        if (auto* r = rewards.Get()) r->SetActive(true);
    });
    // Hides the inner parts as well as the effect, so that a replay starts with the box, back and
    // rewards out of sight.
    opening.InsertCallback(3.8f, [back, box, rewards, effectRef] {
        for (const auto& part : {box, back, rewards, effectRef})
            if (auto* p = part.Get()) p->SetActive(false);
    });
}

// The line marks where gifts drop in, as on the room's cards: the top row only, though every cell is cut from
// one template and every listed cell is reset.
void RulerClassGiftpanleCtrl::ChildStart() {
    // ChildStart is called after InitGrid, so the cells and their rows are already set.
    if (auto* grid = gird.Get())
        for (const auto& cell : grid->allNodes)
            if (cell) HiddenLine(cell.Get(), cell->vert == TopRow);
}

void RulerClassGiftpanleCtrl::OnReSetNode(RulerBingoGridNode* node) {
    // Brings back the line that CreateGift hid on a top-row cell.
    if (node) HiddenLine(node, node->vert == TopRow);
}

void RulerClassGiftpanleCtrl::HiddenLine(RulerBingoGridNode* node, bool shown) {
    // The flag means visible: true shows the line and false hides it.
    if (node) node->SetViewChildActive("TopLine", shown);
}
