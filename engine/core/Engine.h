#pragma once
// The frame loop: Engine::Frame runs one frame in the order of engine/README.md ("One frame"), called by the
// backend once per frame. Other engine parts hook into its phases (input, animation, drawing) and into Reset.
// Main thread only.

#include <functional>

namespace engine {

enum class FramePhase {
    Input,      // first, after time advanced: backends and input feed this frame's events
    Animation,  // after LateUpdate: tweens and clip animations
    Draw,       // last, after end-of-frame destroys
};

class Engine {
public:
    // Hooks of one phase run in the order added; the id removes one. A hook added during a phase runs from the
    // next frame on. An exception from a hook is logged and the frame goes on.
    static int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(int id);

    // Runs one frame of unscaledDeltaTime real seconds (the backend's step; negative counts as 0).
    static void Frame(float unscaledDeltaTime);
    static bool InFrame();  // true while Frame runs

    // Back to an empty world: destroys every object (persistent ones too, their OnDisable/OnDestroy running),
    // stops all routines, drops posted calls and resets Time. Then the reset hooks run, in the order added, so
    // other engine parts (tweens, input, audio) drop their state too. Tests and shutdown call it; phase hooks stay.
    static void Reset();
    static int AddResetHook(std::function<void()> hook);
    static void RemoveResetHook(int id);
};

}  // namespace engine
