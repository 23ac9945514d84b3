#pragma once
// What the themed rooms' cards share on top of the card base: no line patterns
// count, the special cells are planned and numbered the same way
// (SpecialCells), the room's one bingo is a special bingo, the bingo effect is
// a sound and the card's "BingoEffect" animation, and a card the room has
// locked (at its bingo, or when the pirate's own ship sinks) is left alone by
// the room's daub logic for the rest of the round, so a late tool daub can
// neither win it again nor pay it twice. A component of the card's object; its
// delayed steps are tied to it. Main thread only.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "round/BingoGamePlaneCtrl.h"

class ThemedPlaneCtrl : public BingoGamePlaneCtrl {
public:
    std::vector<Cells> GetBingShapeByState(std::int32_t state) override;
    // The sound, the footer's tip for the count and the card's bingo effect, played from the start and hidden
    // when its time is up.
    void ShowBingoEffect(std::int32_t bingoCount) override;

    // Stops the card taking daubs and marks it as finished for the room's own
    // rules.
    void LockByRoom();
    bool IsRoomLocked() const { return roomLocked; }

    BingoGirdNode* CellAt(std::int32_t index) const;
    Cells SpecialCellsOf(std::int32_t specilType = -1) const;  // -1: every cell with a room mark
    // Shows or hides the child of the cell's view named name.
    static void ShowCellChild(BingoGirdNode* cell, std::string_view name, bool show);
    // Hides every child of the cell's view, the last first.
    static void HideCellChildren(BingoGirdNode* cell);
    static void HideDaubMark(BingoGirdNode* cell);

protected:
    // Marks the special cells with values (SpecialCells::MakePlan) and makes the
    // card's numbers with that many planned balls.
    void PlanSpecialCells(const std::vector<std::int32_t>& values);
    // The room's bingo: the special-bingo count + 1; with isUpdateAll the total
    // is summed at once (the rocket), without it the card's re-count after the
    // daub reports it.
    void RaiseSpecilBingo(bool isUpdateAll);
    // Runs fn after seconds unless the card is gone by then.
    void Later(float seconds, std::function<void()> fn);
    // The rocket's message 155 after wait seconds (the base waits 2 s).
    void PostRocketFinish(float wait);
    // The rocket's step of the rooms that collect their special cells: after its 3 s flight each special cell
    // of specilType (-1: every one) not daubed yet is emptied and handed to onCell, then afterWalk runs.
    // Neither runs when the card is gone by then, so both may use the card.
    void RocketOverSpecialCells(std::int32_t specilType, std::function<void(BingoGirdNode*)> onCell,
                                std::function<void()> afterWalk);

private:
    bool roomLocked = false;
    int effectShows = 0;  // bingo effects shown so far; a hide belongs to the last
};
