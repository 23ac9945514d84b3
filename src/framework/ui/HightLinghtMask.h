#pragma once
// An image that dims the whole area except a rectangular hole over its target: a ring of eight vertices between
// its own rectangle and the target's. Without a target, or with the target's object inactive, a plain image.
// The overlay and its target share one parent frame (anchored positions describe both).

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class HightLinghtMask : public engine::Image {
public:
    engine::Ref<engine::RectTransform> mask;  // the target to leave uncovered
    engine::Vector2 uvCenter{0.5f, 0.5f};
    ENGINE_FIELDS_WITH_BASE(HightLinghtMask, engine::Image, mask, uvCenter)

    bool ShowsHole() const;
    void OnPopulateMesh(engine::Mesh& mesh) override;
};
