/*
 * Plays a scripted round on the demo card. StartSelect launches a routine that daubs the centre
 * and waits, then Update takes over and counts down to each listed cell; the two share
 * nowSelectIndex, nowUseTimes and the two flags. A listed cell goes through DoNodeSelect, the
 * hand's callback and OnNodeSelect to the cell itself, while the centre goes straight to
 * OnNodeSelect. The virtual steps let themed panels change a part and keep the timing.
 */
#include "rooms/RulerBingoPanelCtrl.h"

#include "engine/anim/Actions.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "rooms/BingoRulerUICtrl.h"
#include "rooms/RulerBingoDataManager.h"
#include "rooms/RulerBingoGridNode.h"
#include "rooms/RulerGirdCtrl.h"

void RulerBingoPanelCtrl::Awake() {
    // Without a live pop-up the level keeps its default of 1.
    if (auto* ruler = BingoRulerUICtrl::instance.Get()) level = ruler->Level;
    if (engine::GameObject* grid = Child("Grid")) gird = grid->GetComponent<RulerGirdCtrl>();
    using engine::Actions;
    // Delegates to virtual methods still reach a themed panel's override, so one registration here
    // serves the derived panels too.
    Actions::Register(*this, "StartSelect", engine::Delegate(this, &RulerBingoPanelCtrl::StartSelect));
    Actions::Register(*this, "ShowBIngoEffect",
                      engine::Delegate(this, &RulerBingoPanelCtrl::ShowBIngoEffect));
    Actions::Register(*this, "HiddenBingoEffct",
                      engine::Delegate(this, &RulerBingoPanelCtrl::HiddenBingoEffct));
    Actions::Register(*this, "ResetNodes", engine::Delegate(this, &RulerBingoPanelCtrl::ResetNodes));
    Actions::Register(*this, "ResetCenter", engine::Delegate(this, &RulerBingoPanelCtrl::ResetCenter));
    Actions::Register(*this, "SelectCenter", engine::Delegate(this, &RulerBingoPanelCtrl::SelectCenter));
    Actions::Register(*this, "InitData", engine::Delegate(this, &RulerBingoPanelCtrl::InitData));
    ChildAwake();
}

void RulerBingoPanelCtrl::Start() {
    // The grid must be filled before InitData, which writes the special types into the cells; with
    // no cells GetNodeByNumber would return null and the types would be lost.
    if (auto* grid = gird.Get()) grid->InitGrid();
    InitData();
    ChildStart();
}

void RulerBingoPanelCtrl::Update() {
    if (isStartDoSelectNodes && leadInDone) RealDoSelectNode();
}

engine::GameObject* RulerBingoPanelCtrl::Child(const char* path) const {
    return EngineExtention::FindChild(&gameObject(), path);
}

RulerBingoGridNode* RulerBingoPanelCtrl::GetNodeByNumber(std::int32_t cellNumber) const {
    auto* grid = gird.Get();
    if (!grid || cellNumber < 1 || cellNumber > static_cast<std::int32_t>(grid->allNodes.size()))
        return nullptr;
    return grid->allNodes[static_cast<std::size_t>(cellNumber - 1)].Get();
}

RulerBingoGridNode* RulerBingoPanelCtrl::CenterNode() const {
    // CenterIndex counts from 0 and cell numbers from 1, so index 12 is cell 13: column 2, row 2,
    // as 2 x 5 + 2 + 1 = 13.
    return GetNodeByNumber(CenterIndex + 1);
}

void RulerBingoPanelCtrl::InitData() {
    auto entry = RulerBingoDataManager::GetRulerData(level);
    // With no entry the list is emptied, so a repeated call cannot leave an earlier level's cells
    // behind.
    selectNodeIndexs = entry ? entry->selectNodeIndex : std::vector<std::int32_t>{};
    if (!entry) return;
    // Only listed cells that have a type are written; the others keep the specilType they had.
    for (std::size_t i = 0; i < entry->nodeSpecilType.size() && i < selectNodeIndexs.size(); ++i)
        if (auto* node = GetNodeByNumber(selectNodeIndexs[i])) node->specilType = entry->nodeSpecilType[i];
}

