#include "framework/ui/GirdLattice.h"

#include <cmath>

namespace {

// Index along one axis, or -1 when the offset is farther than miss from every point.
int AxisIndex(float offset, float spacing, float miss) {
    float rest = std::fmod(offset, spacing);  // same sign as offset
    if (!(rest <= miss || spacing - rest <= miss)) return -1;
    int index = static_cast<int>(std::trunc((offset - rest) / spacing));
    // Past the half-way mark the tap belongs to the next point. (Counting rest == miss as "next" would move a
    // tap exactly on the miss edge one point too far.)
    if (rest > spacing / 2) ++index;
    return index;
}

}  // namespace

std::optional<std::pair<int, int>> GirdLattice::Hit(float x, float y) const {
    if (!(width > 0) || !(height > 0) || columns <= 0 || rows <= 0) return std::nullopt;
    if (x < startX - missX || x > startX + width * static_cast<float>(columns - 1) + missX) return std::nullopt;
    if (y < startY - missY || y > startY + height * static_cast<float>(rows - 1) + missY) return std::nullopt;
    int column = AxisIndex(x - startX, width, missX);
    int row = AxisIndex(y - startY, height, missY);
    if (column < 0 || row < 0) return std::nullopt;
    if (column >= columns) column = columns - 1;
    if (row >= rows) row = rows - 1;
    return std::pair{column, row};
}
