/*
 * Each gift lives twice: as a mark on its cell (specilType 1), which the rules read, and as an
 * object named "gift" under the cell's view, which the player sees. Questions about falls, bingos
 * and rocket targets go to GiftRules with a fresh snapshot from State(), and the cell indexes it
 * answers are turned back into nodes with CellAt. SendGift is the one step that moves mark and
 * object together; daubs and the rocket both go through it. The opening is a chain of timers, so
 * objects it uses later are held through Refs and checked again when a timer fires.
 */
#include "rooms/BingoGiftGamePlaneCtrl.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonTools.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/AnimationExtent.h"
#include "rooms/BingoGiftGameMainUICtrl.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoTimeGird.h"

namespace {

// Finds the object by its name, so it depends on CreateGift naming the copy. A marked cell can
// still give null here, when it has no view or the copy could not be made.
engine::GameObject* GiftOf(BingoGirdNode* node) {
    if (!node || !node->nodeObj) return nullptr;
    engine::Transform* gift = node->nodeObj->Find(BingoGiftGamePlaneCtrl::GiftName);
    return gift ? &gift->gameObject() : nullptr;
}

void RestartFirstChildAnimation(engine::GameObject* object) {
    engine::GameObject* first = object ? object->GetChild(0) : nullptr;
    if (first) AnimationExtent::OrderPlay(first->GetComponent<engine::Animation>());
}

}  // namespace

void BingoGiftGamePlaneCtrl::ChildAwake() {
    if (engine::Transform* effect = transform().Find("GiftEffct")) _giftOpenEffect = &effect->gameObject();
}

// Built anew from the cells at each call, so a gift moved a moment ago is seen on its new cell. A
// cell that is missing leaves the grid's default values at its index.
GiftRules::Grid BingoGiftGamePlaneCtrl::State() const {
    GiftRules::Grid grid;
    for (std::int32_t i = 0; i < GiftRules::CellCount; ++i)
        if (BingoGirdNode* cell = CellAt(i)) {
            grid.selected[static_cast<std::size_t>(i)] = cell->itemState == ItemState::Selected;
            grid.gift[static_cast<std::size_t>(i)] = cell->specilType == 1;
        }
    return grid;
}

// ---- numbers ----

void BingoGiftGamePlaneCtrl::MarkKeyCells(const std::vector<std::int32_t>& cells) {
    for (std::int32_t index : cells)
        if (BingoGirdNode* cell = CellAt(index)) cell->keyNodeState = 1;
}

void BingoGiftGamePlaneCtrl::CreateHaveBingoNodeKeyNode() {
    MarkKeyCells(GiftRules::KeyCells(1));
    DoCreateUseNumbers(10);
}

// Without a list of called numbers the creator gets an empty one; when it returns no numbers, none
// are added to the card.
void BingoGiftGamePlaneCtrl::CreateNoBingoNodeKeyNode() {
    MarkKeyCells(GiftRules::KeyCells(0));
    static const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>* balls = BingoGameUiCtrl::RoundCallNumbers();
    if (auto numbers = numberCreater->CreateNoBingoPnaelNumbers(balls ? *balls : none, -1))
        AppendNumbers(*numbers);
}

void BingoGiftGamePlaneCtrl::ShowTopLines() {
    // The line marks the row where gifts drop in; a daub there hides it again.
    if (BingoTimeGird* grid = Grid())
        for (const auto& cell : grid->allNewGirdNodes())
            if (cell) ShowCellChild(cell.get(), "TopLine", cell->vert + 1 == GiftRules::Size);
}

// A target of 0 plans a card without a bingo; any other target takes the same plan, KeyCells(1),
// whatever its size.
void BingoGiftGamePlaneCtrl::CreateUseNumbers() {
    ShowTopLines();
    if (TargetBingoCount != 0)
        CreateHaveBingoNodeKeyNode();
    else
        CreateNoBingoNodeKeyNode();
}

// ---- gifts and their fall ----

void BingoGiftGamePlaneCtrl::CreateGift(BingoGirdNode* node, engine::GameObject* gift) {
    // GiftRules decides from the row and the number of gifts made so far. The mark and the count
    // are set before the copy is made, so for the rules the gift exists even if its picture fails.
    if (!node || !gift || !node->nodeObj || !GiftRules::CanCreateGift(node->vert, nowGiftCount)) return;
    node->specilType = 1;
    ++nowGiftCount;
    if (engine::GameObject* copy =
            ProjectCommonFunction::CreateLocalObj(*gift, &node->nodeObj->gameObject(), {0, 0, 0}, true))
        copy->name = std::string(GiftName);
}

// The answer can be the cell itself, which MoveDownGift takes as "stays where it is".
BingoGirdNode* BingoGiftGamePlaneCtrl::GetCanMoveNode(BingoGirdNode* node) {
    if (!node) return nullptr;
    return CellAt(GiftRules::GetCanMoveNode(State(), GiftRules::Index(node->hori, node->vert)));
}

