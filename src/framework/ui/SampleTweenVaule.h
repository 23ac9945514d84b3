#pragma once
// One-call starters of value tweens on a host component (scaled time). Each call has its own runner, so two
// calls never cancel each other; stop one through its handle on the host.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}

struct SampleTweenVaule {
    static engine::RoutineHandle ColorTween(engine::Component* contaner, engine::Color startColor, engine::Color targetColor,
                                            float time, std::function<void(engine::Color)> tweenThing,
                                            std::function<void()> finishCallback = {}, std::int32_t colorModel = 0);
    static engine::RoutineHandle FloatTween(engine::Component* contaner, float start, float target, float time,
                                            std::function<void(float)> tweenThing, std::function<void()> finishCallback = {});
    static engine::RoutineHandle Float0To1Tween(engine::Component* contaner, float time, std::function<void(float)> tweenThing,
                                                std::function<void()> finishCallback = {});
    static engine::RoutineHandle IntTween(engine::Component* contaner, std::int32_t start, std::int32_t target, float time,
                                          std::function<void(std::int32_t)> tweenThing, std::function<void()> finishCallback = {});
};
