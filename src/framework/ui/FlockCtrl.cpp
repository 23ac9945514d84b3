/*
 * Gathers the fish, appoints a leader and feeds it one way-point after another. Each arrival
 * reported by the leader comes back through OnArrivedTarget, which picks the next leg. Fish and
 * leader must be set before StartMove, otherwise it returns without moving anything.
 */
#include "framework/ui/FlockCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void FlockCtrl::SetAllItems(const std::vector<FlockItem*>* items) {
    _allItem.clear();
    if (items) {
        for (FlockItem* item : *items) _allItem.emplace_back(item);
        return;
    }
    for (FlockItem* item : gameObject().GetComponentsInChildren<FlockItem>(true)) _allItem.emplace_back(item);
}

void FlockCtrl::Sethead(int index) {
    if (_allItem.empty()) return;
    FlockItem* candidate = nullptr;
    if (index >= 0 && index < static_cast<int>(_allItem.size())) {
        // A valid index wins whatever the fish's type; any other value falls back to the search by
        // mark.
        candidate = _allItem[static_cast<std::size_t>(index)].Get();
    } else {
        for (auto& ref : _allItem)
            if (auto* fish = ref.Get(); fish && fish->type == FlockItem::FlockItemType::Head) {
                candidate = fish;
                break;
            }
    }
    if (!candidate) return;
    if (FlockItem* old = _head.Get(); old && old != candidate) old->SetToFollow(candidate, false);
    // Marks the candidate as Head before the loop below, which would otherwise make it follow
    // itself.
    candidate->SetTopHead([this](FlockItem* h) { OnArrivedTarget(h); });
    _head = engine::Ref<FlockItem>(candidate);
    for (auto& ref : _allItem)
        if (auto* fish = ref.Get(); fish && fish->type != FlockItem::FlockItemType::Head) fish->ChangeHead(candidate);
}

void FlockCtrl::SteerTo(int index) {
    FlockItem* leader = _head.Get();
    if (!leader || index < 0 || index >= static_cast<int>(targetPoss.size())) return;
    leader->ChangeTarget(targetPoss[static_cast<std::size_t>(index)], engine::Random::Range(timeRange.x, timeRange.y));
}

void FlockCtrl::StartMove() {
    // Without a leader or a second way-point there is no course to steer.
    if (_allItem.empty() || !_head || targetPoss.size() < 2) return;
    _nowPosIndex = 1;
    SteerTo(_nowPosIndex);
    for (auto& ref : _allItem)
        if (auto* fish = ref.Get()) fish->isCanMove = true;
    // Holds the way-point to use on the next arrival, not the one being swum to.
    _nowPosIndex = 2;
}

void FlockCtrl::OnArrivedTarget(FlockItem*) {
    int count = static_cast<int>(targetPoss.size());
    if (_nowPosIndex >= count) {
        if (moveType == MoveType::Loop) {
            // With three way-points the index reaches 3 on arrival at the last one. It becomes 1,
            // the leader turns back to point 1, then to 0, and the index drops to -1, where the
            // branch below sends it forwards to 1 again.
            _nowPosIndex = count - 2;
            _moveIndexState = 1;
        } else {
            // Once: the last way-point is the end of the journey.
            if (auto* leader = _head.Get()) leader->isCanMove = false;
            return;
        }
    }
    if (_nowPosIndex < 0) {
        _nowPosIndex = 1;
        _moveIndexState = 0;
    }
    SteerTo(_nowPosIndex);
    _nowPosIndex += _moveIndexState == 0 ? 1 : -1;
}

void FishFlockCtrl::Start() {
    auto* flock = GetComponent<FlockCtrl>();
    if (!flock || targetPoss.empty()) return;
    flock->SetAllItems();
    flock->Sethead(-1);
    flock->targetPoss.clear();
    // Positions are copied once, so moving a way-point object later does not alter the course.
    // Empty references are skipped, which can leave too few points to start.
    for (auto& ref : targetPoss)
        if (auto* point = ref.Get()) flock->targetPoss.push_back(point->transform().localPosition);
    flock->StartMove();
}