// Both cells must exist. The marks change at once, while the object needs the given seconds to
// arrive, so rule checks made during the fall already use the target cell. The object is looked up
// before it is re-parented; afterwards GiftOf finds it under target.
void BingoGiftGamePlaneCtrl::SendGift(BingoGirdNode* from, BingoGirdNode* target, float seconds) {
    from->specilType = 0;
    target->specilType = 1;
    engine::GameObject* gift = GiftOf(from);
    if (!gift || !target->nodeObj) return;
    gift->transform().SetParent(target->nodeObj.Get(), true);
    engine::MoveTo(gift->transform(), target->nodeObj->position(), seconds).SetEase(engine::Ease::Linear);
}

void BingoGiftGamePlaneCtrl::MoveDownGift(BingoGirdNode* node) {
    // Row 0 is the bottom, so a gift there has nowhere to fall.
    if (!node || node->vert == 0 || node->specilType != 1) return;
    BingoGirdNode* target = GetCanMoveNode(node);
    if (target && target != node) SendGift(node, target, FallTime);
}

// MoveDownGift asks for a new State() for each gift, so later gifts in this pass take account of
// those already moved.
void BingoGiftGamePlaneCtrl::MoveDownGifts() {
    for (std::int32_t i = 0; i < GiftRules::CellCount; ++i)
        if (BingoGirdNode* cell = CellAt(i); cell && cell->specilType == 1) MoveDownGift(cell);
}

BingoGamePlaneCtrl::Cells BingoGiftGamePlaneCtrl::CheckGetBingo() {
    Cells cells;
    for (std::int32_t index : GiftRules::CheckGetBingo(State()))
        if (BingoGirdNode* cell = CellAt(index)) cells.push_back(cell);
    return cells;
}

BingoGamePlaneCtrl::Cells BingoGiftGamePlaneCtrl::FindGiftNodes() {
    return SpecialCellsOf(1);
}

// A gift hangs under its cell's view, so it is hidden with the rest; the rocket switches it on
// again for that reason.
void BingoGiftGamePlaneCtrl::SetNodeSelect(BingoGirdNode* node) {
    HideCellChildren(node);
}

// ---- the opening ----

void BingoGiftGamePlaneCtrl::ShowGiftOpenEffect(std::function<void()> callBack,
                                                const GiftCollection& reward) {
    engine::GameObject* effect = _giftOpenEffect.Get();
    // Without the effect object the callback runs inside this call, with no delay and no rewards
    // shown.
    if (!effect) {
        if (callBack) callBack();
        return;
    }
    effect->SetActive(true);
    engine::Transform* back = effect->transform().Find("Back");
    engine::Transform* bigGift = effect->transform().Find("Gift");
    engine::Transform* rewards = effect->transform().Find("Rewards");
    engine::Ref<engine::Transform> bigRef(bigGift);
    Cells bottom = CheckGetBingo();
    // With fewer gifts on the bottom row the loop just flies those it finds; the timers below run
    // all the same.
    for (std::size_t i = 0; i < bottom.size() && i < GiftRules::BingoGifts; ++i) {
        engine::GameObject* gift = GiftOf(bottom[i]);
        if (!gift) continue;
        // From here the gift belongs to the effect, and GiftOf no longer finds it under its cell.
        gift->transform().SetParent(&effect->transform(), true);
        RestartFirstChildAnimation(gift);
        engine::Ref<engine::GameObject> giftRef(gift);
        // The flight starts at 0.5 s and would end at 1.0 s, but the gift is hidden at 0.8 s, the
        // moment the big gift appears in its place.
        Later(0.5f, [giftRef, bigRef] {
            engine::GameObject* flying = giftRef.Get();
            if (flying && bigRef)
                engine::MoveTo(flying->transform(), bigRef->position(), 0.5f).SetEase(engine::Ease::Linear);
        });
        Later(0.8f, [giftRef] {
            if (engine::GameObject* landed = giftRef.Get()) landed->SetActive(false);
        });
    }
    engine::Ref<engine::Transform> backRef(back);
    // Counted from the call, not from the flight. A missing "Back" or "Gift" child skips its own
    // part and leaves the timing unchanged.
    Later(0.8f, [bigRef, backRef] {
        if (engine::Transform* shown = backRef.Get()) shown->gameObject().SetActive(true);
        if (engine::Transform* shown = bigRef.Get()) {
            shown->gameObject().SetActive(true);
            AnimationExtent::OrderPlay(shown->gameObject().GetComponent<engine::Animation>());
        }
    });
    engine::Ref<BingoGiftGamePlaneCtrl> self(this);
    engine::Ref<engine::Transform> rewardsRef(rewards);
    // The reward is captured by value: callers pass a temporary that is gone long before 1.8 s
    // have passed.
    Later(1.8f, [self, rewardsRef, reward] {
        if (auto* card = self.Get()) card->ShowRewards(rewardsRef.Get(), reward);
    });
    engine::Ref<engine::GameObject> effectRef(effect);
    // Rewards shown at 1.8 s stay for 2 s, then the effect goes dark before the callback runs.
    Later(3.8f, [effectRef, callBack = std::move(callBack)] {
        if (engine::GameObject* shown = effectRef.Get()) shown->SetActive(false);
        if (callBack) callBack();
    });
}

