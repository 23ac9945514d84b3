#pragma once
// Frame time, written by the frame loop (engine/README.md, "One frame") and read by everyone on the main thread.
// Only timeScale and fixedDeltaTime are set by game code; the rest are read-only outside the engine.
// Seconds and SecondsRealtime are durations: `co_await Seconds(1.5f)` in a routine (Routine.h).

namespace engine {

struct Time {
    static inline double time = 0;                  // seconds of scaled time since start, at this frame's start
    static inline float deltaTime = 0;              // scaled seconds of this frame; fixedDeltaTime inside FixedUpdate
    static inline double unscaledTime = 0;          // seconds since start, timeScale ignored
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;              // 0 pauses scaled time; negative counts as 0
    static inline int frameCount = 0;               // frames begun since start; the first frame is 1
    static inline double realtimeSinceStartup = 0;  // real seconds (headless: same as unscaledTime)
    static inline float fixedDeltaTime = 0.02f;     // seconds between FixedUpdate steps
    static inline double fixedTime = 0;             // scaled time of the latest fixed step

    // Back to the start state (frame 0, time 0, timeScale 1); the engine's Reset calls it.
    static void Reset();
};

// A span of scaled seconds, where a unit must be visible in the call.
struct Seconds {
    float value = 0;
    constexpr explicit Seconds(float value) : value(value) {}
};

// A span of real seconds, unaffected by Time::timeScale.
struct SecondsRealtime {
    float value = 0;
    constexpr explicit SecondsRealtime(float value) : value(value) {}
};

}  // namespace engine
