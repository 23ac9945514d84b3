#pragma once
// The running list behind every tween and sequence. Installs itself in the frame's animation phase on first use
// and empties on Engine::Reset. Main thread only.

#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

class TweenCore;

class TweenManager {
public:
    static TweenManager& Instance();

    void Add(std::shared_ptr<TweenCore> core);
    // Advances every playing top-level tween by its own clock's step and drops the finished, killed and dead.
    // Tweens started meanwhile wait for the next step.
    void Step(float scaledDelta, float unscaledDelta);
    int Kill(const Object& target, bool complete);
    int KillAll(bool complete);
    int Count(const Object* target) const;  // live top-level tweens, of the target when given
    void Clear();  // drops everything without callbacks

private:
    TweenManager() = default;
    void Install();

    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> pending;  // started during Step
    bool stepping = false;
    bool installed = false;
};

}  // namespace engine::detail
