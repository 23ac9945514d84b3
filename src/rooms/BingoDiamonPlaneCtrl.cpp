/*
 * Plans a card's diamond cells and flies each collected diamond to a slot of the relic. ChildAwake
 * finds the relic and shuffles the slot order, and nowGetDiamonCount then says which entry comes
 * next. Callers therefore raise the count after each ShowGetdiamonAnimation.
 */
#include "rooms/BingoDiamonPlaneCtrl.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/HashTween.h"
#include "framework/CommonTools.h"
#include "framework/ProjectCommonFunction.h"
#include "rooms/BingoDiamonGameMainUICtrl.h"

void BingoDiamonPlaneCtrl::ChildAwake() {
    diamonList = transform().Find("Diamoms");
    InitDiamonListIndex();
}

void BingoDiamonPlaneCtrl::InitDiamonListIndex() {
    diamonListIndex.resize(static_cast<std::size_t>(targetDiamonCount));
    // For a target of 5 this gives 0 to 4, which the shuffle reorders; each slot appears once, so
    // two diamonds do not share one.
    std::iota(diamonListIndex.begin(), diamonListIndex.end(), 0);
    CommonTools::RandomConfuseList(diamonListIndex);
}

void BingoDiamonPlaneCtrl::CreateUseNumbers() {
    CreateHaveDiamonNodes();
}

void BingoDiamonPlaneCtrl::CreateHaveDiamonNodes() {
    // The same target sizes the slot order and decides the bingo, so the three stay in step.
    PlanSpecialCells(SpecialCells::Ones(targetDiamonCount));
}

void BingoDiamonPlaneCtrl::ShowGetdiamonAnimation(BingoGirdNode* node, std::function<void()> callback) {
    engine::Transform* relic = diamonList.Get();
    const std::int32_t slots = relic ? relic->childCount() : 0;
    const std::optional<std::int32_t> slotIndex =
        SpecialCells::RelicSlot(diamonListIndex, nowGetDiamonCount, slots);
    engine::GameObject* slot = slotIndex ? relic->gameObject().GetChild(*slotIndex) : nullptr;
    // Without a slot or a cell object nothing flies, but the callback still runs so that a waiting
    // sequence goes on.
    if (!slot || !node || !node->nodeObj) {
        if (callback) callback();
        return;
    }
    engine::GameObject* flying =
        ProjectCommonFunction::CreateObj(*slot, &relic->gameObject(), node->nodeObj->position(), true);
    if (flying)
        engine::HashTween::MoveTo(*flying, {{"position", slot->transform().position()},
                                            {"time", FlightTime},
                                            {"easetype", std::string("linear")}});
    engine::Ref<engine::GameObject> flyingRef(flying);
    engine::Ref<engine::GameObject> slotRef(slot);
    // Waits as long as the flight takes, then swaps the copy for the slot itself. Either object
    // may be gone by then, hence the Refs; the callback runs regardless.
    Later(FlightTime, [flyingRef, slotRef, callback = std::move(callback)] {
        if (engine::GameObject* done = flyingRef.Get()) engine::Destroy(done);
        if (engine::GameObject* filled = slotRef.Get()) filled->SetActive(true);
        if (callback) callback();
    });
}

void BingoDiamonPlaneCtrl::RocketAnimation(std::function<void()> callback) {
    RocketOverSpecialCells(
        1,
        [this](BingoGirdNode* cell) {
            BingoDiamonGameMainUICtrl::SetNodeHaveDiamon(cell, true);
            ShowGetdiamonAnimation(cell);
            // Raised after the animation so the next cell takes the next slot: from 0, two cells
            // use entries 0 and 1.
            ++nowGetDiamonCount;
        },
        [this, callback = std::move(callback)] { Later(1.0f, callback); });
}
