/*
 * Builds the tweens behind the public verbs and hands them to the running list. Plain transform
 * properties go through OnTransform, which takes a getter, a setter and an end value; jumps and
 * shakes have cores of their own, whose Capture reads the start and whose Apply writes the
 * transform for a given progress. Transform tweens name both the transform and its GameObject, so
 * KillTweens finds them through either.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

using detail::StartValueTween;

template <class T>
Tween OnTransform(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return StartValueTween<T>(&t, &t.gameObject(), std::move(get), std::move(set), end, duration);
}

class JumpCore final : public detail::TweenCore {
public:
    Transform* transform = nullptr;  // guarded by `life`: never touched once it is destroyed
    bool local = false;
    // `end` is the value as given; `from` and `to` are worked out in Capture, once the delay has
    // passed.
    Vector3 end, from, to;
    float power = 0;
    int jumps = 1;

protected:
    void Capture() override {
        from = local ? transform->localPosition : transform->position();
        to = relative ? from + end : end;
    }
    void Apply(float p) override {
        // At exactly 1 the end is copied, so rounding in the mix can't leave it slightly off.
        Vector3 v = p == 1.0f ? to : detail::Mix(from, to, p);
        float hop = p * static_cast<float>(jumps);
        // The fraction within the current hop: with 2 jumps, p = 0.25 gives hop 0.5 and f 0.5, the
        // top; p = 0.5 gives f 0, a landing.
        float f = hop - std::floor(hop);
        // An ease that overshoots takes p past 1; no new hop begins there.
        if (p >= 1.0f) f = 0;
        // 4f(1 - f) is 0 at both ends and 1 at f = 0.5, so power is the height of the top.
        v.y += power * 4.0f * f * (1.0f - f);
        if (local)
            transform->localPosition = v;
        else
            transform->SetPosition(v);
    }
};

enum class ShakeKind { Position, Scale, Rotation };

// Draws a random list of offsets once in Capture and plays it back by interpolation. Later loops
// reuse the list, so they repeat the same shake.
class ShakeCore final : public detail::TweenCore {
public:
    Transform* transform = nullptr;  // guarded by `life`
    ShakeKind kind = ShakeKind::Position;
    // Per axis; z is not used, and Rotation reads only x.
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    void Capture() override {
        start = kind == ShakeKind::Position ? transform->localPosition
                : kind == ShakeKind::Scale  ? transform->localScale
                                            : Vector3(transform->localRotation, 0, 0);
        // Vibrato is per second: 10 over 0.5 s gives 5 points and 6 offsets. The minimum of 2
        // keeps one offset between the two zero ends.
        int points = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
        offsets.assign(static_cast<std::size_t>(points + 1), Vector3{});
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < points; ++i) {
            // Each shake turns back by 180 degrees, give or take the randomness.
            angle += 180.0f + Random::Range(-randomness, randomness);
            // With 5 points the scale falls from 0.8 at i = 1 to 0.2 at i = 4.
            float scale = fadeOut ? static_cast<float>(points - i) / static_cast<float>(points) : 1.0f;
            float rad = angle * Deg2Rad;
            offsets[static_cast<std::size_t>(i)] = {std::cos(rad) * strength.x * scale,
                                                    std::sin(rad) * strength.y * scale, 0};
            // A rotation has one axis, so it swings by sign instead of by angle: odd points keep
            // the sign of the strength, even ones flip it.
            if (kind == ShakeKind::Rotation) offsets[static_cast<std::size_t>(i)] = {strength.x * scale * (i % 2 ? 1.0f : -1.0f), 0, 0};
        }
    }
    void Apply(float p) override {
        // Progress outside 0 to 1 would index past the offsets.
        p = Clamp01(p);
        float at = p * static_cast<float>(offsets.size() - 1);
        // Capped so that i + 1 exists at p = 1: with 6 offsets, `at` is 5, i is 4 and the mix
        // lands on the last zero.
        auto i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
        Vector3 offset = detail::Mix(offsets[i], offsets[i + 1], at - static_cast<float>(i));
        // Each write is the captured start plus an offset, so offsets don't add up from step to
        // step.
        switch (kind) {
            case ShakeKind::Position: transform->localPosition = start + offset; break;
            case ShakeKind::Scale: transform->localScale = start + offset; break;
            case ShakeKind::Rotation: transform->localRotation = start.x + offset.x; break;
        }
    }

private:
    Vector3 start;
    std::vector<Vector3> offsets;  // first and last are zero, so the shake ends where it began
};

Tween Jump(Transform& t, Vector3 to, float power, int jumps, float duration, bool local) {
    auto core = std::make_shared<JumpCore>();
    core->transform = &t;
    core->local = local;
    core->end = to;
    core->power = power;
    core->jumps = std::max(1, jumps);
    core->duration = std::max(0.0f, duration);
    // Enter checks this token before Capture or Apply can touch the raw transform pointer.
    core->life = t.Token();
    core->target = &t;
    core->targetOwner = &t.gameObject();
    return StartTween(core);
}

Tween Shake(Transform& t, ShakeKind kind, float duration, Vector3 strength, int vibrato, float randomness,
            bool fadeOut) {
    auto core = std::make_shared<ShakeCore>();
    core->transform = &t;
    core->kind = kind;
    core->strength = strength;
    core->vibrato = std::max(1, vibrato);
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    core->duration = std::max(0.0f, duration);
    // Even speed keeps the points equally spaced in time; SetEase on the handle can still change
    // it.
    core->ease = Ease::Linear;
    core->life = t.Token();
    core->target = &t;
    core->targetOwner = &t.gameObject();
    return StartTween(core);
}

// One world axis (0 x, 1 y), the others left where they are at each step.
Tween MoveAxisTo(Transform& t, int axis, float value, float d) {
    return OnTransform<float>(
        t, [&t, axis] { return axis == 0 ? t.position().x : t.position().y; },
        [&t, axis](float v) {
            // Read afresh on each step, so an x tween and a y tween can run on the same transform
            // together.
            Vector3 p = t.position();
            (axis == 0 ? p.x : p.y) = v;
            t.SetPosition(p);
        },
        value, d);
}

}  // namespace

Tween MoveTo(Transform& t, Vector3 to, float d) {
    return OnTransform<Vector3>(t, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to, d);
}
Tween MoveXTo(Transform& t, float x, float d) { return MoveAxisTo(t, 0, x, d); }
Tween MoveYTo(Transform& t, float y, float d) { return MoveAxisTo(t, 1, y, d); }
Tween LocalMoveTo(Transform& t, Vector3 to, float d) {
    return OnTransform<Vector3>(t, [&t] { return t.localPosition; }, [&t](Vector3 v) { t.localPosition = v; }, to, d);
}
Tween LocalMoveXTo(Transform& t, float x, float d) {
    return OnTransform<float>(t, [&t] { return t.localPosition.x; }, [&t](float v) { t.localPosition.x = v; }, x, d);
}
Tween LocalMoveYTo(Transform& t, float y, float d) {
    return OnTransform<float>(t, [&t] { return t.localPosition.y; }, [&t](float v) { t.localPosition.y = v; }, y, d);
}
Tween ScaleTo(Transform& t, Vector3 to, float d) {
    return OnTransform<Vector3>(t, [&t] { return t.localScale; }, [&t](Vector3 v) { t.localScale = v; }, to, d);
}
Tween ScaleTo(Transform& t, float uniform, float d) {
    return OnTransform<Vector3>(
        t, [&t] { return t.localScale; }, [&t](Vector3 v) { t.localScale = v; },
        Vector3(uniform, uniform, t.localScale.z), d);
}
// The angle is tweened as a plain number, so nothing here picks the shorter way round.
Tween RotateTo(Transform& t, float degrees, float d) {
    return OnTransform<float>(t, [&t] { return t.rotation(); }, [&t](float v) { t.SetRotation(v); }, degrees, d);
}
Tween LocalRotateTo(Transform& t, float degrees, float d) {
    return OnTransform<float>(t, [&t] { return t.localRotation; }, [&t](float v) { t.localRotation = v; }, degrees, d);
}
Tween JumpTo(Transform& t, Vector3 to, float power, int jumps, float d) { return Jump(t, to, power, jumps, d, false); }
Tween LocalJumpTo(Transform& t, Vector3 to, float power, int jumps, float d) {
    return Jump(t, to, power, jumps, d, true);
}
Tween ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, ShakeKind::Position, d, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, ShakeKind::Scale, d, strength, vibrato, randomness, fadeOut);
}
// Randomness is 0 because Rotation takes its direction from whether the point is odd or even.
Tween ShakeRotation(Transform& t, float d, float strength, int vibrato, bool fadeOut) {
    return Shake(t, ShakeKind::Rotation, d, {strength, 0, 0}, vibrato, 0, fadeOut);
}

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float d,
                 const Object* owner) {
    // Without both functions nothing starts, and the empty handle ignores further settings.
    if (!getter || !setter) return {};
    return StartValueTween<float>(owner, nullptr, std::move(getter), std::move(setter), to, d);
}
Tween TweenInt(std::function<int()> getter, std::function<void(int)> setter, int to, float d, const Object* owner) {
    if (!getter || !setter) return {};
    return StartValueTween<int>(owner, nullptr, std::move(getter), std::move(setter), to, d);
}
Tween TweenVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float d,
                   const Object* owner) {
    if (!getter || !setter) return {};
    return StartValueTween<Vector3>(owner, nullptr, std::move(getter), std::move(setter), to, d);
}
Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float d,
                 const Object* owner) {
    if (!getter || !setter) return {};
    return StartValueTween<Color>(owner, nullptr, std::move(getter), std::move(setter), to, d);
}

int KillTweens(const Object& target, bool complete) { return detail::TweenManager::Instance().Kill(target, complete); }
int KillAllTweens(bool complete) { return detail::TweenManager::Instance().KillAll(complete); }
// Paused tweens and those waiting in pending count too.
bool IsTweening(const Object& target) { return detail::TweenManager::Instance().Count(&target) > 0; }
int ActiveTweenCount() { return detail::TweenManager::Instance().Count(nullptr); }

}  // namespace engine
