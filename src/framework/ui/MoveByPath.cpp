#include "framework/ui/MoveByPath.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void MoveByPath::Start() {
    if (path.empty() || !obj) {
        isCanMove = false;
        return;
    }
    ChooseLeg();
}

void MoveByPath::ChooseLeg() {
    int n = static_cast<int>(path.size());
    if (_nowPosIndex == n) {
        if (moveType == MoveType::Rest) {
            _nowPosIndex = 0;
        } else if (moveType == MoveType::Loop) {
            _nowPosIndex = n - 2;
            _moveIndexState = 1;
        }
    }
    if (_nowPosIndex < 0 && moveType == MoveType::Loop) {
        _nowPosIndex = 1;
        _moveIndexState = 0;
    }
    // Once past its end, or a path too short to turn on: stay where it is rather than read past the path.
    engine::GameObject* point = _nowPosIndex >= 0 && _nowPosIndex < n ? path[static_cast<std::size_t>(_nowPosIndex)].Get() : nullptr;
    engine::GameObject* mover = obj.Get();
    if (!point || !mover) {
        isCanMove = false;
        return;
    }
    _nowTarget = point->transform().localPosition;
    float legTime = engine::Random::Range(timeRange.x, timeRange.y);
    engine::Vector3 difference = _nowTarget - mover->transform().localPosition;
    _nowSpeed = legTime > 0 ? difference / legTime : difference;
    engine::Vector3 facing = transform().TransformVector(-difference);
    if (facing.SqrMagnitude() > 0) mover->transform().SetRotation(std::atan2(facing.y, facing.x) * engine::Rad2Deg);
    _nowPosIndex += _moveIndexState == 0 ? 1 : -1;
}

void MoveByPath::Update() {
    engine::GameObject* mover = obj.Get();
    if (!isCanMove || !mover) return;
    float dt = engine::Time::deltaTime;
    engine::Vector3 toTarget = _nowTarget - mover->transform().localPosition;
    // Arrival test as the scenes were tuned: |d|^2 against |v|^2 times the step (not the step squared).
    if (toTarget.SqrMagnitude() < _nowSpeed.SqrMagnitude() * dt) {
        ChooseLeg();
        return;
    }
    mover->transform().localPosition += _nowSpeed * dt;
}
