/*
 * Helpers shared by the layout groups: choosing the children that take part, reading the group's
 * size, and turning an alignment into a position. A group takes its children from LayoutChildren,
 * finds a start with StartOffset and hands each position to SetChildAlongAxis. Sizes are read
 * afresh on each call.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPartCache.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (!child || !child->activeSelf() || !child->IsAlive()) continue;
        RectTransform* rect = detail::RectTransformOf(*child);
        if (!rect || LayoutUtility::IgnoresLayout(*child)) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Reads the anchor's number as three columns per row: 5 is column 2, row 1, giving 1
    // horizontally and 0.5 vertically.
    auto a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::Size(int axis) const {
    RectTransform* rect = detail::RectTransformOf(gameObject());
    if (!rect) return 0;
    Rect r = rect->rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    // Size 200, padding 10 on each side and 100 required leave 80, so centred content starts at 10
    // + 40 = 50. A negative surplus moves the start back instead.
    float surplus = Size(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

}  // namespace engine
