#pragma once
// Lays its children out in a column, top to bottom (or reversed). Owned by its GameObject.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    LayoutSizes CalculateLayout(int axis) override { return CalculateAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace engine
