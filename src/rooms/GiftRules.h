#pragma once
// The gift room's rules as plain calculations over a card's 5 x 5 state (index v + 5h, v the row from the
// bottom): where a new gift may appear, how far each gift falls through the daubed cells below it, when two
// gifts on the bottom row make the card's bingo, which two cells the rocket sends down, and what an opened
// gift pays. The card and the room screen call these and animate the result; nothing here touches a scene.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One item of a gift's reward row: a BingoNodeType name and an amount.
struct OpenBoxDataItem {
    std::string type;
    std::int32_t count = 0;
    float probability = 0;  // never set or read
};
// One weighted row of the gift reward table.
struct GiftCollection {
    float problit = 0;
    std::vector<OpenBoxDataItem> items;
};

struct GiftRules {
    static constexpr std::int32_t Size = 5;
    static constexpr std::int32_t CellCount = Size * Size;
    static constexpr std::int32_t MaxGiftCount = 3;  // gifts a card can ever make
    static constexpr std::int32_t BingoGifts = 2;    // gifts on the bottom row that make the bingo
    static constexpr float RateMin = 0.1f;           // an opened gift pays rate x amount, rate in [0.1, 1.5]
    static constexpr float RateMax = 1.5f;

    struct Grid {
        std::array<bool, CellCount> selected{};  // daubed
        std::array<bool, CellCount> gift{};      // holds a gift (the cell's specilType 1)
    };
    struct Move {
        std::int32_t from = 0;
        std::int32_t to = 0;
    };

    static std::int32_t Index(std::int32_t h, std::int32_t v) { return v + Size * h; }
    static std::int32_t Row(std::int32_t index) { return index % Size; }
    static std::int32_t Column(std::int32_t index) { return index / Size; }

    // A daub of a top-row cell makes a gift while the card has made fewer than three.
    static bool CanCreateGift(std::int32_t vert, std::int32_t nowGiftCount) {
        return vert + 1 == Size && nowGiftCount < MaxGiftCount;
    }
    // Where a gift at index comes to rest: down its column while the cell below is daubed.
    static std::int32_t GetCanMoveNode(const Grid& grid, std::int32_t index);
    // Moves every gift as far as it can fall, walking the cells in index order (each gift moves once), and
    // returns the moves in that order.
    static std::vector<Move> MoveDownGifts(Grid& grid);
    // The bottom-row cells holding a gift, in column order.
    static std::vector<std::int32_t> CheckGetBingo(const Grid& grid);

    // The cells a card's numbers plan (keyNodeState 1). Planned to win: every cell of two random columns,
    // to be given ball-list numbers. Planned to lose: one cell in each of four random columns, in four
    // different rows other than row 2, to be given numbers that are never called; so by the calls alone at
    // most one column can carry a gift down.
    static std::vector<std::int32_t> KeyCells(std::int32_t targetBingoCount);
    // The cells the rocket sends down: the first two gift cells in index order, or every gift cell and then
    // as many of the shuffled undaubed top-row cells as make two (those get new gifts).
    struct RocketPick {
        std::vector<std::int32_t> giftCells;
        std::vector<std::int32_t> newGiftCells;
    };
    static RocketPick PickRocketCells(const Grid& grid, const std::vector<std::int32_t>& shuffledTopCells);

    // The table's constant base rows: 200, 300 or 400 coins with weights 0.6, 0.3, 0.1. Draws read these
    // amounts and never write them, so a row drawn twice in a round pays from the same base.
    static std::vector<GiftCollection> RewardTable();
    // What an item of base amount pays at rate: round(rate x amount), the product in single precision,
    // halves to the even whole number.
    static std::int32_t Payout(std::int32_t amount, float rate);
    static std::int32_t RoundHalfToEven(float value);
};
