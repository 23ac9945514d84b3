#pragma once
// Overrides the sizes a layout group or size fitter sees for this object (a negative value leaves the
// measured one), or takes it out of its parent's layout. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiPart.h"

namespace engine {

class LayoutElement final : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::LayoutElement; }
    std::uint64_t LayoutSignature() const override { return detail::LayoutHash().Add(*this).Value(); }
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    ENGINE_FIELDS(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                  flexibleHeight)
};

}  // namespace engine
