#pragma once
// Lays its children out in a row, left to right (or reversed). Owned by its GameObject.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    LayoutSizes CalculateLayout(int axis) override { return CalculateAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

}  // namespace engine
