#pragma once
// A row or a column of children, `spacing` apart. With childControlWidth/Height the group sizes the children
// (between their min and preferred sizes, plus a share of the surplus by flexible size); without, it keeps their
// sizes and only places them. childForceExpand gives every child a flexible size of at least 1.
// Owned by its GameObject.

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;
    ENGINE_FIELDS_WITH_BASE(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childControlWidth,
                            childControlHeight, childForceExpandWidth, childForceExpandHeight, reverseArrangement)
    std::uint64_t LayoutSignature() const override { return detail::LayoutHash().Add(*this).Value(); }

protected:
    LayoutSizes CalculateAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;
    LayoutSizes Total(const std::vector<LayoutSizes>& childSizes, int axis, bool isVertical) const;
};

}  // namespace engine
