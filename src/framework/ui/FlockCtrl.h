#pragma once
// Steers a school: the leader swims from way-point to way-point (their local positions) with leg times drawn
// from timeRange, back and forth in Loop; the others follow it. FishFlockCtrl sets a school up from way-point
// objects in the scene. A school without a leader or with fewer than two way-points stays still.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/FlockItem.h"

namespace engine {
class GameObject;
}

class FlockCtrl : public engine::Component {
public:
    enum class MoveType { Once = 0, Loop = 1 };

    std::vector<engine::Vector3> targetPoss;
    MoveType moveType = MoveType::Loop;
    engine::Vector2 timeRange{3, 5};
    ENGINE_FIELDS(FlockCtrl, targetPoss, moveType, timeRange)

    void SetAllItems(const std::vector<FlockItem*>* items = nullptr);  // none: every fish among the children
    void Sethead(int index);  // -1: the first fish marked Head
    void StartMove();
    void OnArrivedTarget(FlockItem* headItem);
    FlockItem* Head() const { return _head.Get(); }
    int NextPoint() const { return _nowPosIndex; }

private:
    void SteerTo(int index);

    std::vector<engine::Ref<FlockItem>> _allItem;
    engine::Ref<FlockItem> _head;
    int _nowPosIndex = 0;
    int _moveIndexState = 0;  // 0 forwards, 1 backwards
};
ENGINE_ENUM(FlockCtrl::MoveType, Once, Loop)

class FishFlockCtrl : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> targetPoss;  // way-point objects
    ENGINE_FIELDS(FishFlockCtrl, targetPoss)

    void Start() override;
};
