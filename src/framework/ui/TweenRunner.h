#pragma once
// Runs one tween value as a routine on a host component: the first step at once, then one step a frame, each
// advancing by the frame's time step (unscaled when the value asks); ends with the value at 1 and Finish.
// Stopping, disabling or destroying the host ends it silently. A runner restarts rather than stacks.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

template <class T>
class TweenRunner {
public:
    // The routine's handle, or an empty one when nothing started: no host (a warning), or an inactive host, which
    // gets the final value at once and no finish callback.
    engine::RoutineHandle StartTween(engine::Component* host, T value) {
        m_CoroutineContainer = engine::Ref<engine::Component>(host);
        if (!host) {
            engine::Console::Warning("Coroutine container is null");
            return {};
        }
        if (m_Tween) {
            host->StopRoutine(m_Tween);
            m_Tween = {};
        }
        if (!host->gameObject().activeInHierarchy()) {
            value.TweenValue(1);
            return {};
        }
        m_Tween = host->StartRoutine(Start(std::move(value)));
        return m_Tween;
    }

    static engine::Routine Start(T value) {
        if (!value.ValidTarget()) co_return;
        float elapsed = 0;
        while (elapsed < value.duration()) {
            elapsed += value.ignoreTimeScale() ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
            value.TweenValue(engine::Clamp01(elapsed / value.duration()));
            co_await engine::NextFrame();
        }
        value.TweenValue(1);
        value.Finish();
    }

private:
    engine::Ref<engine::Component> m_CoroutineContainer;
    engine::RoutineHandle m_Tween;
};
