/*
 * Spawns objects from randomly picked templates, moves each across the measured rectangle with a
 * linear tween and destroys it when its crossing time is up. Update adds clouds while there is
 * room; each new Cloud starts its own move and schedules a callback that leads back to
 * OnCludMoveFinish, which destroys the object and drops the record. The controller owns the
 * records while the callbacks hold plain pointers to them, so a record has to stay in the list
 * until its callback has run.
 */
#include "framework/ui/CloudCreateCtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/SchudleManger.h"

void Cloud::SartMove(float top, float bottom, float left, float right, engine::Component& scheduleOwner) {
    engine::GameObject* o = obj.Get();
    if (!o) return;
    o->SetActive(true);
    // q is a quarter of the height: with top 400 and bottom -400 it is 200, and the start height
    // falls between 0 and 300.
    float q = (top - bottom) / 4;
    float y = engine::Random::Range(top - 2 * q, top - q / 2);
    auto drift = static_cast<float>(engine::Random::Range(-100, 100));
    // Both directions apply the drift at the right-hand end, and both ends lie 100 units outside
    // the rectangle.
    if (dir == 0) {
        starPos = {left - 100, y, 0};
        endPos = {right + 100, y + drift, 0};
    } else {
        starPos = {right + 100, y + drift, 0};
        endPos = {left - 100, y, 0};
    }
    o->transform().localPosition = starPos;
    engine::LocalMoveTo(o->transform(), endPos, moveTime).SetEase(engine::Ease::Linear);
    if (onMoveFinish) {
        SchudleManger::instance()->Schudle(
            SchudleManger::Action::Function([this] { if (onMoveFinish) onMoveFinish(this); }, &scheduleOwner), moveTime);
    }
}

void CloudCreateCtrl::Start() {
    // All zeros stand for "not measured yet". Screen point (0, 0) gives the bottom and left edges,
    // (width, height) the top and right.
    if (moveRect[0] == 0 && moveRect[1] == 0 && moveRect[2] == 0 && moveRect[3] == 0) {
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Vector3 low = transform().InverseTransformPoint(camera->ScreenToWorldPoint({0, 0, 1}));
            engine::Vector3 high = transform().InverseTransformPoint(camera->ScreenToWorldPoint(
                {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height), 1}));
            moveRect[0] = high.y;
            moveRect[1] = low.y;
            moveRect[2] = low.x;
            moveRect[3] = high.x;
        }
    }
    if (cloudPrefabs.empty()) {
        isCanDo = false;
        return;
    }
    DoCreateCloud();
}

void CloudCreateCtrl::Update() {
    if (!isCanDo) return;
    lastCreateInterval += engine::Time::deltaTime;
    // The interval keeps growing while the list is full, so a cloud that leaves after a long wait
    // is replaced on the next Update.
    if (CloudCount() < cloudMaxCount && lastCreateInterval > createInterval) {
        lastCreateInterval = 0;
        DoCreateCloud();
    }
}

void CloudCreateCtrl::DoCreateCloud() {
    if (cloudPrefabs.empty()) return;
    // The integer range is used with an exclusive upper bound: three templates need an index of 0
    // to 2, and the direction below has to be 0 or 1.
    const std::string& path = cloudPrefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cloudPrefabs.size())))];
    engine::GameObject* made = engine::Instantiate(path, &gameObject());
    if (!made) return;
    auto cloud = std::make_unique<Cloud>(made, engine::Random::Range(0, 2), engine::Random::Range(minMoveTime, maxMoveTime));
    cloud->onMoveFinish = [this](Cloud* done) { OnCludMoveFinish(done); };
    Cloud* raw = cloud.get();
    // The list takes ownership before the move schedules its callback; raw stays valid because
    // moving the unique_ptr does not move the Cloud.
    _allClouds.push_back(std::move(cloud));
    raw->SartMove(moveRect[0], moveRect[1], moveRect[2], moveRect[3], *this);
}

void CloudCreateCtrl::OnCludMoveFinish(Cloud* cloud) {
    auto found = std::find_if(_allClouds.begin(), _allClouds.end(), [cloud](const auto& c) { return c.get() == cloud; });
    if (found == _allClouds.end()) return;
    if (auto* o = (*found)->obj.Get()) engine::Destroy(o);
    _allClouds.erase(found);
}