// The first child of "Rewards" is the pattern for the entries; without it nothing is shown. An
// entry takes its icon from the item's type, and a count of 250 reads "+250".
void BingoGiftGamePlaneCtrl::ShowRewards(engine::Transform* rewards, const GiftCollection& reward) {
    engine::GameObject* entryTemplate = rewards ? rewards->gameObject().GetChild(0) : nullptr;
    if (!entryTemplate) return;
    for (const OpenBoxDataItem& item : reward.items) {
        engine::GameObject* entry =
            ProjectCommonFunction::CreateObj(*entryTemplate, &rewards->gameObject(), true);
        if (!entry) continue;
        entry->transform().localPosition = entryTemplate->transform().localPosition;
        if (engine::Transform* icon = entry->transform().Find("icon"))
            if (auto* image = icon->gameObject().GetComponent<engine::Image>()) {
                image->sprite = BingoGirdNode::LoadSpriteByType(item.type);
                image->SetNativeSize();
            }
        if (engine::Transform* count = entry->transform().Find("Count"))
            if (auto* text = count->gameObject().GetComponent<engine::Text>())
                text->text = "+" + std::to_string(item.count);
    }
}

// ---- the rocket ----

void BingoGiftGamePlaneCtrl::RocketAnimation(std::function<void()> callback) {
    engine::Ref<BingoGiftGamePlaneCtrl> self(this);
    // If the card is gone when the rocket arrives, the rest is dropped, the callback included.
    FlyRocketAnimation(3.0f, [self, callback = std::move(callback)] {
        auto* card = self.Get();
        if (!card) return;
        std::vector<std::int32_t> top;
        for (std::int32_t h = 0; h < GiftRules::Size; ++h)
            top.push_back(GiftRules::Index(h, GiftRules::Size - 1));
        // The top row is shuffled so that the order in which PickRocketCells receives its
        // candidates is random.
        CommonTools::RandomConfuseList(top);
        const GiftRules::RocketPick pick = GiftRules::PickRocketCells(card->State(), top);
        Cells cells;
        for (std::int32_t index : pick.giftCells) cells.push_back(card->CellAt(index));
        BingoGiftGameMainUICtrl* room = BingoGiftGameMainUICtrl::SI();
        for (std::int32_t index : pick.newGiftCells) {
            BingoGirdNode* cell = card->CellAt(index);
            // The cell's children are hidden before the gift is made; the other way round the new
            // gift would be hidden with them.
            SetNodeSelect(cell);
            // Fewer than two gifts means at most one was made, so both new ones fit
            // under the three.
            card->CreateGift(cell, room ? room->PickGiftTemplate() : nullptr);
            cells.push_back(cell);
        }
        for (BingoGirdNode* cell : cells) {
            if (!cell || cell->vert == 0) continue;
            BingoGirdNode* bottom = card->Grid() ? card->Grid()->GetNode(cell->hori, 0) : nullptr;
            if (!bottom) continue;
            // Fetched before SendGift takes it away from this cell. The loop below hides what the
            // column's cells show, this gift too, so it is shown again afterwards.
            engine::GameObject* gift = GiftOf(cell);
            for (BingoGirdNode* columnCell : card->Grid()->GetHoriNodes(cell->hori))
                SetNodeSelect(columnCell);
            if (gift) gift->SetActive(true);
            // Unlike a normal fall this goes straight to row 0, whether or not the cells between
            // are daubed.
            card->SendGift(cell, bottom, RocketFallTime);
        }
        // The wait equals RocketFallTime, so the gifts have landed when the opening starts. With a
        // 3 s flight, this 1 s and the 3.8 s opening, the callback comes about 7.8 s after the
        // rocket is launched.
        card->Later(1.0f, [self, callback] {
            auto* opened = self.Get();
            BingoGiftGameMainUICtrl* screen = BingoGiftGameMainUICtrl::SI();
            if (!opened) return;
            // The room's screen draws the reward; without it there is neither opening nor coins,
            // but the callback still runs so that the caller can go on.
            if (!screen) {
                if (callback) callback();
                return;
            }
            opened->ShowGiftOpenEffect(callback, screen->DoReward());
        });
    });
}
