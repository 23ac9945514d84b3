/*
 * Each starter fills a tween value with its callbacks, end points and duration, then moves it into
 * a temporary TweenRunner that starts it on the host component. The handle from StartTween is
 * returned, since the runner itself is gone when the statement ends. The leading :: on the value
 * types is needed: inside these methods the plain names mean the static methods of the same name.
 */
#include "framework/ui/SampleTweenVaule.h"

#include "framework/ui/TweenRunner.h"
#include "framework/ui/TweenValue.h"

engine::RoutineHandle SampleTweenVaule::ColorTween(engine::Component* contaner, engine::Color startColor, engine::Color targetColor,
                                                   float time, std::function<void(engine::Color)> tweenThing,
                                                   std::function<void()> finishCallback, std::int32_t colorModel) {
    ::ColorTween value;
    value.m_Target = std::move(tweenThing);
    value.m_FishCallBack = std::move(finishCallback);
    value.m_StartColor = startColor;
    value.m_TargetColor = targetColor;
    // The mode is passed on as a plain integer; callers that leave it out get 0.
    value.SetColorTweenMode(colorModel);
    value.m_Duration = time;
    // The value is moved away here, so every field must be set before this line.
    return TweenRunner<::ColorTween>().StartTween(contaner, std::move(value));
}

engine::RoutineHandle SampleTweenVaule::FloatTween(engine::Component* contaner, float start, float target, float time,
                                                   std::function<void(float)> tweenThing, std::function<void()> finishCallback) {
    ::FloatTween value;
    value.m_Target = std::move(tweenThing);
    value.m_FishCallBack = std::move(finishCallback);
    value.m_StartValue = start;
    value.m_TargetValue = target;
    value.m_Duration = time;
    return TweenRunner<::FloatTween>().StartTween(contaner, std::move(value));
}

engine::RoutineHandle SampleTweenVaule::Float0To1Tween(engine::Component* contaner, float time, std::function<void(float)> tweenThing,
                                                       std::function<void()> finishCallback) {
    // Here FloatTween is the method above, not the tween type. With time 2 it runs from 0 to 1 in
    // 2 seconds, which suits a caller that does its own blending.
    return FloatTween(contaner, 0, 1, time, std::move(tweenThing), std::move(finishCallback));
}

engine::RoutineHandle SampleTweenVaule::IntTween(engine::Component* contaner, std::int32_t start, std::int32_t target, float time,
                                                 std::function<void(std::int32_t)> tweenThing, std::function<void()> finishCallback) {
    ::IntTween value;
    value.m_Target = std::move(tweenThing);
    value.m_FishCallBack = std::move(finishCallback);
    value.m_StartValue = start;
    value.m_TargetValue = target;
    value.m_Duration = time;
    return TweenRunner<::IntTween>().StartTween(contaner, std::move(value));
}
