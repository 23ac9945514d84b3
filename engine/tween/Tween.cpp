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

void TweenCore::Goto(double seconds) {
    if (killed) return;
    if (IsTargetDead()) {
        killed = true;
        return;
    }
    position = seconds;
    if (seconds < delay && !started) return;
    if (!started) {
        started = true;
        Capture();
        if (!Fire(onStart)) return;
    }
    double t = std::max(0.0, seconds - delay);
    double loopLength = LoopDuration();
    bool endless = loops < 0;
    bool atEnd = false;
    int loopIndex = 0;
    double fraction = 1;
    if (loopLength <= Epsilon) {
        atEnd = !endless;
        loopIndex = endless ? 0 : loops - 1;
    } else if (!endless && t >= loopLength * loops - Epsilon) {
        atEnd = true;
        loopIndex = loops - 1;
    } else {
        double loopsIn = std::floor((t + Epsilon) / loopLength);
        loopIndex = static_cast<int>(std::min(loopsIn, 1e9));
        fraction = std::max(0.0, t - loopIndex * loopLength) / loopLength;
    }

    int finishedLoops = atEnd ? loops : loopIndex;
    if (finishedLoops < loopsDone) loopsDone = finishedLoops;  // sought backwards
    while (loopsDone < finishedLoops - (atEnd ? 1 : 0)) {
        ++loopsDone;
        if (!Fire(onStepComplete)) return;
    }

    auto f = static_cast<float>(fraction);
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) f = 1.0f - f;
    float eased = Evaluate(ease, f);
    Apply(loopType == LoopType::Incremental ? static_cast<float>(loopIndex) + eased : eased);
    if (!Fire(onUpdate)) return;

    if (!atEnd) {
        completed = false;
        return;
    }
    if (completed) return;
    completed = true;
    loopsDone = loops;
    if (!Fire(onStepComplete)) return;
    Fire(onComplete);
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed && !IsTargetDead()) {
        if (loops < 0) loops = loopsDone + 1;  // an endless tween ends its current loop
        Goto(FullLength());
    }
    if (killed) return;  // a completion callback killed it already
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
