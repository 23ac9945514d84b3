#pragma once
// A plain lattice of positions (columns x rows at fixed spacing): lookups by (column, row) or by a running index,
// and a draw of distinct random cells. Cell (i, j) lies at (start.x + width * i, start.y + height * j, 1).

#include <vector>

#include "engine/core/Math.h"

class Gird {
public:
    Gird(int horiCount, int vertCount, float width, float height, engine::Vector3 startPos);

    // cout distinct cells in random order (the engine's generator); empty for cout <= 0 or above the cell count.
    std::vector<engine::Vector3> GetRandPos(int cout) const;
    // Cell (index / rows, index % rows); the zero vector outside 0..count-1.
    engine::Vector3 GetPosByIndex(int index) const;
    engine::Vector3 GetPos(int ho, int ve) const;  // the zero vector outside the grid
    int Count() const { return m_GirdCount; }
    float Width() const { return m_GirdWidth; }
    float Height() const { return m_GirdHeight; }

private:
    float m_GirdWidth;
    float m_GirdHeight;
    int m_HorizontalCount;
    int m_VerticalCount;
    engine::Vector3 m_StartPos;
    std::vector<engine::Vector3> m_GirdPos;  // column-major: [ho * rows + ve]
    int m_GirdCount = 0;
};
