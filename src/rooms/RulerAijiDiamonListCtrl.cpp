/*
 * Collects flying diamonds into a row of slots. Waking records the child objects as slots, hides
 * them and shuffles the order in which they fill; each AddDiamon call then takes the next slot in
 * that order, flies a copy from the cell and lights the slot on arrival. The reset is also
 * registered as a named action.
 */
#include "rooms/RulerAijiDiamonListCtrl.h"

#include <numeric>

#include "engine/anim/Actions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonTools.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/SchudleManger.h"
#include "rooms/RulerBingoGridNode.h"

void RulerAijiDiamonListCtrl::Awake() {
    alldiamons.clear();
    for (int i = 0; i < gameObject().childCount(); ++i) alldiamons.emplace_back(gameObject().GetChild(i));
    ResetAllDiamon();
    InitDiamonListIndex();
    engine::Actions::Register(*this, "ResetAllDiamon",
                              engine::Delegate(this, &RulerAijiDiamonListCtrl::ResetAllDiamon));
}

void RulerAijiDiamonListCtrl::ResetAllDiamon() {
    for (const auto& slot : alldiamons)
        if (auto* diamond = slot.Get()) diamond->SetActive(false);
    // Only the count restarts; the shuffled order stays, so the slots fill in the same sequence
    // again.
    nowDiamonCount = 0;
}

// With a target of 3 the list might become 2, 0, 1, sending the first diamond to slot 2. A target
// of zero or less gives an empty list, and AddDiamon then refuses every node.
void RulerAijiDiamonListCtrl::InitDiamonListIndex() {
    diamonListIndex.resize(static_cast<std::size_t>(targetDiamonCount > 0 ? targetDiamonCount : 0));
    std::iota(diamonListIndex.begin(), diamonListIndex.end(), 0);
    CommonTools::RandomConfuseList(diamonListIndex, 0);
}

bool RulerAijiDiamonListCtrl::AddDiamon(RulerBingoGridNode* node) {
    // Past the last slot there is nowhere to fly to: the diamond stays on its cell.
    if (!node || nowDiamonCount >= targetDiamonCount ||
        nowDiamonCount >= static_cast<std::int32_t>(diamonListIndex.size()))
        return false;
    const std::int32_t index = diamonListIndex[static_cast<std::size_t>(nowDiamonCount)];
    if (index < 0 || index >= static_cast<std::int32_t>(alldiamons.size()) || !alldiamons[index])
        return false;
    // Counted at take-off, not on landing, so a second daub during the flight gets a different
    // slot.
    ++nowDiamonCount;
    engine::Ref<engine::GameObject> slot = alldiamons[static_cast<std::size_t>(index)];
    engine::GameObject* copy =
        ProjectCommonFunction::CreateObj(*slot, &gameObject(), node->transform().position(), true);
    if (!copy) return true;
    engine::MoveTo(copy->transform(), slot->transform().position(), FlySeconds).SetEase(engine::Ease::Linear);
    // Held as Refs and checked on arrival, because either object may be gone by then. The delay
    // equals the tween's length, so the slot lights as the copy disappears.
    engine::Ref<engine::GameObject> flying(copy);
    SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function(
                                           [flying, slot] {
                                               if (auto* f = flying.Get()) engine::Destroy(f);
                                               if (auto* s = slot.Get()) s->SetActive(true);
                                           },
                                           this),
                                       FlySeconds, this);
    return true;
}
