#pragma once
// One cell of a number shape (BingoShape): its number, whether it is marked, and its (column, row) with the
// row counted from the bottom. A plain value; shapes hand out shared pointers so the lists of a shape can
// share cells.

#include <cstdint>

class BingoNumber {
public:
    BingoNumber(std::int32_t hori, std::int32_t vert) : hori(hori), vert(vert) {}
    BingoNumber(std::int32_t number, bool isSelect) : number(number), isSelect(isSelect) {}

    std::int32_t number = 0;  // 0 until set
    bool isSelect = false;
    std::int32_t hori = 0;  // column, from the left
    std::int32_t vert = 0;  // row, from the bottom
};
