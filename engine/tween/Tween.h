#pragma once
// A running tween or sequence, as a cheap copyable handle. Built left to right and then left alone:
//     MoveTo(badge.transform(), {0, 40}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Tweens start playing when made and advance in the frame's animation phase (engine/README.md, "One frame");
// start values are read when the delay has passed. A tween whose target is destroyed is dropped without any
// further call (no value written, no callback). Callbacks run on the main thread inside the animation phase.
// Durations are seconds of scaled time unless SetUpdate(true) picks unscaled time.

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // odd loops run backwards
    Incremental,  // each loop continues from where the last one ended
};
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental)

// A position given as a fraction of a tween's whole length (loops included); seconds are plain floats.
struct Fraction {
    float value = 0;
    constexpr explicit Fraction(float value) : value(value) {}
};

namespace detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings, fixed before the first step.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    bool unscaled = false;
    bool relative = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // What it animates: Kill by target matches either; its death drops the tween silently.
    std::shared_ptr<LifeToken> life;
    const Object* target = nullptr;
    const Object* targetOwner = nullptr;  // the GameObject of a component or transform target

    // State.
    double position = 0;  // seconds since the tween began, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // owned and driven by a sequence
    int loopsDone = 0;

    bool IsTargetDead() const { return life && !life->alive.load(std::memory_order_acquire); }
    double LoopLength() const { return LoopDuration(); }
    double FullLength() const;  // delay + loops; infinity for endless loops

    // Moves to `seconds` since the tween began, writing values and firing callbacks on the way.
    virtual void Goto(double seconds);
    // Kills: onKill runs unless the target is dead; with complete the end value is written first.
    void Kill(bool complete);

protected:
    // Where a time after the delay falls: the loop, the time into it, and whether it is the end.
    struct Place {
        bool atEnd = false;
        int loopIndex = 0;
        double local = 0;
    };

    // The common start of Goto: false when there is nothing to do (killed, target dead, still in the first
    // delay); reads the start values and runs onStart on the first step past the delay.
    bool Enter(double seconds);
    Place Locate(double afterDelay) const;
    // The common end of Goto: completion (once) when at the end.
    void Finish(bool atEnd);

    virtual double LoopDuration() const { return duration; }
    virtual void Capture() {}                   // read start values (first step after the delay)
    virtual void Apply(float /*progress*/) {}   // progress: eased fraction, plus completed loops for Incremental
    // Runs a callback; false when the tween was killed or its target died meanwhile.
    bool Fire(const std::function<void()>& callback);
};

}  // namespace detail

template <class Self>
class TweenHandle {
public:
    Self& SetDelay(float seconds) { return Set([&](detail::TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
    // loops < 0 plays forever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](detail::TweenCore& c) {
            c.loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
            c.loopType = type;
        });
    }
    Self& SetEase(Ease ease) { return Set([&](detail::TweenCore& c) { c.ease = ease; }); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { return Set([&](detail::TweenCore& c) { c.relative = relative; }); }
    // True: unscaled time, so it runs while Time::timeScale is 0.
    Self& SetUpdate(bool unscaledTime) { return Set([&](detail::TweenCore& c) { c.unscaled = unscaledTime; }); }
    // Ties it to an object (beside its own target): destroyed with it, killed by KillTweens(object).
    Self& SetTarget(const Object& object) {
        return Set([&](detail::TweenCore& c) {
            c.life = object.Token();
            c.target = &object;
        });
    }
    Self& OnStart(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onStart = std::move(fn); }); }
    Self& OnUpdate(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(fn); }); }
    Self& OnStepComplete(std::function<void()> fn) {
        return Set([&](detail::TweenCore& c) { c.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](detail::TweenCore& c) { c.onComplete = std::move(fn); });
    }
    Self& OnComplete(Delegate<void()> fn) {
        return OnComplete(std::function<void()>([fn] { fn(); }));
    }
    Self& OnKill(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onKill = std::move(fn); }); }

    Self& Pause() { return Set([](detail::TweenCore& c) { c.paused = true; }); }
    Self& Play() { return Set([](detail::TweenCore& c) { c.paused = false; }); }
    // Stops it; with complete the end values are written and OnComplete runs first.
    void Kill(bool complete = false) {
        if (core) core->Kill(complete);
    }
    // Jumps to the end (values and OnComplete) and kills it. Endless loops end their current loop.
    void Complete() { Kill(true); }
    // Moves to a point of the timeline at once, delay included.
    Self& Seek(float seconds) {
        return Set([&](detail::TweenCore& c) { c.Goto(seconds < 0 ? 0 : seconds); });
    }
    Self& Seek(Fraction fraction) {
        return Set([&](detail::TweenCore& c) {
            double full = c.FullLength();
            if (full != std::numeric_limits<double>::infinity()) c.Goto(full * Clamp(fraction.value));
        });
    }

    bool IsActive() const { return core && !core->killed && !core->completed && !core->IsTargetDead(); }
    bool IsPlaying() const { return IsActive() && !core->paused; }
    bool IsComplete() const { return core && core->completed; }
    float Duration(bool includeLoops = true) const {
        if (!core) return 0;
        return static_cast<float>(includeLoops ? core->FullLength() - core->delay : core->LoopLength());
    }
    float Elapsed() const { return core ? static_cast<float>(core->position) : 0.0f; }
    explicit operator bool() const { return core != nullptr; }
    bool operator==(const TweenHandle& other) const { return core == other.core; }

    const std::shared_ptr<detail::TweenCore>& Core() const { return core; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    template <class F>
    Self& Set(F&& f) {
        if (core && !core->killed) f(*core);
        return static_cast<Self&>(*this);
    }
    static double Clamp(float v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : static_cast<double>(v)); }

    std::shared_ptr<detail::TweenCore> core;
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

// Puts a new tween core on the running list (it plays from the next animation step) and returns its handle.
Tween StartTween(std::shared_ptr<detail::TweenCore> core);

}  // namespace engine
