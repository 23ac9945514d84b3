#pragma once
// Sizes the object's own rectangle to its content along each axis: its preferred or minimum size (from its
// layout group or text). The layout pass applies it before the object's children are placed.
// Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"
#include "engine/ui/LayoutWatch.h"

namespace engine {

class GameObject;

class ContentSizeFitter final : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::ContentSizeFitter; }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    ENGINE_FIELDS(ContentSizeFitter, horizontalFit, verticalFit)

    std::uint64_t LayoutSignature() const override { return detail::LayoutHash().Add(*this).Value(); }

    void Fit(int axis);  // the layout pass calls it

    // Whether an enabled fitter on the object sizes it along the axis, and to what.
    static bool Fits(const GameObject& object, int axis);
    static float FittedSize(GameObject& object, int axis);
};
ENGINE_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

}  // namespace engine
