#pragma once
// Moves obj from way-point to way-point (their local positions) with leg times drawn from timeRange, turned so its
// right axis points against the way it travels. Loop runs back and forth, Rest cycles, Once stops at the last
// point. Per frame, scaled time; the object is not snapped onto the points.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class MoveByPath : public engine::Component {
public:
    enum class MoveType { Once = 0, Loop = 1, Rest = 2 };

    std::vector<engine::Ref<engine::GameObject>> path;
    engine::Ref<engine::GameObject> obj;
    engine::Vector2 timeRange{3, 5};  // seconds per leg, drawn uniformly
    MoveType moveType = MoveType::Loop;
    bool isCanMove = true;
    ENGINE_FIELDS(MoveByPath, path, obj, timeRange, moveType, isCanMove)

    int NextIndex() const { return _nowPosIndex; }

    void Start() override;
    void Update() override;

private:
    void ChooseLeg();

    int _nowPosIndex = 1;
    int _moveIndexState = 0;  // 0 forwards, 1 backwards
    engine::Vector3 _nowTarget;
    engine::Vector3 _nowSpeed;  // local units per second
};
ENGINE_ENUM(MoveByPath::MoveType, Once, Loop, Rest)
