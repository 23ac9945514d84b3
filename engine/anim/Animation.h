#pragma once
// Plays named clips (AnimationClip) on its object and the children the tracks name. Each clip has a state
// (time, speed, length, enabled, wrap mode); Play starts one and stops the others, Stop stops them, Sample
// applies the playing states at their current time without moving them. Enabled states advance in the frame's
// animation phase (engine/README.md, "One frame") on scaled time; an event fires when its time is reached
// (once per loop), calling the named action (Actions) on this object. Destroying or disabling the object stops
// everything with no further call. Clips are written in templates:
//     {"type": "Animation", "clip": "Pulse", "clips": [{"name": "Pulse", "wrapMode": "Loop", "tracks": [
//         {"path": "Icon", "property": "Scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [1.2, 1.2]}]}],
//         "events": [{"time": 0.5, "action": "OnPulse"}]}]}
// Owned by its GameObject.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class Animation;

class AnimationState {
public:
    const std::string& name() const { return clipName; }
    float time = 0;   // seconds since the start; keeps counting over loops
    float speed = 1;  // 1 plays forwards at normal speed
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, else the component's
    float length() const;
    float normalizedTime() const;  // time over length
    void SetNormalizedTime(float fraction);
    const AnimationClip* clip() const { return source; }

private:
    friend class Animation;
    std::string clipName;
    const AnimationClip* source = nullptr;
    bool fresh = true;  // events at its current time still due
    // Steps add up in double, so 30 frames of 1/30 s reach exactly 1 s; `time` is its float face, and a
    // write to it is picked up on the next step.
    double clock = 0;
    float lastTime = 0;
};

class Animation final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // the default clip: Play() and playAutomatically
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Once;  // for clips and states that say Default
    ENGINE_FIELDS(Animation, clips, clip, playAutomatically, wrapMode)

    bool Play();                       // the default clip
    bool Play(std::string_view name);  // false and a warning when there is no such clip
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    void Sample();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    void AddClip(AnimationClip clip);  // replaces a clip of the same name
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(clips.size()); }

    // Advances the enabled states by dt seconds (the animation phase calls it with Time::deltaTime).
    void Step(float dt);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prepare();
    void StepState(AnimationState& state, float dt);
    void FireEvents(AnimationState& state, double from, double to, bool includeFrom);
    void Apply(const AnimationState& state, float localTime);
    WrapMode EffectiveWrap(const AnimationState& state) const;

    std::vector<AnimationState> states;
    std::set<std::string, std::less<>> warned;
    bool prepared = false;
};

}  // namespace engine
