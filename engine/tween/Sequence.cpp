/*
 * Plays tweens and callbacks on one shared timeline that is itself a tween. The building methods
 * pass through Edit, which refuses once playback has begun, and give each item a start time while
 * length grows to cover it. During playback Goto finds the loop and the time within it, and
 * RenderLoop moves the children to match. currentLoop and currentLocal remember the last step,
 * which tells RenderLoop what span of time was crossed.
 */
#include "engine/tween/Sequence.h"

#include <cmath>

#include "engine/core/Console.h"

namespace engine {

namespace detail {

namespace {
constexpr double Epsilon = 1e-6;
enum PlaceMode { AppendMode, JoinMode, InsertMode };
}  // namespace

// Edits stop at playback because item times and length are already in use for finding loops. A
// killed sequence refuses silently.
bool SequenceCore::CanEdit(const char* what) const {
    if (killed) return false;
    if (started || position > 0) {
        Console::Warning(std::string("Sequence.") + what +
                         ": the sequence is already playing; build it in the call that makes it");
        return false;
    }
    return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& child) {
    if (!child || child.get() == this || child->killed) return false;
    if (child->nested) {
        Console::Warning("Sequence: that tween already belongs to a sequence");
        return false;
    }
    if (child->started) {
        Console::Warning("Sequence: that tween has already started playing on its own");
        return false;
    }
    // An endless child has no end from which Place could work out the sequence's length.
    if (child->loops < 0) {
        Console::Warning("Sequence: an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    child->nested = true;
    return true;
}

void SequenceCore::Goto(double seconds) {
    if (!Enter(seconds)) return;
    Place at = Locate(std::max(0.0, seconds - delay));
    int loopIndex = at.loopIndex;
    double local = at.atEnd ? length : at.local;

    // A long step can cross loops. From loop 0 at 0.8 to loop 2 at 0.3, with length 1, it finishes
    // loop 0, plays loop 1 whole, then plays loop 2 up to 0.3, firing onStepComplete after loops 0
    // and 1.
    if (loopIndex > currentLoop) {
        if (currentLoop >= 0) {
            RenderLoop(currentLoop, currentLocal, length);
            ++loopsDone;
            if (!Fire(onStepComplete)) return;
        }
        for (int k = currentLoop + 1; k < loopIndex; ++k) {
            RenderLoop(k, -1, length);
            ++loopsDone;
            if (!Fire(onStepComplete)) return;
        }
        RenderLoop(loopIndex, -1, local);
    } else if (loopIndex == currentLoop) {
        RenderLoop(loopIndex, currentLocal, local);
    } else {
        // Going back to an earlier loop replays it from its start, without step callbacks.
        loopsDone = loopIndex;
        RenderLoop(loopIndex, -1, local);
    }
    // Callbacks run by RenderLoop may have killed the sequence or its target, so this is checked
    // before onUpdate and Finish.
    if (killed || IsTargetDead()) return;
    currentLoop = loopIndex;
    currentLocal = local;
    if (!Fire(onUpdate)) return;
    Finish(at.atEnd);
}

// A negative `from` marks a loop entered afresh. Odd Yoyo loops run backward: with length 1, local
// time 0.25 is timeline position 0.75.
void SequenceCore::RenderLoop(int loopIndex, double from, double to) {
    bool forward = loopType != LoopType::Yoyo || loopIndex % 2 == 0;
    bool fresh = from < 0;
    auto timeline = [&](double local) {
        double p = forward ? local : length - local;
        // The ease bends the timeline as a whole: OutQuad with length 2 puts local time 1 at 1.5.
        // The length test avoids dividing by zero.
        if (ease != Ease::Linear && length > 0)
            p = static_cast<double>(Evaluate(ease, static_cast<float>(p / length))) * length;
        return p;
    };
    double p = timeline(to);
    // A fresh loop starts outside the timeline, so a callback placed at 0 still passes the strict
    // `pFrom < item.at` test.
    double pFrom = fresh ? (forward ? -1.0 : length + 1.0) : timeline(from);

    if (fresh) {
        // A new loop rewinds the children, last first, so the earliest start value of a property wins.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->tween || !it->tween->started) continue;
            it->tween->completed = false;
            it->tween->loopsDone = 0;
            if (it->tween->killed) continue;
            it->tween->Goto(forward ? 0.0 : it->tween->FullLength());
        }
    }

    auto visit = [&](Item& item) {
        if (item.callback) {
            // Callbacks fire in forward loops only. Epsilon accepts a position that rounding left
            // just short of the callback's time.
            if (forward && pFrom < item.at && item.at <= p + Epsilon) Fire(item.callback);
            return;
        }
        TweenCore& child = *item.tween;
        double childFull = child.FullLength();
        double childPos = p - item.at;
        if (childPos < 0) {
            // Running backward past a child's start puts it back at its first value.
            if (!forward && child.started) child.Goto(0);
            return;
        }
        // Children done before this step keep their end values; replaying them would overwrite later ones.
        if (forward && child.completed && pFrom - item.at >= childFull) return;
        child.Goto(std::min(childPos, childFull));
    };
    if (forward) {
        for (std::size_t i = 0; i < items.size() && !killed; ++i) visit(items[i]);
    } else {
        for (std::size_t i = items.size(); i-- > 0 && !killed;) visit(items[i]);
    }
}

}  // namespace detail

Sequence::Sequence() {
    auto c = std::make_shared<detail::SequenceCore>();
    core = c;
    StartTween(c);
}

detail::SequenceCore* Sequence::Edit(const char* what) {
    auto* s = static_cast<detail::SequenceCore*>(core.get());
    return s && s->CanEdit(what) ? s : nullptr;
}

// `mode` indexes the names, so their order must match PlaceMode. Append A (1 s), Join B (2 s),
// Append C gives starts 0, 0 and 2.
Sequence& Sequence::Place(const std::shared_ptr<detail::TweenCore>& child, int mode, float at) {
    const char* names[] = {"Append", "Join", "Insert"};
    detail::SequenceCore* s = Edit(names[mode]);
    if (!s || !s->Adopt(child)) return *this;
    double start = mode == detail::AppendMode ? s->length
                   : mode == detail::JoinMode ? s->lastStart
                                              : std::max(0.0, static_cast<double>(at));
    s->items.push_back({start, child, {}});
    s->length = std::max(s->length, start + child->FullLength());
    // Insert leaves lastStart alone, so a later Join still lines up with the last appended item.
    if (mode != detail::InsertMode) s->lastStart = start;
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(tween.Core(), detail::AppendMode, 0); }
Sequence& Sequence::Append(const Sequence& sequence) { return Place(sequence.Core(), detail::AppendMode, 0); }
Sequence& Sequence::Join(const Tween& tween) { return Place(tween.Core(), detail::JoinMode, 0); }
Sequence& Sequence::Join(const Sequence& sequence) { return Place(sequence.Core(), detail::JoinMode, 0); }
Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(tween.Core(), detail::InsertMode, at); }
Sequence& Sequence::Insert(float at, const Sequence& sequence) {
    return Place(sequence.Core(), detail::InsertMode, at);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Edit("AppendInterval")) {
        // A Join after the interval starts where the gap starts: after a 1 s tween and a 0.5 s
        // interval, at 1 and not 1.5.
        s->lastStart = s->length;
        s->length += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Edit("PrependInterval")) {
        double shift = std::max(0.0f, seconds);
        for (auto& item : s->items) item.at += shift;
        s->length += shift;
        s->lastStart += shift;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Edit("AppendCallback"); s && callback) s->items.push_back({s->length, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto* s = Edit("InsertCallback"); s && callback) {
        double when = std::max(0.0f, at);
        s->items.push_back({when, nullptr, std::move(callback)});
        // A callback past the end stretches the sequence so that it is reached: at 3 with length
        // 2, the length becomes 3.
        s->length = std::max(s->length, when);
    }
    return *this;
}

}  // namespace engine
