#pragma once
// The tween verbs: each makes a tween of one property of its target, playing from the next animation step.
// A tween of a transform (or of a GameObject's or component's transform) targets that transform, dies with its
// object, and is killed by KillTweens on the transform or on its GameObject. End values are absolute unless
// SetRelative() makes them offsets. Durations are seconds.

#include <concepts>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

// Anything with a transform(): GameObject or Component.
template <class T>
concept HasTransform = requires(T& t) {
    { t.transform() } -> std::convertible_to<Transform&>;
};

Tween MoveTo(Transform& target, Vector3 to, float duration);        // world position
Tween MoveXTo(Transform& target, float x, float duration);
Tween MoveYTo(Transform& target, float y, float duration);
Tween LocalMoveTo(Transform& target, Vector3 to, float duration);
Tween LocalMoveXTo(Transform& target, float x, float duration);
Tween LocalMoveYTo(Transform& target, float y, float duration);
Tween ScaleTo(Transform& target, Vector3 to, float duration);       // local scale
Tween ScaleTo(Transform& target, float uniform, float duration);    // x and y; z kept
Tween RotateTo(Transform& target, float degrees, float duration);   // world rotation about z
Tween LocalRotateTo(Transform& target, float degrees, float duration);
// Moves to `to` (world) in `jumps` hops whose tops are jumpPower above the straight path.
Tween JumpTo(Transform& target, Vector3 to, float jumpPower, int jumps, float duration);
Tween LocalJumpTo(Transform& target, Vector3 to, float jumpPower, int jumps, float duration);
// Shakes the local position around where it was, by up to `strength` per axis, `vibrato` shakes a second,
// each turning away from the last by up to `randomness` degrees; ends where it started. Linear by default.
Tween ShakePosition(Transform& target, float duration, Vector3 strength = {1, 1, 0}, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& target, float duration, Vector3 strength = {1, 1, 0}, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& target, float duration, float strength = 90, int vibrato = 10, bool fadeOut = true);

template <HasTransform T> Tween MoveTo(T& o, Vector3 to, float d) { return MoveTo(o.transform(), to, d); }
template <HasTransform T> Tween MoveXTo(T& o, float x, float d) { return MoveXTo(o.transform(), x, d); }
template <HasTransform T> Tween MoveYTo(T& o, float y, float d) { return MoveYTo(o.transform(), y, d); }
template <HasTransform T> Tween LocalMoveTo(T& o, Vector3 to, float d) { return LocalMoveTo(o.transform(), to, d); }
template <HasTransform T> Tween LocalMoveXTo(T& o, float x, float d) { return LocalMoveXTo(o.transform(), x, d); }
template <HasTransform T> Tween LocalMoveYTo(T& o, float y, float d) { return LocalMoveYTo(o.transform(), y, d); }
template <HasTransform T> Tween ScaleTo(T& o, Vector3 to, float d) { return ScaleTo(o.transform(), to, d); }
template <HasTransform T> Tween ScaleTo(T& o, float s, float d) { return ScaleTo(o.transform(), s, d); }
template <HasTransform T> Tween RotateTo(T& o, float deg, float d) { return RotateTo(o.transform(), deg, d); }
template <HasTransform T> Tween LocalRotateTo(T& o, float deg, float d) { return LocalRotateTo(o.transform(), deg, d); }
template <HasTransform T> Tween JumpTo(T& o, Vector3 to, float power, int jumps, float d) {
    return JumpTo(o.transform(), to, power, jumps, d);
}
template <HasTransform T> Tween LocalJumpTo(T& o, Vector3 to, float power, int jumps, float d) {
    return LocalJumpTo(o.transform(), to, power, jumps, d);
}
template <HasTransform T>
Tween ShakePosition(T& o, float d, Vector3 strength = {1, 1, 0}, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true) {
    return ShakePosition(o.transform(), d, strength, vibrato, randomness, fadeOut);
}

// UI: alpha of a canvas group or a graphic (Image, Text), colour of a graphic.
Tween FadeTo(CanvasGroup& target, float alpha, float duration);
Tween FadeTo(Graphic& target, float alpha, float duration);
Tween ColorTo(Graphic& target, Color to, float duration);

// Any value through a getter and a setter. With an owner, the tween dies with it (and KillTweens(owner) ends it);
// without one, the getter and setter must stay valid until it ends.
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 const Object* owner = nullptr);
// Rounds to the nearest integer on each step.
Tween TweenInt(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
               const Object* owner = nullptr);
Tween TweenVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration,
                   const Object* owner = nullptr);
Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 const Object* owner = nullptr);

// Kills the top-level tweens and sequences whose target (or SetTarget object, or the target's GameObject) is
// `target`; with complete they jump to their end values first. Returns how many.
int KillTweens(const Object& target, bool complete = false);
int KillAllTweens(bool complete = false);
bool IsTweening(const Object& target);
int ActiveTweenCount();

}  // namespace engine
