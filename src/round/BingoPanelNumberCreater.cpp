/*
 * Deals a card's numbers one column at a time, steering which cells get numbers from the ball
 * list. The card's planning marks are copied into a plain list first, and the static generators
 * work on that copy alone. Both generators share one filling loop and differ in the rule that
 * picks a cell's number. The result is just a list of numbers; no cell is changed here.
 */
#include "round/BingoPanelNumberCreater.h"

#include <algorithm>

#include "framework/CommonTools.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoShape.h"
#include "round/BingoTimeGird.h"
#include "shared/RandomHelper.h"

using ClientServerLib::RandomHelper;

namespace {

// The numbers of one column, split by the ball list. Every number taken leaves all three lists.
struct ColumnNumbers {
    std::vector<std::int32_t> pool;      // the column's 15 numbers, random order
    std::vector<std::int32_t> called;    // pool's numbers on the ball list, in pool order
    std::vector<std::int32_t> uncalled;  // pool less the ball list (order of the list subtraction)

    ColumnNumbers(std::int32_t h, const std::vector<bool>& onBallList) {
        pool = PlayerDataMannager::CreateNumbersForRange(15 * h + 1, 15 * h + 16, 15, true);
        uncalled = pool;
        std::vector<std::int32_t> ballsHere;
        for (std::int32_t n : pool)
            if (IsOn(onBallList, n)) {
                called.push_back(n);
                ballsHere.push_back(n);
            }
        CommonTools::ExceptList(uncalled, ballsHere);
    }
    static bool IsOn(const std::vector<bool>& onBallList, std::int32_t n) {
        return n >= 0 && n < static_cast<std::int32_t>(onBallList.size()) &&
               onBallList[static_cast<std::size_t>(n)];
    }
    // Gives a called number once only called ones remain in the column. The pool must not be
    // empty, which holds while a card has at most 15 rows, since each cell takes one number.
    std::int32_t TakeUncalledOrAny() const { return uncalled.empty() ? pool.front() : uncalled.front(); }
    void Take(std::int32_t n) {
        auto drop = [n](std::vector<std::int32_t>& list) {
            auto it = std::find(list.begin(), list.end(), n);
            if (it != list.end()) list.erase(it);
        };
        drop(pool);
        drop(called);
        drop(uncalled);
    }
};

// Indexed by ball number. The mask reaches past both the largest ball and the last column, and
// negative balls are ignored.
std::vector<bool> BallListMask(const std::vector<std::int32_t>& balls, std::int32_t hori) {
    std::int32_t top = 15 * hori + 16;
    for (std::int32_t n : balls) top = std::max(top, n + 1);
    std::vector<bool> mask(static_cast<std::size_t>(top), false);
    for (std::int32_t n : balls)
        if (n >= 0) mask[static_cast<std::size_t>(n)] = true;
    return mask;
}

// An index past the end reads as 0, an unplanned cell, so a short or empty span is allowed.
std::int32_t StateAt(std::span<const std::int32_t> states, std::int32_t index) {
    return index < static_cast<std::int32_t>(states.size()) ? states[static_cast<std::size_t>(index)] : 0;
}

// Marks the first count cells of the shape's cells in shuffled order.
BingoShape MarkedShape(std::int32_t hori, std::int32_t vert, std::int32_t count) {
    BingoShape shape(hori, vert);
    // The list shares its cells with the shape, so shuffling it changes only the order of
    // visiting, while the marks land on the shape that is returned.
    std::vector<BingoShape::Cell> cells = shape.GetAllNodes();
    RandomHelper::RandomConfuse(cells);
    // A negative count marks nothing, and one above the number of cells marks them all.
    const std::int32_t marked = std::clamp(count, 0, static_cast<std::int32_t>(cells.size()));
    for (std::int32_t i = 0; i < marked; ++i) cells[static_cast<std::size_t>(i)]->isSelect = true;
    return shape;
}

// Draws as the generators do for their own copy of the ball list; the copy's order decides nothing.
void ShuffleACopy(const std::vector<std::int32_t>& balls) {
    std::vector<std::int32_t> copy = balls;
    RandomHelper::RandomConfuse(copy);
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// The card's numbers column by column, bottom to top: choose(column, h, v) picks each cell's number, which
// then leaves the column's lists.
template <class Choose>
std::vector<std::int32_t> FillColumns(std::int32_t hori, std::int32_t vert,
                                      const std::vector<bool>& onBallList, Choose&& choose) {
    std::vector<std::int32_t> result;
    result.reserve(static_cast<std::size_t>(hori * vert));
    for (std::int32_t h = 0; h < hori; ++h) {
        ColumnNumbers column(h, onBallList);
        for (std::int32_t v = 0; v < vert; ++v) {
            const std::int32_t number = choose(column, h, v);
            result.push_back(number);
            // Leaving all three lists keeps a number from being dealt twice in its column. The
            // columns' ranges don't overlap, so the whole card is free of duplicates.
            column.Take(number);
        }
    }
    return result;
}

}  // namespace

BingoPanelNumberCreater::HaveBingoBudget BingoPanelNumberCreater::GetHaveBingoBudget(
    std::int32_t a, std::int32_t addCallNumberCount, bool isFoceCount) {
    // With a = 14 and no forcing, a count of 4 marks 10 cells with a budget of 14, and a count of
    // 0 marks 14 with a budget of 14. A count of 16 exceeds a and forces: no cell is marked and
    // the budget is 16, so only cells planned with state 1 can draw on it.
    const bool force = isFoceCount || a < addCallNumberCount;
    HaveBingoBudget result;
    result.markedCount = force ? 0 : (addCallNumberCount > 0 ? a - addCallNumberCount : a);
    result.budget = force ? addCallNumberCount : a;
    return result;
}

std::vector<std::int32_t> BingoPanelNumberCreater::MakeHaveBingoNumbers(
    std::int32_t hori, std::int32_t vert, std::span<const std::int32_t> keyNodeStates,
    const std::vector<std::int32_t>& systemCallNumber, std::int32_t addCallNumberCount, bool isFoceCount) {
    const std::int32_t a = RandomHelper::Random(10, 18);
    const std::vector<std::int32_t> keys = BingoShape::GetKeytNumberIndex(hori, vert);
    const HaveBingoBudget plan = GetHaveBingoBudget(a, addCallNumberCount, isFoceCount);
    const BingoShape shape = MarkedShape(hori, vert, plan.markedCount);
    ShuffleACopy(systemCallNumber);
    const std::vector<bool> onBallList = BallListMask(systemCallNumber, hori);
    std::int32_t budget = plan.budget;

    return FillColumns(hori, vert, onBallList, [&](ColumnNumbers& column, std::int32_t h, std::int32_t v) {
        const std::int32_t index = v + vert * h;
        const std::int32_t state = StateAt(keyNodeStates, index);
        const bool key = Contains(keys, index);
        const bool marked = shape(h, v)->isSelect;
        // A called number goes to a cell of state 1, key or not, or to a marked cell that is
        // neither a key nor of state 3. The budget covers the whole card and cells come column by
        // column, so when it runs out, it is the later columns that go without.
        if (budget > 0 && !column.called.empty() && (state == 1 || (!key && marked && state != 3))) {
            --budget;
            return column.called.front();
        }
        return column.TakeUncalledOrAny();
    });
}

std::vector<std::int32_t> BingoPanelNumberCreater::MakeNoBingoNumbers(
    std::int32_t hori, std::int32_t vert, std::span<const std::int32_t> keyNodeStates,
    const std::vector<std::int32_t>& systemCallNumber, std::int32_t addCallNumberCount) {
    // Settled before the marking, because the same count decides how many cells are marked.
    if (addCallNumberCount < 0) addCallNumberCount = RandomHelper::Random(10, 18);
    const std::vector<std::int32_t> keys = BingoShape::GetKeytNumberIndex(hori, vert);
    const BingoShape shape = MarkedShape(hori, vert, addCallNumberCount);
    ShuffleACopy(systemCallNumber);
    const std::vector<bool> onBallList = BallListMask(systemCallNumber, hori);

    return FillColumns(hori, vert, onBallList, [&](ColumnNumbers& column, std::int32_t h, std::int32_t v) {
        const std::int32_t index = v + vert * h;
        // Tested before the marks, so a planned cell gets a called number only when its column has
        // no other left.
        if (StateAt(keyNodeStates, index) == 1) return column.TakeUncalledOrAny();
        if (addCallNumberCount > 0 && shape(h, v)->isSelect && !Contains(keys, index) &&
            !column.called.empty()) {
            --addCallNumberCount;
            return column.called.front();
        }
        // The remaining cells take the column's next number, called or not, so the card can hold
        // more called numbers than the count.
        return column.pool.front();
    });
}

std::optional<std::vector<std::int32_t>> BingoPanelNumberCreater::CardKeyNodeStates() const {
    if (!panel || !panel->Grid()) return std::nullopt;
    std::vector<std::int32_t> states;
    states.reserve(static_cast<std::size_t>(panel->hori * panel->vert));
    for (std::int32_t h = 0; h < panel->hori; ++h)
        for (std::int32_t v = 0; v < panel->vert; ++v) {
            BingoGirdNode* cell = panel->Grid()->GetNode(h, v);
            // Pushed in the order of the generators' index v + vert * h. The marks are read as
            // they stand now, so planning has to be finished before the numbers are made.
            states.push_back(cell ? cell->keyNodeState : 0);
        }
    return states;
}

std::optional<std::vector<std::int32_t>> BingoPanelNumberCreater::CreateHaveBingoPanelNumbers(
    const std::vector<std::int32_t>& systemCallNumber, std::int32_t addCallNumberCount, bool isFoceCount) {
    auto states = CardKeyNodeStates();
    // Having states also proves that the card pointer used below is set.
    if (!states) return std::nullopt;
    return MakeHaveBingoNumbers(panel->hori, panel->vert, *states, systemCallNumber, addCallNumberCount,
                                isFoceCount);
}

std::optional<std::vector<std::int32_t>> BingoPanelNumberCreater::CreateNoBingoPnaelNumbers(
    const std::vector<std::int32_t>& systemCallNumber, std::int32_t addCallNumberCount) {
    auto states = CardKeyNodeStates();
    if (!states) return std::nullopt;
    return MakeNoBingoNumbers(panel->hori, panel->vert, *states, systemCallNumber, addCallNumberCount);
}
