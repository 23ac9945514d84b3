#pragma once
// Drifting background clouds: up to cloudMaxCount clouds cross the screen at random heights in its upper half,
// one new every createInterval seconds, each a Cloud crossing of minMoveTime..maxMoveTime seconds. Positions are
// the controller's local units; the screen rectangle is measured once per run and shared.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

struct Cloud {
    engine::Ref<engine::GameObject> obj;
    int dir = 0;  // 0 left to right, 1 right to left
    float moveTime = 0;
    std::function<void(Cloud*)> onMoveFinish;
    engine::Vector3 starPos;
    engine::Vector3 endPos;

    Cloud(engine::GameObject* obj, int dir, float moveTime) : obj(obj), dir(dir), moveTime(moveTime) {}
    // The rectangle is (top, bottom, left, right) in the parent's local units.
    void SartMove(float top, float bottom, float left, float right, engine::Component& scheduleOwner);
};

class CloudCreateCtrl : public engine::Component {
public:
    // The screen's edges in the controller's local space: x top, y bottom, z left, w right.
    static inline float moveRect[4] = {0, 0, 0, 0};  // shared by every controller, measured once

    std::vector<std::string> cloudPrefabs;  // template paths
    int cloudMaxCount = 2;
    float createInterval = 2;
    float maxMoveTime = 10;
    float minMoveTime = 5;
    bool isCanDo = true;
    ENGINE_FIELDS(CloudCreateCtrl, cloudPrefabs, cloudMaxCount, createInterval, maxMoveTime, minMoveTime, isCanDo)

    void DoCreateCloud();
    void OnCludMoveFinish(Cloud* cloud);
    int CloudCount() const { return static_cast<int>(_allClouds.size()); }

    void Start() override;
    void Update() override;

private:
    float lastCreateInterval = 0;
    std::vector<std::unique_ptr<Cloud>> _allClouds;
};
