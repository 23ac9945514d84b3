/*
 * Answers the recycling list's geometry questions from the window and child sizes alone.
 * Horizontal lists run towards larger x and vertical ones towards smaller y, so the two branches
 * mirror each other's signs and comparisons.
 */
#include "framework/ui/FixCountLayout.h"

#include <cmath>

int FixCountLayout::ChildCount() const {
    bool horizontal = aspect == FixCountScorllAspect::horizontal;
    float active = horizontal ? activeWidth : activeHeight;
    float child = horizontal ? childWidth : childHeight;
    // Written as negated comparisons so that NaN sizes also give 0.
    if (!(child > 0) || !(active >= 0)) return 0;
    // A window of 500 with children of 120 needs 5 to cover it, plus 1, so 6.
    return static_cast<int>(std::ceil(active / child)) + 1;
}

float FixCountLayout::SlotAxis(int k) const {
    float offset = static_cast<float>(k) + 0.5f;
    if (aspect == FixCountScorllAspect::horizontal) return Left() + childWidth * offset;
    return Top() - childHeight * offset;
}

float FixCountLayout::Step() const {
    return aspect == FixCountScorllAspect::horizontal ? childWidth : -childHeight;
}

std::optional<bool> FixCountLayout::Recycle(float first, float last) const {
    if (aspect == FixCountScorllAspect::horizontal) {
        float firstLeft = first - childWidth / 2;
        float lastRight = last + childWidth / 2;
        // If the first child still covers the left edge, the gap is on the right and the answer is
        // true.
        if (firstLeft > Left() || lastRight < Right()) return firstLeft <= Left();
        return std::nullopt;
    }
    float firstTop = first + childHeight / 2;
    float lastBottom = last - childHeight / 2;
    if (lastBottom > Bottom() || firstTop < Top()) return firstTop >= Top();
    return std::nullopt;
}
