/*
 * Moves one fish and passes course changes down the school. ChangeTarget sets the leader's speed
 * and facing, then raises onMoveStateChange; each listening follower copies that state after its
 * own delay. Update applies the speed per frame and, for a fish that checks arrival, calls back so
 * that a new target can be set.
 */
#include "framework/ui/FlockItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/SchudleManger.h"

void FlockItem::Start() {
    if (type == FlockItemType::Follow) isCheckArriedTarget = false;
}

void FlockItem::SetToFollow(FlockItem* headItem, bool chckArrive) {
    onArrivedTarget = nullptr;
    // Cuts off the fish that followed this one, including the new leader if it was among them.
    onMoveStateChange.RemoveAllListeners();
    isCheckArriedTarget = chckArrive;
    head = engine::Ref<FlockItem>(headItem);
    type = FlockItemType::Follow;
    ListenHead();
}

void FlockItem::SetTopHead(std::function<void(FlockItem*)> arrived) {
    isCheckArriedTarget = true;
    type = FlockItemType::Head;
    onArrivedTarget = std::move(arrived);
}

void FlockItem::ChangeHead(FlockItem* headItem) {
    if (!headItem) return;
    // Must come before head is replaced, since it unsubscribes from whatever head refers to.
    RemoveListen();
    head = engine::Ref<FlockItem>(headItem);
    // A fish 6 world units away reacts after 3 seconds.
    reactionTime = engine::Vector3::Distance(transform().position(), headItem->transform().position()) / 2;
    ListenHead();
}

void FlockItem::ListenHead() {
    if (auto* h = head.Get()) h->onMoveStateChange.AddListener(engine::Delegate<void(FlockItem*)>(this, &FlockItem::OnHeadChangeState));
}

void FlockItem::RemoveListen() {
    if (auto* h = head.Get()) h->onMoveStateChange.RemoveListener(engine::Delegate<void(FlockItem*)>(this, &FlockItem::OnHeadChangeState));
}

void FlockItem::OnHeadChangeState(FlockItem* headItem) {
    engine::Ref<FlockItem> leader(headItem);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [this, leader] {
                                               // The leader is read when the delay ends, so a
                                               // follower takes the state current at that moment; a
                                               // leader gone by then changes nothing.
                                               FlockItem* h = leader.Get();
                                               if (!h) return;
                                               speed = h->speed;
                                               transform().localRotation = h->transform().localRotation;
                                               transform().localScale = h->transform().localScale;
                                           },
                                           this),
                                       reactionTime);
}

void FlockItem::ChangeTarget(engine::Vector3 newTarget, float useTime) {
    target = newTarget;
    engine::Vector3 difference = newTarget - transform().localPosition;
    // A leg of 6 units in 2 seconds gives 3 units per second. A time of zero or less makes the
    // whole distance the speed for one second.
    speed = useTime > 0 ? difference / useTime : difference;
    bool right = newTarget.x > transform().localPosition.x;
    transform().localScale = right ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1);
    // The right axis along the way for a mirrored fish, against it otherwise: a fish drawn facing -x faces its way.
    engine::Vector3 along = difference.Normalized();
    // Flipping the axis for leftward legs keeps the fish upright: a way of (-1, 1) gives axis (1,
    // -1) and a turn of -45 degrees, not 135.
    engine::Vector3 axis = right ? along : -along;
    if (engine::GameObject* parent = gameObject().parent()) axis = parent->transform().TransformVector(axis);
    if (axis.SqrMagnitude() > 0) transform().SetRotation(std::atan2(axis.y, axis.x) * engine::Rad2Deg);
    onMoveStateChange.Invoke(this);
}

void FlockItem::Update() {
    if (!isCanMove) return;
    engine::Vector3 step = speed * engine::Time::deltaTime;
    // Arrival means the rest of the way is shorter than this frame's step. The fish then stays put
    // for the frame instead of snapping to the target, and a zero step never counts as arrival.
    if (isCheckArriedTarget && (target - transform().localPosition).SqrMagnitude() < step.SqrMagnitude()) {
        if (onArrivedTarget) onArrivedTarget(this);
        return;
    }
    transform().localPosition += step;
}
