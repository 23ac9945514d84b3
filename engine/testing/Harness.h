#pragma once
// A clean headless world for tests and benchmarks: a temporary data folder (Application and Prefs point at it),
// a FakeClock, a seeded Random, assets from a given folder, and Step/Advance to run frames of a fixed step.
// Each frame also moves the fake clock by the step. Destroying the harness resets the engine and removes the
// folder. One at a time, main thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"

namespace engine {

class Harness {
public:
    explicit Harness(std::filesystem::path assetsFolder = "assets", std::uint32_t seed = 12345);
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void Step(int frames = 1);
    // Frames of `step` until at least `seconds` of unscaled time have passed since the call.
    void Advance(double seconds);
    // Frames of no game time until `done` holds or `timeout` of real time has passed: for waits on threads
    // that run in real time (sockets, web requests), so a slow machine cannot move the game's timeline on.
    bool PumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The current frame, drawn off screen to a PNG (needs the software renderer; false and a warning otherwise).
    bool Screenshot(const std::filesystem::path& pngPath);

    float step = 1.0f / 30.0f;  // seconds per frame
    std::filesystem::path dataDir;
    std::shared_ptr<FakeClock> clock;
    ConsoleCapture console;
};

}  // namespace engine
