/*
 * Works out which cells of a card are special, what value each one carries and whether its number
 * comes from the ball list. MakePlan joins the steps: it shuffles the cells, takes the called
 * count from CalledCount and lets Plan pair cells with values. GoldAmounts and PigMaterials build
 * value lists in random order that can be fed to it. No state is kept between calls apart from
 * that of the random generators.
 */
#include "rooms/SpecialCells.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/CommonTools.h"
#include "shared/RandomHelper.h"

using ClientServerLib::RandomHelper;

std::int32_t SpecialCells::CalledCount(std::int32_t n, std::int32_t targetBingoCount, std::int32_t r) {
    if (targetBingoCount > 0) return n;
    // With n = 5 and r = 2, three cells are called. With n = 1 and r = 2 the difference is -1,
    // which is raised to 0.
    return std::max(0, n - std::clamp(r, 1, 2));
}

std::vector<SpecialCells::Mark> SpecialCells::Plan(const std::vector<std::int32_t>& shuffledCells,
                                                   const std::vector<std::int32_t>& values,
                                                   std::int32_t calledCount) {
    std::vector<Mark> marks;
    const std::size_t count = std::min(shuffledCells.size(), values.size());
    // Pairs go by position, so with calledCount 3 and five values, positions 0 to 2 get state 1
    // and positions 3 and 4 get state 3. Values beyond the number of cells are dropped.
    for (std::size_t i = 0; i < count; ++i)
        marks.push_back({shuffledCells[i], values[i], static_cast<std::int32_t>(i) < calledCount ? 1 : 3});
    return marks;
}

std::vector<std::int32_t> SpecialCells::ShuffledCells() {
    std::vector<std::int32_t> cells;
    for (std::int32_t i = 0; i < CellCount; ++i)
        if (i != CenterIndex) cells.push_back(i);
    CommonTools::RandomConfuseList(cells);
    return cells;
}

std::vector<SpecialCells::Mark> SpecialCells::MakePlan(const std::vector<std::int32_t>& values,
                                                       std::int32_t targetBingoCount) {
    std::vector<std::int32_t> cells = ShuffledCells();
    const std::int32_t n = static_cast<std::int32_t>(values.size());
    const std::int32_t r = targetBingoCount > 0 ? 0 : engine::Random::Range(1, 3);
    return Plan(cells, values, CalledCount(n, targetBingoCount, r));
}

std::vector<std::int32_t> SpecialCells::GoldAmounts(std::int32_t n) {
    // Six amounts can reach 30 only as six fives, and five amounts stop at 25, so n must be at
    // least 6.
    std::vector<int> amounts = RandomHelper::RandomAlloc(GoldTotal, n, GoldMax, GoldMin);
    RandomHelper::RandomConfuse(amounts);
    return {amounts.begin(), amounts.end()};
}

std::vector<std::int32_t> SpecialCells::PigMaterials() {
    std::vector<std::int32_t> materials;
    for (std::int32_t type = 1; type <= HouseTypes; ++type)
        for (std::int32_t i = 0; i < MaterialsPerHouse; ++i) materials.push_back(type);
    RandomHelper::RandomConfuse(materials);
    return materials;
}

std::optional<std::int32_t> SpecialCells::RelicSlot(const std::vector<std::int32_t>& order,
                                                    std::int32_t nowCount, std::int32_t slotCount) {
    if (nowCount < 0 || nowCount >= static_cast<std::int32_t>(order.size())) return std::nullopt;
    const std::int32_t slot = order[static_cast<std::size_t>(nowCount)];
    if (slot < 0 || slot >= slotCount) return std::nullopt;
    return slot;
}
