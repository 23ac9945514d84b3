#pragma once
// Base of the layout groups: they place and size their active children (those with a RectTransform and no
// ignoring LayoutElement) inside their rectangle minus padding, aligned by childAlignment. The layout pass
// (UiSystem) runs horizontally over the whole tree first, then vertically, so heights can follow widths.
// Axis 0 is horizontal, 1 vertical. Owned by its GameObject.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    ENGINE_FIELDS(RectOffset, left, right, top, bottom)
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutGroup : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::LayoutGroup; }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    ENGINE_FIELDS(LayoutGroup, padding, childAlignment)

    // The group's own sizes along `axis`, from its children.
    virtual LayoutSizes CalculateLayout(int axis) = 0;
    // Places the children along `axis` within the current rectangle.
    virtual void SetLayout(int axis) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    float AlignmentOnAxis(int axis) const;  // 0, 0.5 or 1
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float Size(int axis) const;  // of the group's rectangle
    // Anchors the child to the group's left (axis 0) or top (axis 1) edge, `position` in from it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
};

}  // namespace engine
