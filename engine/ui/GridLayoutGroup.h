#pragma once
// Children in a grid of cellSize cells, spacing apart, filled from startCorner along startAxis; the column or
// row count is fixed by constraint or follows the group's size. Children are sized to the cell.
// Owned by its GameObject.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    ENGINE_FIELDS_WITH_BASE(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint,
                            constraintCount)

    std::uint64_t LayoutSignature() const override { return detail::LayoutHash().Add(*this).Value(); }
    LayoutSizes CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

    // Columns and rows for `count` children in the current rectangle.
    std::pair<int, int> CellCounts(int count) const;
};
ENGINE_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM(GridLayoutGroup::Axis, Horizontal, Vertical)
ENGINE_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

}  // namespace engine
