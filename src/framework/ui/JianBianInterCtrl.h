#pragma once
// Fades an object in by its canvas group's alpha, or scales it in linearly, with a callback after the time
// (scheduled on its own, independent of the fade). The message box and the head-picture window scale in with it.

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

struct JianBianInterCtrl {
    static void JianBianByAlpha(engine::GameObject* obj, float startAlpha = 0, float endAlpha = 1, float useTime = 1,
                                std::function<void()> callback = {});
    static void JianBianByScale(engine::GameObject* obj, engine::Vector3 startScale, engine::Vector3 endScale,
                                float useTime = 1, std::function<void()> callback = {});
};
