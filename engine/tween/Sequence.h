#pragma once
// A timeline of tweens, intervals and callbacks, built left to right and played as one tween:
//     Sequence().Append(ScaleTo(icon, 1.2f, 0.15f)).Append(ScaleTo(icon, 1.0f, 0.15f)).AppendCallback(done);
// Append places at the current end, Join beside the last appended item, Insert at a given second. Children are
// driven by the sequence (never stepped on their own); a child whose target is destroyed is skipped silently.
// The timeline runs at linear speed unless SetEase is called on the sequence; Incremental loops play as Restart.
// Build it in the same call that makes it: items added after it started are refused with a warning.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }

    std::vector<Item> items;
    double length = 0;
    double lastStart = 0;  // where the last appended item began (Join's point)

    void Goto(double seconds) override;
    bool CanEdit(const char* what) const;
    bool Adopt(const std::shared_ptr<TweenCore>& child);  // false when it cannot be nested

protected:
    double LoopDuration() const override { return length; }

private:
    void RenderLoop(int loopIndex, double from, double to);  // from < 0: the loop starts afresh
    int currentLoop = -1;
    double currentLocal = 0;
};

}  // namespace detail

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence();                 // a new, empty sequence, playing from the next animation step
    Sequence(std::nullptr_t) {} // an empty handle

    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Insert(float atSeconds, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Tween AsTween() const { return Tween(core); }

private:
    detail::SequenceCore* Edit(const char* what);
    Sequence& Place(const std::shared_ptr<detail::TweenCore>& child, int mode, float at);
};

}  // namespace engine
