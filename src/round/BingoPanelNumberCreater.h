#pragma once
// Makes a card's 25 numbers against the round's ball list, column-major (v + vert * h), column h holding only
// 15h+1 to 15h+15: the have-bingo generator lets the called balls complete what the room planned, the
// no-bingo generator keeps the planned cells off the ball list. One per card, made by the card when it wakes;
// it reads only the card's sizes and its cells' keyNodeState. The pure cores take those directly (tests,
// benchmarks). Main thread only (shared generator and number pool).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class BingoGamePlaneCtrl;

class BingoPanelNumberCreater {
public:
    explicit BingoPanelNumberCreater(BingoGamePlaneCtrl* panel) : panel(panel) {}
    virtual ~BingoPanelNumberCreater() = default;

    // Null (nullopt) when the card or its grid is missing.
    virtual std::optional<std::vector<std::int32_t>> CreateHaveBingoPanelNumbers(
        const std::vector<std::int32_t>& systemCallNumber, std::int32_t addCallNumberCount, bool isFoceCount);
    // A negative addCallNumberCount draws one of 10 to 17.
    virtual std::optional<std::vector<std::int32_t>> CreateNoBingoPnaelNumbers(
        const std::vector<std::int32_t>& systemCallNumber, std::int32_t addCallNumberCount);

    // What the have-bingo generator marks and may serve from the ball list, for a draw a of 10 to 17.
    struct HaveBingoBudget {
        std::int32_t markedCount = 0;
        std::int32_t budget = 0;
    };
    static HaveBingoBudget GetHaveBingoBudget(std::int32_t a, std::int32_t addCallNumberCount,
                                              bool isFoceCount);

    // The generators on plain sizes and planning marks (keyNodeStates column-major, one per cell).
    static std::vector<std::int32_t> MakeHaveBingoNumbers(std::int32_t hori, std::int32_t vert,
                                                          std::span<const std::int32_t> keyNodeStates,
                                                          const std::vector<std::int32_t>& systemCallNumber,
                                                          std::int32_t addCallNumberCount, bool isFoceCount);
    static std::vector<std::int32_t> MakeNoBingoNumbers(std::int32_t hori, std::int32_t vert,
                                                        std::span<const std::int32_t> keyNodeStates,
                                                        const std::vector<std::int32_t>& systemCallNumber,
                                                        std::int32_t addCallNumberCount);

    BingoGamePlaneCtrl* panel;  // the card that owns this creator; not owned

private:
    std::optional<std::vector<std::int32_t>> CardKeyNodeStates() const;
};
