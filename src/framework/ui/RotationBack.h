#pragma once
// Spins its object at a constant angular speed (degrees per second of scaled time). The scene is 2D, so only
// the z part turns the object.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class RotationBack : public engine::Component {
public:
    engine::Vector3 rotatSpeed{0, 0, 30};
    ENGINE_FIELDS(RotationBack, rotatSpeed)

    void Update() override;
};
