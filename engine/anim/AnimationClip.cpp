/*
 * Samples keyframe tracks, turns state times into clip-local times and readies clips for both.
 * Prepare must run before AnimationTrack::Sample, whose binary search relies on keys sorted by
 * time. The code keeps no state of its own.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

int ComponentCount(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale: return 3;
        case AnimatedProperty::AnchoredPosition: return 2;
        case AnimatedProperty::Color: return 4;
        default: return 1;
    }
}

// With no keys every component is NaN, so the caller changes nothing.
std::array<float, 4> AnimationTrack::Sample(float time) const {
    constexpr float Missing = std::numeric_limits<float>::quiet_NaN();
    std::array<float, 4> out{Missing, Missing, Missing, Missing};
    if (keys.empty()) return out;
    auto component = [](const Keyframe& k, std::size_t i) { return i < k.value.size() ? k.value[i] : Missing; };
    // First key later than time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Of several keys at the same time the last one is taken here, so two keys at one time make a
    // jump.
    const Keyframe& before = next == keys.begin() ? keys.front() : *(next - 1);
    bool stepped = property == AnimatedProperty::Active;
    if (next == keys.begin() || next == keys.end() || stepped) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = component(before, i);
        return out;
    }
    const Keyframe& after = *next;
    float span = after.time - before.time;
    float f = span > 0 ? (time - before.time) / span : 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float a = component(before, i), b = component(after, i);
        // A component given by just one of the two keys takes that key's value without blending;
        // NaN remains only when both leave it out.
        out[i] = std::isnan(a) ? b : (std::isnan(b) ? a : a + (b - a) * f);
    }
    return out;
}

void AnimationClip::Prepare() {
    float last = 0;
    for (auto& track : tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    // A length that is already positive is kept, even when keys or events lie beyond it.
    if (!(length > 0)) length = last;
}

float WrapTime(float time, float length, WrapMode mode) {
    if (!(length > 0)) return 0;
    switch (mode) {
        case WrapMode::Loop: {
            float t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            // One cycle is there and back: with length 2, time 3 stays 3 in a cycle of 4 and folds
            // back to 1.
            float t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return t <= length ? t : 2 * length - t;
        }
        default: return std::clamp(time, 0.0f, length);
    }
}

}  // namespace engine
