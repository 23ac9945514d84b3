#pragma once
// The special cells of the themed rooms' cards as plain calculations: which cells get the room's mark and
// value, which of them get numbers from the round's ball list (all on a card planned to win, all but one or
// two on a card planned to lose, so the calls alone never finish it), the rooms' value lists (gold amounts,
// pig materials, diamonds, cannons), and the relic slot a collected diamond flies to. Draws come from the
// engine's generator for the cell order and from the shared one for the values, as the rooms do. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

struct SpecialCells {
    static constexpr std::int32_t CellCount = 25;
    static constexpr std::int32_t CenterIndex = 12;  // the free centre never holds a special value
    static constexpr std::int32_t GoldTotal = 30;    // gold a card needs; also the sum of its amounts
    static constexpr std::int32_t GoldMin = 1;
    static constexpr std::int32_t GoldMax = 5;
    static constexpr std::int32_t GoldCellsMin = 6;  // gold cells: 6 to 9
    static constexpr std::int32_t GoldCellsMax = 9;
    static constexpr std::int32_t MaterialsPerHouse = 3;
    static constexpr std::int32_t HouseTypes = 3;  // grass 1, wood 2, stone 3
    static constexpr std::int32_t DiamondCells = 5;

    struct Mark {
        std::int32_t index = 0;         // cell index, v + 5h
        std::int32_t specilType = 0;    // the room's value on the cell
        std::int32_t keyNodeState = 0;  // 1: a ball-list number, 3: one off the list
    };

    // How many of n special cells get ball-list numbers: n for a card planned to win, else n - r with r
    // clamped to 1 or 2.
    static std::int32_t CalledCount(std::int32_t n, std::int32_t targetBingoCount, std::int32_t r);
    // The marks of the first values.size() cells of the shuffled order, the first calledCount on the list.
    static std::vector<Mark> Plan(const std::vector<std::int32_t>& shuffledCells,
                                  const std::vector<std::int32_t>& values, std::int32_t calledCount);
    // The 24 cells other than the centre, shuffled by the engine's generator.
    static std::vector<std::int32_t> ShuffledCells();
    // A whole plan as a card makes it: shuffled cells, CalledCount with the engine's draw of 1 or 2.
    static std::vector<Mark> MakePlan(const std::vector<std::int32_t>& values, std::int32_t targetBingoCount);

    // n amounts of 1 to 5 adding up to 30, in random order (empty when n cannot make 30).
    static std::vector<std::int32_t> GoldAmounts(std::int32_t n);
    // Three of each house type, in random order.
    static std::vector<std::int32_t> PigMaterials();
    // n cells that all carry 1 (diamonds, cannons).
    static std::vector<std::int32_t> Ones(std::int32_t n) {
        return std::vector<std::int32_t>(n > 0 ? n : 0, 1);
    }

    // The relic slot (child index) the nowCount-th collected diamond fills, by the slot order; none when the
    // order has no such entry or the relic has no child at that index.
    static std::optional<std::int32_t> RelicSlot(const std::vector<std::int32_t>& order,
                                                 std::int32_t nowCount, std::int32_t slotCount);
};
