/*
 * Measures and places children in equal cells, one axis per call. CalculateLayout reports the
 * group's own size needs, and SetLayout turns each child's index into a column and row and
 * positions it; both use the child list from LayoutChildren. A flexible grid derives its counts
 * from the current rectangle, so with a horizontal start axis the width must be settled before the
 * height is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

std::pair<int, int> GridLayoutGroup::CellCounts(int count) const {
    count = std::max(count, 0);
    int n = std::max(1, constraintCount);
    // Rounds up, so a partly filled line counts: 7 children in 3 columns need (7 + 2) / 3 = 3
    // rows.
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    if (constraint == Constraint::FixedColumnCount) return {n, ceilDiv(count, n)};
    if (constraint == Constraint::FixedRowCount) return {ceilDiv(count, n), n};
    // Flexible: as many as fit along the start axis.
    auto fit = [](float size, float cell, float gap) {
        // One gap is added to the size because n cells have only n - 1 gaps: 320 wide with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a
        // cell that fits exactly. At least one cell is returned, also when cell and gap add up to
        // nothing.
        return cell + gap <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((size + gap + 0.001f) / (cell + gap))));
    };
    if (startAxis == Axis::Horizontal) {
        int columns = fit(Size(0) - padding.horizontal(), cellSize.x, spacing.x);
        return {columns, ceilDiv(count, columns)};
    }
    int rows = fit(Size(1) - padding.vertical(), cellSize.y, spacing.y);
    return {ceilDiv(count, rows), rows};
}

LayoutSizes GridLayoutGroup::CalculateLayout(int axis) {
    auto count = static_cast<int>(LayoutChildren().size());
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    int minCells = 1, preferredCells = 1;
    bool columnsAxis = axis == 0;
    if (constraint == Constraint::FixedColumnCount) {
        int columns = std::max(1, constraintCount);
        minCells = preferredCells = columnsAxis ? columns : (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        minCells = preferredCells = columnsAxis ? (count + rows - 1) / rows : rows;
    } else if (columnsAxis) {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // one.
        preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        minCells = preferredCells = CellCounts(count).second;
    }
    // Three cells of 100 with gaps of 10 take 320 plus padding; the max keeps zero cells from
    // adding a negative gap.
    auto extent = [&](int cells) { return pad + cell * static_cast<float>(cells) + gap * static_cast<float>(std::max(0, cells - 1)); };
    return {extent(minCells), extent(preferredCells), 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutChildren();
    auto count = static_cast<int>(children.size());
    // Also guards the divisions below, since a fixed constraint gives zero rows or columns for no
    // children.
    if (count == 0) return;
    auto [columns, rows] = CellCounts(count);
    // Counts the cells really filled, not those that would fit: 2 children with room for 5 columns
    // use 2, so StartOffset aligns the block that is seen.
    int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, count) : (count + rows - 1) / rows;
    int usedRows = startAxis == Axis::Horizontal ? (count + columns - 1) / columns : std::min(rows, count);
    usedColumns = std::max(1, usedColumns);
    usedRows = std::max(1, usedRows);
    float required = axis == 0 ? cellSize.x * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(usedColumns - 1)
                               : cellSize.y * static_cast<float>(usedRows) + spacing.y * static_cast<float>(usedRows - 1);
    float start = StartOffset(axis, required);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 columns and a horizontal start axis, child 5 lands in column 2 of row 1.
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the used cells: column 2 of 3 becomes column 0, so filling starts at the
        // right edge of the block.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        if (axis == 0)
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                              start + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        else
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                              start + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace engine
