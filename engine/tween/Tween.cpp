/*
 * Turns a time on a tween's own clock into a written value and the callbacks due on the way. Goto
 * is the core: Enter checks that the tween may run and captures start values once, Locate finds
 * the loop, Apply writes the eased progress and Finish handles the end. A callback may kill the
 * tween or its target, so Goto carries on only while Fire returns true.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Console.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace detail {

namespace {

// Steps add up float frame times; a position this close to a loop's end counts as the end.
constexpr double Epsilon = 1e-6;

}  // namespace

double TweenCore::FullLength() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + LoopDuration() * loops;
}

bool TweenCore::Fire(const std::function<void()>& callback) {
    if (callback) {
        // A copy: the callback may replace itself through the handle.
        auto call = callback;
        try {
            call();
        } catch (const std::exception& e) {
            Console::Exception(std::string("Tween callback threw: ") + e.what());
        } catch (...) {
            Console::Exception("Tween callback threw a non-standard exception");
        }
    }
    return !killed && !IsTargetDead();
}

bool TweenCore::Enter(double seconds) {
    if (killed) return false;
    if (IsTargetDead()) {
        killed = true;
        return false;
    }
    // Stored even during the delay, because the manager adds its step to this value.
    position = seconds;
    if (seconds < delay && !started) return false;
    if (!started) {
        started = true;
        Capture();
        if (!Fire(onStart)) return false;
    }
    return true;
}

TweenCore::Place TweenCore::Locate(double t) const {
    double loopLength = LoopDuration();
    bool endless = loops < 0;
    if (loopLength <= Epsilon) return {!endless, endless ? 0 : loops - 1, loopLength};
    if (!endless && t >= loopLength * loops - Epsilon) return {true, loops - 1, loopLength};
    // With loops of 0.5 s, t = 1.2 gives floor(2.4) = 2 and 0.2 s into that loop; the cap keeps
    // the cast within int.
    auto loopIndex = static_cast<int>(std::min(std::floor((t + Epsilon) / loopLength), 1e9));
    return {false, loopIndex, std::max(0.0, t - loopIndex * loopLength)};
}

void TweenCore::Finish(bool atEnd) {
    if (!atEnd) {
        completed = false;
        return;
    }
    if (completed) return;
    // Set before the callbacks, so a Kill(true) from inside them doesn't complete a second time.
    completed = true;
    loopsDone = loops;
    if (!Fire(onStepComplete)) return;
    Fire(onComplete);
}

void TweenCore::Goto(double seconds) {
    if (!Enter(seconds)) return;
    Place at = Locate(std::max(0.0, seconds - delay));
    double loopLength = LoopDuration();
    double fraction = at.atEnd || loopLength <= Epsilon ? 1.0 : at.local / loopLength;

    int finishedLoops = at.atEnd ? loops : at.loopIndex;
    if (finishedLoops < loopsDone) loopsDone = finishedLoops;  // sought backwards
    // At the end this stops one short, as Finish reports the last loop: with 3 loops, a jump to
    // the end fires twice here and once there.
    while (loopsDone < finishedLoops - (at.atEnd ? 1 : 0)) {
        ++loopsDone;
        if (!Fire(onStepComplete)) return;
    }

    auto f = static_cast<float>(fraction);
    // Mirrored before easing, so an odd loop retraces the same curve: 0.25 becomes 0.75.
    if (loopType == LoopType::Yoyo && at.loopIndex % 2 == 1) f = 1.0f - f;
    float eased = Evaluate(ease, f);
    Apply(loopType == LoopType::Incremental ? static_cast<float>(at.loopIndex) + eased : eased);
    if (!Fire(onUpdate)) return;
    Finish(at.atEnd);
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed && !IsTargetDead()) {
        if (loops < 0) loops = loopsDone + 1;  // an endless tween ends its current loop
        Goto(FullLength());
    }
    if (killed) return;  // a completion callback killed it already
    // Set first, so an onKill that calls Kill again returns at once.
    killed = true;
    if (!IsTargetDead()) Fire(onKill);
}

}  // namespace detail

Tween StartTween(std::shared_ptr<detail::TweenCore> core) {
    if (!core) return {};
    detail::TweenManager::Instance().Add(core);
    return Tween(std::move(core));
}

}  // namespace engine
