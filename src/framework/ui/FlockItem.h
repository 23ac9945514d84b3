#pragma once
// One fish of a school. The leader (Head) swims to its target and reports arrival; followers copy the leader's
// speed, rotation and mirroring reactionTime seconds after each change of course (half their distance to it when
// chosen). Local units of the shared parent; per frame on scaled time.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

class FlockItem : public engine::Component {
public:
    enum class FlockItemType { Head = 0, Follow = 1, None = 2 };

    engine::Ref<FlockItem> head;
    FlockItemType type = FlockItemType::None;
    bool isCanMove = false;
    bool isCheckArriedTarget = true;
    float reactionTime = 0;
    engine::Vector3 speed;
    engine::Vector3 target;
    std::function<void(FlockItem*)> onArrivedTarget;
    engine::UiEvent<FlockItem*> onMoveStateChange;
    ENGINE_FIELDS(FlockItem, type)

    void SetToFollow(FlockItem* headItem, bool chckArrive);
    void SetTopHead(std::function<void(FlockItem*)> arrived);
    void ChangeHead(FlockItem* headItem);
    void ChangeTarget(engine::Vector3 newTarget, float useTime);
    void ListenHead();
    void RemoveListen();
    void OnHeadChangeState(FlockItem* headItem);

    void Start() override;
    void Update() override;
};
ENGINE_ENUM(FlockItem::FlockItemType, Head, Follow, None)
