/*
 * Keeps the running tweens and moves the unpaused ones forward in the animation phase. Add puts a
 * tween on active, or on pending while Step is looping, and Step merges the two at its end. Kill
 * and KillAll leave their entries in the lists until a later Step erases them, so the lookups
 * filter through Finished.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

namespace {

// A nested tween counts as finished here because its sequence drives it; stepping it too would
// advance it twice.
bool Finished(const std::shared_ptr<TweenCore>& c) { return c->killed || c->completed || c->nested || c->IsTargetDead(); }

bool Matches(const TweenCore& c, const Object& target) { return c.target == &target || c.targetOwner == &target; }

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Install() {
    if (installed) return;
    // Left alone by Clear, so the hooks are added a single time.
    installed = true;
    // Frame order: see engine/README.md, "One frame" (tweens step in the animation phase).
    Engine::AddPhaseHook(FramePhase::Animation, [] { Instance().Step(Time::deltaTime, Time::unscaledDeltaTime); });
    Engine::AddResetHook([] { Instance().Clear(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    Install();
    (stepping ? pending : active).push_back(std::move(core));
}

void TweenManager::Step(float scaledDelta, float unscaledDelta) {
    stepping = true;
    // A negative delta counts as zero, so time never runs a tween backwards.
    scaledDelta = std::max(scaledDelta, 0.0f);
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    // By index: callbacks may start tweens (they go to `pending`) or kill others (flags only).
    for (std::size_t i = 0; i < active.size(); ++i) {
        TweenCore& c = *active[i];
        if (Finished(active[i]) || c.paused) continue;
        c.Goto(c.position + static_cast<double>(c.unscaled ? unscaledDelta : scaledDelta));
    }
    stepping = false;
    std::erase_if(active, Finished);
    // Joined only after the loop, so a tween started by a callback gets its first advance in the
    // next Step.
    for (auto& p : pending) active.push_back(std::move(p));
    pending.clear();
}

int TweenManager::Kill(const Object& target, bool complete) {
    int count = 0;
    for (auto* list : {&active, &pending}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> c = (*list)[i];  // a kill callback may start tweens and grow the list
            if (!Finished(c) && Matches(*c, target)) {
                c->Kill(complete);
                ++count;
            }
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (auto* list : {&active, &pending}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The copy keeps the tween alive while its callbacks run, even if the list
            // reallocates.
            std::shared_ptr<TweenCore> c = (*list)[i];
            if (!Finished(c)) {
                c->Kill(complete);
                ++count;
            }
        }
    }
    return count;
}

int TweenManager::Count(const Object* target) const {
    int count = 0;
    for (const auto* list : {&active, &pending})
        for (const auto& c : *list)
            if (!Finished(c) && (!target || Matches(*c, *target))) ++count;
    return count;
}

void TweenManager::Clear() {
    active.clear();
    pending.clear();
}

}  // namespace engine::detail
