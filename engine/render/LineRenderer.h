#pragma once
// A polyline drawn every frame: positions in world space (or in the object's local space when useWorldSpace is
// off), `width` pixels wide, coloured from startColor to endColor along its segments; loop closes it. World
// space goes to the screen through the main camera (as screen pixels without one). Owned by its GameObject.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTarget;

class LineRenderer final : public Component {
public:
    std::vector<Vector3> positions;
    float width = 2;  // screen pixels
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
    ENGINE_FIELDS(LineRenderer, positions, width, startColor, endColor, useWorldSpace, loop)

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, Vector3 position);  // grows the list when index is past its end
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

    void Draw(RenderTarget& target) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
