/*
 * Gives a themed room's card its special cells, its bingo effect, its lock and its rocket step.
 * PlanSpecialCells writes the plan onto the grid's cells, and the room's rules later find those
 * cells again with SpecialCellsOf through the specilType left there. No line shapes are offered,
 * so RaiseSpecilBingo supplies the bingo. Delayed work goes through Later, which ties it to the
 * card. The static cell helpers accept a null cell, so a failed CellAt lookup can be passed
 * straight on.
 */
#include "rooms/ThemedPlaneCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "rooms/ClassVideoBingoPlaneCtrl.h"
#include "rooms/SpecialCells.h"
#include "round/BingoTimeGird.h"

std::vector<BingoGamePlaneCtrl::Cells> ThemedPlaneCtrl::GetBingShapeByState(std::int32_t) {
    return {};
}

void ThemedPlaneCtrl::ShowBingoEffect(std::int32_t bingoCount) {
    SoundManager::instance()->PlayBingoSound(SoundType::bingo1);
    // The footer keeps the bingo for the rest of the round; the burst over the card plays and goes, as on a
    // classic card still in play, though the room has locked this one.
    ClassVideoBingoPlaneCtrl::ShowBingoTip(transform().Find("Buttons"), bingoCount);
    engine::Transform* effect = bingoEffect();
    if (!effect) return;
    effect->gameObject().SetActive(true);
    AnimationExtent::OrderPlay(effect->gameObject().GetComponent<engine::Animation>());
    ++effectShows;
    // The lambda keeps the show's number. If show 2 starts before show 1 runs out, show 1's timer
    // finds effectShows at 2 and leaves the effect alone.
    Later(ClassVideoBingoPlaneCtrl::BingoEffectSeconds, [this, show = effectShows] {
        // Only the last show hides it, so a second bingo effect is not cut short by the first one's time.
        if (show != effectShows) return;
        if (engine::Transform* shown = bingoEffect()) shown->gameObject().SetActive(false);
    });
}

void ThemedPlaneCtrl::LockByRoom() {
    roomLocked = true;
    SetPlaneCanOpration(false);
}

BingoGirdNode* ThemedPlaneCtrl::CellAt(std::int32_t index) const {
    BingoTimeGird* grid = Grid();
    // A missing grid and an index outside it both give null, so callers have one case to check.
    if (!grid || index < 0 || index >= static_cast<std::int32_t>(grid->allNewGirdNodes().size()))
        return nullptr;
    return grid->allNewGirdNodes()[static_cast<std::size_t>(index)].get();
}

BingoGamePlaneCtrl::Cells ThemedPlaneCtrl::SpecialCellsOf(std::int32_t specilType) const {
    Cells cells;
    if (BingoTimeGird* grid = Grid())
        for (const auto& cell : grid->allNewGirdNodes())
            if (cell && (specilType < 0 ? cell->specilType > 0 : cell->specilType == specilType))
                cells.push_back(cell.get());
    return cells;
}

void ThemedPlaneCtrl::ShowCellChild(BingoGirdNode* cell, std::string_view name, bool show) {
    if (!cell || !cell->nodeObj) return;
    if (engine::Transform* child = cell->nodeObj->Find(name)) child->gameObject().SetActive(show);
}

void ThemedPlaneCtrl::HideCellChildren(BingoGirdNode* cell) {
    if (!cell || !cell->nodeObj) return;
    EngineExtention::OprationChilds(&cell->nodeObj->gameObject(),
                                    [](int, engine::GameObject* child) { child->SetActive(false); });
}

void ThemedPlaneCtrl::HideDaubMark(BingoGirdNode* cell) {
    if (cell && cell->seleced) cell->seleced->SetActive(false);
}

void ThemedPlaneCtrl::PlanSpecialCells(const std::vector<std::int32_t>& values) {
    // The marks go onto the cells before DoCreateUseNumbers runs, so that keyNodeState is in place
    // when the numbers are made.
    for (const SpecialCells::Mark& mark : SpecialCells::MakePlan(values, TargetBingoCount)) {
        BingoGirdNode* cell = CellAt(mark.index);
        if (!cell) continue;
        cell->specilType = mark.specilType;
        cell->keyNodeState = mark.keyNodeState;
    }
    DoCreateUseNumbers(static_cast<std::int32_t>(values.size()));
}

void ThemedPlaneCtrl::RaiseSpecilBingo(bool isUpdateAll) {
    UpdateBingoCount(
        BingoType::SpecilBingo, [](std::int32_t count) { return count + 1; }, isUpdateAll);
}

void ThemedPlaneCtrl::Later(float seconds, std::function<void()> fn) {
    // The card is passed to both the action and the timer, which is why ShowBingoEffect can
    // capture this directly.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(fn), this), seconds, this);
}

void ThemedPlaneCtrl::PostRocketFinish(float wait) {
    engine::Ref<BingoGamePlaneCtrl> self(this);
    Later(wait, [self] { MessageManger::SendMessage(ProjectMessage::OnUseRocketAniFinish, self); });
}

void ThemedPlaneCtrl::RocketOverSpecialCells(std::int32_t specilType, std::function<void(BingoGirdNode*)> onCell,
                                             std::function<void()> afterWalk) {
    engine::Ref<ThemedPlaneCtrl> self(this);
    FlyRocketAnimation(3.0f, [self, specilType, onCell = std::move(onCell), afterWalk = std::move(afterWalk)] {
        ThemedPlaneCtrl* card = self.Get();
        if (!card) return;
        // The cells are looked up when the flight ends, not at launch, so a cell daubed during
        // those 3 s counts as Selected and is skipped. The list is a separate copy, so onCell may
        // change a cell's specilType without upsetting the walk.
        for (BingoGirdNode* cell : card->SpecialCellsOf(specilType)) {
            if (cell->itemState == ItemState::Selected) continue;
            // The cell is emptied before onCell runs, so anything the callback shows on it stays
            // visible.
            HideCellChildren(cell);
            if (onCell) onCell(cell);
        }
        if (afterWalk) afterWalk();
    });
}
