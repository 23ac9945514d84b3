#pragma once
// The platform under the frame loop, picked by a factory: headless (always there) or a window (registered by
// the window backend when it is linked in). Run() drives Engine::Frame until a limit, Application::Quit or the
// window closing. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Backend {
public:
    enum class Kind { Headless, Window };

    struct RunLimits {
        std::optional<int> frames;      // stop after this many frames
        std::optional<double> seconds;  // stop once this much unscaled time has run
    };

    virtual ~Backend() = default;

    // A window when asked for one, a display is there and a window factory is registered; otherwise headless,
    // saying so once per process when a window was asked for.
    static std::unique_ptr<Backend> Create(Kind kind);
    static void RegisterWindowFactory(std::function<std::unique_ptr<Backend>()> factory);
    // Draws the current frame off screen and writes it as a PNG (set by the software renderer).
    static void SetScreenshotFunction(std::function<bool(const std::string& pngPath)> screenshot);
    // False and a warning when no screenshot function is set or it fails.
    static bool SaveScreenshot(const std::string& pngPath);

    virtual Kind GetKind() const = 0;
    // Before each frame: gathers the platform's events; false when the user closed the window.
    virtual bool BeginFrame() { return true; }
    // Real seconds the coming frame covers.
    virtual float NextDeltaTime() = 0;
    // After each frame: presents the picture (window) or nothing.
    virtual void EndFrame() {}

    // Runs frames; returns how many ran.
    int Run(const RunLimits& limits);
};

}  // namespace engine
