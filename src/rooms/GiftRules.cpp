/*
 * Computes falls, card plans, rocket targets and payouts from the values passed in, keeping no
 * state between calls. MoveDownGifts finds each resting place with GetCanMoveNode and writes it
 * into the caller's grid; CheckGetBingo then reads the bottom row, so it sees landed gifts only
 * after that step. Plans and rocket picks come back as cell indices for the caller to apply.
 */
#include "rooms/GiftRules.h"

#include <cmath>

#include "framework/CommonTools.h"

// Subtracting 1 gives the cell below only within a column, so the row test comes first: it stops
// the walk at row 0 before it enters the previous column. A gift at 9 with 8 and 7 daubed but not
// 6 rests at 7.
std::int32_t GiftRules::GetCanMoveNode(const Grid& grid, std::int32_t index) {
    std::int32_t at = index;
    while (Row(at) > 0 && grid.selected[static_cast<std::size_t>(at - 1)]) --at;
    return at;
}

std::vector<GiftRules::Move> GiftRules::MoveDownGifts(Grid& grid) {
    std::vector<Move> moves;
    // A gift can only move to a lower index, which the loop has already passed, so none is moved
    // twice.
    for (std::int32_t i = 0; i < CellCount; ++i) {
        if (!grid.gift[static_cast<std::size_t>(i)] || Row(i) == 0) continue;
        const std::int32_t to = GetCanMoveNode(grid, i);
        if (to == i) continue;
        grid.gift[static_cast<std::size_t>(i)] = false;
        grid.gift[static_cast<std::size_t>(to)] = true;
        moves.push_back({i, to});
    }
    return moves;
}

std::vector<std::int32_t> GiftRules::CheckGetBingo(const Grid& grid) {
    std::vector<std::int32_t> cells;
    for (std::int32_t h = 0; h < Size; ++h)
        if (grid.gift[static_cast<std::size_t>(Index(h, 0))]) cells.push_back(Index(h, 0));
    return cells;
}

std::vector<std::int32_t> GiftRules::KeyCells(std::int32_t targetBingoCount) {
    std::vector<std::int32_t> columns{0, 1, 2, 3, 4};
    std::vector<std::int32_t> cells;
    if (targetBingoCount != 0) {
        CommonTools::RandomConfuseList(columns);
        for (std::size_t c = 0; c < 2; ++c)
            for (std::int32_t v = 0; v < Size; ++v) cells.push_back(Index(columns[c], v));
        return cells;
    }
    std::vector<std::int32_t> rows{0, 1, 3, 4};
    CommonTools::RandomConfuseList(rows);
    CommonTools::RandomConfuseList(columns);
    // Dropping one shuffled column leaves four to pair with the four rows: columns 0, 4, 1, 3 with
    // rows 3, 0, 4, 1 give cells 3, 20, 9, 16.
    columns.erase(columns.begin());
    for (std::size_t i = 0; i < columns.size(); ++i) cells.push_back(Index(columns[i], rows[i]));
    return cells;
}

GiftRules::RocketPick GiftRules::PickRocketCells(const Grid& grid,
                                                 const std::vector<std::int32_t>& shuffledTopCells) {
    RocketPick pick;
    for (std::int32_t i = 0; i < CellCount && pick.giftCells.size() < BingoGifts; ++i)
        if (grid.gift[static_cast<std::size_t>(i)]) pick.giftCells.push_back(i);
    for (std::int32_t cell : shuffledTopCells) {
        if (pick.giftCells.size() + pick.newGiftCells.size() >= BingoGifts) break;
        if (Row(cell) != Size - 1 || grid.selected[static_cast<std::size_t>(cell)]) continue;
        pick.newGiftCells.push_back(cell);
    }
    return pick;
}

std::vector<GiftCollection> GiftRules::RewardTable() {
    return {{0.6f, {{"Coin", 200}}}, {0.3f, {{"Coin", 300}}}, {0.1f, {{"Coin", 400}}}};
}

std::int32_t GiftRules::RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float rest = value - lower;
    std::int32_t whole = static_cast<std::int32_t>(lower);
    // An exact half goes up only from an odd whole: 2.5 gives 2, 3.5 gives 4.
    if (rest > 0.5f || (rest == 0.5f && whole % 2 != 0)) ++whole;
    return whole;
}

std::int32_t GiftRules::Payout(std::int32_t amount, float rate) {
    const float product = rate * static_cast<float>(amount);
    return RoundHalfToEven(product);
}
