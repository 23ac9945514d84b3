#pragma once
// Tween cores that write one value through a setter: the shared body of the tween verbs (Tweens.h), the
// hash-argument component and the UI fades. Internal to engine/tween.

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

inline float Mix(float a, float b, float p) { return a + (b - a) * p; }
inline int Mix(int a, int b, float p) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * p));
}
inline Vector3 Mix(Vector3 a, Vector3 b, float p) { return a + (b - a) * p; }
inline Color Mix(Color a, Color b, float p) {
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}
inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueCore final : public TweenCore {
public:
    std::function<T()> get;
    std::function<void(T)> set;
    T end{};
    T from{};
    T to{};

protected:
    void Capture() override {
        from = get();
        to = relative ? Add(from, end) : end;
    }
    // At the end the target itself, not from + (to - from), which may round off it.
    void Apply(float progress) override { set(progress == 1.0f ? to : Mix(from, to, progress)); }
};

// A started value tween on `target` (its life decides the tween's), killable through target or owner.
template <class T>
Tween StartValueTween(const Object* target, const Object* owner, std::function<T()> get, std::function<void(T)> set,
                      T end, float duration) {
    auto core = std::make_shared<ValueCore<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->end = end;
    core->duration = duration > 0 ? duration : 0;
    if (target) {
        core->life = target->Token();
        core->target = target;
    }
    core->targetOwner = owner;
    return StartTween(core);
}

}  // namespace engine::detail
