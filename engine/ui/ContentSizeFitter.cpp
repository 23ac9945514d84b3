/*
 * Resizes an object's rectangle to its measured content, one axis at a time. Fit acts on this
 * fitter, while the static Fits and FittedSize look up an object's fitter through its cached UI
 * parts, so that a caller can learn the size without applying it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPartCache.h"

namespace engine {

namespace {
ContentSizeFitter::FitMode ModeOn(const ContentSizeFitter& f, int axis) {
    return axis == 0 ? f.horizontalFit : f.verticalFit;
}

// The object's first fitter, from its UI parts (the layout asks for every child of a group, twice an axis).
const ContentSizeFitter* FitterOf(const GameObject& object) {
    for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(object).parts)
        if (p.kind == detail::UiPartKind::ContentSizeFitter && p.component->IsAlive())
            return static_cast<const ContentSizeFitter*>(p.part);
    return nullptr;
}
}  // namespace

bool ContentSizeFitter::Fits(const GameObject& object, int axis) {
    const ContentSizeFitter* f = FitterOf(object);
    return f && f->enabled() && ModeOn(*f, axis) != FitMode::Unconstrained;
}

// Gives the preferred size for anything but MinSize, even with no fitter or an unconstrained axis,
// so Fits has to be asked first.
float ContentSizeFitter::FittedSize(GameObject& object, int axis) {
    const ContentSizeFitter* f = FitterOf(object);
    LayoutSizes s = LayoutUtility::Measure(object, axis);
    return f && ModeOn(*f, axis) == FitMode::MinSize ? s.min : s.preferred;
}

void ContentSizeFitter::Fit(int axis) {
    if (ModeOn(*this, axis) == FitMode::Unconstrained) return;
    RectTransform* rect = detail::RectTransformOf(gameObject());
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                    FittedSize(gameObject(), axis));
}

}  // namespace engine
