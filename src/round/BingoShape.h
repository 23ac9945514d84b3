#pragma once
// The number-shape model the card-number generators plan on: a hori x vert grid of BingoNumber, the line list
// the classic card chooses its planned lines from, and the key cells that meet every winning pattern. Every
// flat index is column-major, v + vert * h. Plain value; draws come from the shared generator (RandomHelper),
// so it is main-thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "round/BingoNumber.h"

class BingoShape {
public:
    using Cell = std::shared_ptr<BingoNumber>;
    using Line = std::vector<Cell>;

    BingoShape() = default;  // the collections only; InitShape builds the grid
    BingoShape(std::int32_t hori, std::int32_t vert);
    BingoShape(std::int32_t hori, std::int32_t vert, const std::vector<std::int32_t>& numbers);

    // The cell (h, v); null when the grid was never built or outside it.
    BingoNumber* operator()(std::int32_t h, std::int32_t v) const;

    std::int32_t hori() const { return m_hori; }
    std::int32_t vert() const { return m_vert; }

    std::vector<std::vector<Cell>> shape;  // [h][v]
    std::vector<Line> bingoShape;          // the line list, filled by CreateBingoShape
    std::vector<Cell> keyNumber;
    std::vector<Cell> dontkeyNumber;
    // Each key cell's companions: the other cells of its row, then the other cells of its column.
    std::map<const BingoNumber*, std::vector<Line>> keyToDontKeyMap;

    void InitShape(std::int32_t hori, std::int32_t vert);
    // Cell (h, v) takes numbers[v + vert * h]; nothing when the list is shorter than the grid.
    void InitShapeNumber(const std::vector<std::int32_t>& numbers);
    std::vector<Cell> GetAllNodes() const;  // column-major
    // Lines of the n x n line list: four corners and centre, the two diagonals, the columns, the rows.
    void CreateBingoShape();
    void CreateKeyAndNoKeyNumber();
    std::vector<Line> GetDontKey(std::int32_t h, std::int32_t v) const;

    void SetShapeState(std::int32_t h, std::int32_t v, bool state);
    void SetShapeState(const std::vector<std::int32_t>& numbers);  // marks every cell whose number is listed
    void ClearnState(bool state);
    std::vector<Line> GetShapeBingo() const;  // the lines of bingoShape whose cells are all marked

    void PrintShape() const;
    void PrintKeyNumber() const;

    // The key set of a card: six cells on a 5 x 5 card, never the centre, at least one on every winning
    // pattern. Odd squares of side 5 or more only; other sizes take GetKeyNumberIndexByNoShape.
    static std::vector<std::int32_t> GetKeytNumberIndex(std::int32_t hori, std::int32_t vert);
    // One cell per column and row of shuffled columns and rows, the longer side's rest paired at random.
    static std::vector<std::int32_t> GetKeyNumberIndexByNoShape(std::int32_t hori, std::int32_t vert);

private:
    std::int32_t m_hori = 0;
    std::int32_t m_vert = 0;
};
