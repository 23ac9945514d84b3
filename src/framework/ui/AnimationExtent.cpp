/*
 * Starts or stops a clip by writing its state's speed, time and enabled flag around the
 * component's own Play and Stop. Both play calls share one helper and differ only in direction.
 * Each public call first resolves the name to a state and returns without effect when there is
 * none.
 */
#include "framework/ui/AnimationExtent.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"

namespace {

engine::AnimationState* StateOf(engine::Animation* animation, std::string_view clipName) {
    if (!animation) return nullptr;
    std::string name(clipName.empty() ? std::string_view(animation->clip) : clipName);
    return name.empty() ? nullptr : animation->GetState(name);
}

void PlayFrom(engine::Animation* animation, std::string_view clipName, float speed, bool backwards) {
    engine::AnimationState* state = StateOf(animation, clipName);
    if (!state) return;
    // The sign passed in is dropped: a speed of -2 runs at 2 forwards and at -2 backwards.
    state->speed = backwards ? -std::fabs(speed) : std::fabs(speed);
    state->time = backwards ? state->length() : 0;
    if (clipName.empty()) animation->Play();
    else animation->Play(clipName);
}

}  // namespace

void AnimationExtent::OrderPlay(engine::Animation* animation, std::string_view clipName, float speed) {
    PlayFrom(animation, clipName, speed, false);
}

void AnimationExtent::ReserverPlay(engine::Animation* animation, std::string_view clipName, float speed) {
    PlayFrom(animation, clipName, speed, true);
}

void AnimationExtent::MyStop(engine::Animation* animation, std::string_view clipName, bool isRest) {
    engine::AnimationState* state = StateOf(animation, clipName);
    if (!state) return;
    if (isRest) {
        animation->Play(state->name());
        // Time is set after Play and before Sample, so the pose applied is the one at time 0.
        state->time = 0;
        state->enabled = true;
        animation->Sample();
        state->enabled = false;
    }
    if (clipName.empty()) animation->Stop();
    else animation->Stop(clipName);
}