void RulerBingoPanelCtrl::StartSelect() {
    isStartDoSelectNodes = true;
    // Cleared so that a second run also waits for the routine; otherwise Update would start
    // counting during the pause after the centre.
    leadInDone = false;
    nowSelectIndex = 0;
    nowUseTimes = intervalTime;
    StartRoutine(DoSelectNodes());
}

engine::Routine RulerBingoPanelCtrl::DoSelectNodes() {
    SelectCenter();
    co_await engine::Seconds(1);
    if (selectNodeIndexs.empty()) {
        // With nothing listed RealDoSelectNode is never reached to clear the flag, so it is
        // cleared here.
        isStartDoSelectNodes = false;
        co_return;
    }
    nowUseTimes = intervalTime;
    // Update does the daubing from now on; the loop below only waits for it to move nowSelectIndex
    // past the last cell.
    leadInDone = true;
    while (nowSelectIndex < static_cast<std::int32_t>(selectNodeIndexs.size())) co_await engine::NextFrame();
    co_await engine::Seconds(1);
}

void RulerBingoPanelCtrl::RealDoSelectNode() {
    if (nowSelectIndex >= static_cast<std::int32_t>(selectNodeIndexs.size())) {
        isStartDoSelectNodes = false;
        return;
    }
    nowUseTimes -= engine::Time::deltaTime;
    if (nowUseTimes > 0) return;
    // The countdown restarts in full and drops any overshoot. With intervalTime 1 the hand is sent
    // to the first listed cell about 2 s after the centre's daub, to the second about 3 s after
    // it.
    nowUseTimes = intervalTime;
    DoNodeSelect(GetNodeByNumber(selectNodeIndexs[static_cast<std::size_t>(nowSelectIndex)]));
    // The index advances even if no hand was shown, so a missing cell or pop-up cannot stall the
    // round.
    ++nowSelectIndex;
    if (nowSelectIndex >= static_cast<std::int32_t>(selectNodeIndexs.size())) isStartDoSelectNodes = false;
}

void RulerBingoPanelCtrl::SelectCenter() {
    if (auto* center = CenterNode()) OnNodeSelect(center);
}

void RulerBingoPanelCtrl::ResetCenter() {
    if (auto* center = CenterNode()) {
        center->RestNode();
        OnReSetNode(center);
    }
}

void RulerBingoPanelCtrl::DoNodeSelect(RulerBingoGridNode* node) {
    auto* ruler = BingoRulerUICtrl::instance.Get();
    if (!ruler || !node) return;
    engine::Ref<RulerBingoPanelCtrl> self(this);
    engine::Ref<RulerBingoGridNode> cell(node);
    // The daub happens when the hand calls back, which may be after the panel or cell has gone;
    // the callback therefore holds references and checks both again.
    ruler->ShowClickNodeHand(node, [self, cell] {
        auto* panel = self.Get();
        auto* target = cell.Get();
        if (panel && target) panel->OnNodeSelect(target);
    });
}

void RulerBingoPanelCtrl::OnNodeSelect(RulerBingoGridNode* node) {
    if (node) node->DoNodeSelect();
}

void RulerBingoPanelCtrl::ResetNodes() {
    // An empty list returns before ResetCenter, so in that case the centre stays as it is.
    if (selectNodeIndexs.empty()) return;
    for (std::int32_t number : selectNodeIndexs) {
        if (auto* node = GetNodeByNumber(number)) {
            node->RestNode();
            OnReSetNode(node);
        }
    }
    ResetCenter();
}

void RulerBingoPanelCtrl::ShowBIngoEffect() {
    // The call is virtual, so a themed panel's own effect routine is the one started.
    StartRoutine(ShowBingoEffectIen());
}

engine::Routine RulerBingoPanelCtrl::ShowBingoEffectIen() {
    if (engine::GameObject* effect = Child("BingoEffect")) {
        effect->SetActive(true);
        AnimationExtent::OrderPlay(effect->GetComponent<engine::Animation>());
    }
    co_await engine::Seconds(3);
}

void RulerBingoPanelCtrl::HiddenBingoEffct() {
    if (engine::GameObject* effect = Child("BingoEffect")) effect->SetActive(false);
}
