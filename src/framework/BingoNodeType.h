#pragma once
// Item and tool types of cells, shared by the tool stock, the shop, the rewards and the quest table; stored
// as a 32-bit integer in tables and in the stored power-up stock.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

enum class BingoNodeType : std::int32_t {
    None = 0,
    Coin = 1,
    Xp = 2,
    Box = 3,
    Diamond = 4,
    BingoEffect = 5,
    Bingo = 6,
    AddTime = 7,
    ZhuanShi = 8,
    AutoSelect1 = 9,
    AutoSelect2 = 10,
    AutoSelect3 = 11,
    AutoSelect4 = 12,
    MapSprite = 13,
    AddBall_1 = 14,
    Puzzle = 15,
    BasicPower = 16,
    RarePower = 17,
    EpicPower = 18,
};
ENGINE_ENUM(BingoNodeType, None, Coin, Xp, Box, Diamond, BingoEffect, Bingo, AddTime, ZhuanShi, AutoSelect1,
            AutoSelect2, AutoSelect3, AutoSelect4, MapSprite, AddBall_1, Puzzle, BasicPower, RarePower,
            EpicPower)

struct BingoNodeTypeExtent {
    // The tools that a power pack gathers. The game-data hub exposes them as its basicPower, rarePower and
    // epicPower (alias these; do not copy them).
    static constexpr std::array<BingoNodeType, 3> basicPower{BingoNodeType::Xp, BingoNodeType::Coin,
                                                             BingoNodeType::Box};
    static constexpr std::array<BingoNodeType, 3> rarePower{BingoNodeType::AddBall_1, BingoNodeType::ZhuanShi,
                                                            BingoNodeType::AutoSelect1};
    static constexpr std::array<BingoNodeType, 3> epicPower{BingoNodeType::AutoSelect2,
                                                            BingoNodeType::AutoSelect3, BingoNodeType::Bingo};

    // BasicPower, RarePower and EpicPower: the types that stand for three tools.
    static constexpr bool IsGatherPower(BingoNodeType type) {
        return type == BingoNodeType::BasicPower || type == BingoNodeType::RarePower ||
               type == BingoNodeType::EpicPower;
    }
    // The pack's tools for BasicPower, RarePower and EpicPower; a one-element list of the type itself
    // otherwise.
    static std::vector<BingoNodeType> GetGatherPowers(BingoNodeType type);
};
