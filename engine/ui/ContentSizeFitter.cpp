#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
ContentSizeFitter::FitMode ModeOn(const ContentSizeFitter& f, int axis) {
    return axis == 0 ? f.horizontalFit : f.verticalFit;
}
}  // namespace

bool ContentSizeFitter::Fits(const GameObject& object, int axis) {
    auto* f = object.GetComponent<ContentSizeFitter>();
    return f && f->enabled() && ModeOn(*f, axis) != FitMode::Unconstrained;
}

float ContentSizeFitter::FittedSize(GameObject& object, int axis) {
    auto* f = object.GetComponent<ContentSizeFitter>();
    LayoutSizes s = LayoutUtility::Measure(object, axis);
    return f && ModeOn(*f, axis) == FitMode::MinSize ? s.min : s.preferred;
}

void ContentSizeFitter::Fit(int axis) {
    if (ModeOn(*this, axis) == FitMode::Unconstrained) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                    FittedSize(gameObject(), axis));
}

}  // namespace engine
