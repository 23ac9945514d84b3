#pragma once
// Overrides the sizes a layout group or size fitter sees for this object (a negative value leaves the
// measured one), or takes it out of its parent's layout. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class LayoutElement final : public Component {
public:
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
