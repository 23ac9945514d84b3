#pragma once
// The arithmetic of the recycling list FixCountScorll: the window's edges, how many children cover it, where
// slot k lies, and whether a scroll leaves a gap that one recycled child must fill. World units; pure.

#include <optional>

#include "engine/core/Fields.h"

enum class FixCountScorllAspect { horizontal = 0, vertical = 1 };
ENGINE_ENUM(FixCountScorllAspect, horizontal, vertical)

struct FixCountLayout {
    FixCountScorllAspect aspect = FixCountScorllAspect::vertical;
    float centerX = 0;  // the list's world position, taken as the window's centre
    float centerY = 0;
    float activeWidth = 1;
    float activeHeight = 1;
    float childWidth = 1;
    float childHeight = 1;

    float Top() const { return centerY + activeHeight / 2; }
    float Bottom() const { return centerY - activeHeight / 2; }
    float Left() const { return centerX - activeWidth / 2; }
    float Right() const { return centerX + activeWidth / 2; }

    // One child more than the window shows; 0 for a child size that is not positive.
    int ChildCount() const;
    // Slot k's position on the list's axis (x for horizontal, y for vertical); the other axis is the centre's.
    float SlotAxis(int k) const;
    // After a scroll: nothing when both ends are covered, else the direction of the one recycle,
    // true to move the first child behind the last. first and last are the end children's axis positions.
    std::optional<bool> Recycle(float first, float last) const;
    // Distance between neighbouring children along the axis, signed in the direction of the list
    // (+width for horizontal, -height for vertical).
    float Step() const;
};
