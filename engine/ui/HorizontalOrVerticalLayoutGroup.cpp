/*
 * Measures children and then places them, one axis per call, with CalculateAlongAxis for the
 * measuring and SetChildrenAlongAxis for the placing. Both collect sizes through ChildSizes and
 * add them up with Total, so the size the group reports and the room it hands out follow the same
 * arithmetic. On the stacking axis children share the length between them; on the other axis each
 * child is fitted on its own. No measurement is kept between calls, and placing reads the group's
 * current rectangle, so that must be settled first.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::Measure(child.gameObject(), axis);
    } else {
        // Uncontrolled children keep their size; one that fits itself is measured, as its size follows that.
        float size = axis == 0 ? child.rect().width : child.rect().height;
        if (ContentSizeFitter::Fits(child.gameObject(), axis)) size = ContentSizeFitter::FittedSize(child.gameObject(), axis);
        s = {size, size, 0};
    }
    // This applies to uncontrolled children too: they claim a share of the surplus as a wider
    // slot, though their own size stays. A flexible size already above 1 is kept.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Along the stacking axis sizes add up, across it the largest child decides. With padding 10 in
// total, spacing 5 and children preferring 30 and 50, the result is 10 + 30 + 50 + 5 = 95 along
// and 50 + 10 = 60 across.
LayoutSizes HorizontalOrVerticalLayoutGroup::Total(const std::vector<LayoutSizes>& sizes, int axis,
                                                   bool isVertical) const {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    bool along = (axis == 1) == isVertical;
    LayoutSizes total{pad, pad, 0};
    for (const LayoutSizes& s : sizes) {
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && sizes.size() > 1) {
        float gaps = spacing * static_cast<float>(sizes.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    // Keeps preferred from falling below min, which the interpolation in SetChildrenAlongAxis
    // relies on.
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool isVertical) {
    std::vector<LayoutSizes> sizes;
    for (RectTransform* child : LayoutChildren()) sizes.push_back(ChildSizes(*child, axis));
    return Total(sizes, axis, isVertical);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Size(axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool along = (axis == 1) == isVertical;
    // The children and their sizes once, in sibling order (the totals add up in that order).
    const std::vector<RectTransform*> children = LayoutChildren();
    std::vector<LayoutSizes> sizes;
    sizes.reserve(children.size());
    for (RectTransform* child : children) sizes.push_back(ChildSizes(*child, axis));
    auto place = [&](auto&& each) {
        if (reverseArrangement) {
            // Tests before decrementing, so the unsigned index stops at 0 and an empty list runs
            // no step. Only the visiting order flips; each child keeps its own entry in sizes.
            for (std::size_t i = children.size(); i-- > 0;) each(*children[i], sizes[i]);
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) each(*children[i], sizes[i]);
        }
    };

    if (!along) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        place([&](RectTransform& child, const LayoutSizes& s) {
            // With inner 100, min 20 and preferred 60, a child without flexible size gets 60 and a
            // flexible one gets 100.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: a 60 wide child in a
                // 100 wide slot starts 20 in when centred.
                float current = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
                SetChildAlongAxis(child, axis, start + (required - current) * alignment);
            }
        });
        return;
    }

    LayoutSizes total = Total(sizes, axis, isVertical);
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nothing flexible the whole block moves by the alignment. StartOffset adds the
        // padding itself, so it is taken out of the total here. Otherwise a surplus of 80 over a
        // flexible total of 2 gives 40 per unit.
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleShare = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // Size 150 between a min of 100 and a preferred of 200 gives 0.5, so each child goes halfway.
    // Below the total min this stays 0 and the children run past the edge. The test avoids
    // dividing by zero.
    if (total.min != total.preferred) minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    place([&](RectTransform& child, const LayoutSizes& s) {
        float childSize = LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float current = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
            SetChildAlongAxis(child, axis, position + (childSize - current) * alignment);
        }
        // Advances by the slot, not by the child's actual size, so the order in which place visits
        // the children decides where they land.
        position += childSize + spacing;
    });
}

}  // namespace engine
