#pragma once
// Clip animation data: keyframe tracks of one object's properties (paths relative to the animated object) and
// named events, with a length and a wrap mode. Plain values; templates write them as JSON through the field
// tables below. Sampling is pure; Animation (the component) applies the samples.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

enum class WrapMode {
    Default,       // the Animation component's wrapMode
    Once,          // plays to the end, shows the last pose and stops
    Loop,
    PingPong,      // forwards, then backwards, forever
    ClampForever,  // plays to the end and keeps playing the last pose
};
ENGINE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

// What a track drives. Position is the local position; AnchoredPosition a RectTransform's; Color and Alpha a
// Graphic's (Alpha falls back to a CanvasGroup); Active is stepped (on when the value is 0.5 or more).
enum class AnimatedProperty {
    Position, PositionX, PositionY, AnchoredPosition, Scale, ScaleX, ScaleY, Rotation, Color, Alpha, Active,
};
ENGINE_ENUM(AnimatedProperty, Position, PositionX, PositionY, AnchoredPosition, Scale, ScaleX, ScaleY, Rotation,
            Color, Alpha, Active)

struct Keyframe {
    float time = 0;            // seconds from the clip's start
    std::vector<float> value;  // as many components as the property has (missing ones keep the current value)
    ENGINE_FIELDS(Keyframe, time, value)
};

struct AnimationTrack {
    std::string path;  // "" for the animated object itself, else "Child/Grandchild"
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time when the clip is prepared
    ENGINE_FIELDS(AnimationTrack, path, property, keys)

    // The value at `time`: linear between keys, held before the first and after the last; Active steps.
    // Components a key leaves out come back as NaN (the caller keeps the current value).
    std::array<float, 4> Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string action;    // a named action on the animated object (Actions)
    std::string argument;  // handed to the action
    ENGINE_FIELDS(AnimationEvent, time, action, argument)
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; 0 means up to the last key or event
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    ENGINE_FIELDS(AnimationClip, name, length, wrapMode, tracks, events)

    // Sorts keys and events by time and fills in the length; call after building or reading a clip.
    void Prepare();
};

// How many value components a property has (Position 3, Color 4, Rotation 1, ...).
int ComponentCount(AnimatedProperty property);

// The clip-local time for a state time under a wrap mode (Default counts as Once); Once and ClampForever clamp.
float WrapTime(float time, float length, WrapMode mode);

}  // namespace engine
