/*
 * Chooses the platform object and drives the frame loop on it. Window and screenshot support
 * arrive as functions stored in one process-wide record, so this code does not depend on the code
 * that supplies them; Create and SaveScreenshot look there when called, so registration must come
 * first. Run repeats BeginFrame, Engine::Frame and EndFrame until a limit, a quit request or a
 * false BeginFrame ends it.
 */
#include "engine/backend/Backend.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct Factories {
    std::function<std::unique_ptr<Backend>()> window;
    std::function<bool(const std::string&)> screenshot;
    bool saidHeadless = false;
};
// Built on first use, so a registration made during static initialisation finds it ready.
Factories& TheFactories() {
    static Factories factories;
    return factories;
}
}  // namespace

std::unique_ptr<Backend> Backend::Create(Kind kind) {
    Factories& f = TheFactories();
    if (kind == Kind::Window) {
        const char* reason = nullptr;
        if (!Application::HasDisplay()) reason = "no display";
        else if (!f.window) reason = "no window backend in this build";
        if (!reason) {
            // A factory that returns null falls through to headless, so the caller still gets a
            // backend.
            if (auto window = f.window()) return window;
            reason = "the window could not be opened";
        }
        if (!f.saidHeadless) Console::Log(std::string("Running headless: ") + reason);
        f.saidHeadless = true;
    }
    return std::make_unique<HeadlessBackend>();
}

void Backend::RegisterWindowFactory(std::function<std::unique_ptr<Backend>()> factory) {
    TheFactories().window = std::move(factory);
}

void Backend::SetScreenshotFunction(std::function<bool(const std::string& pngPath)> screenshot) {
    TheFactories().screenshot = std::move(screenshot);
}

bool Backend::SaveScreenshot(const std::string& pngPath) {
    auto& screenshot = TheFactories().screenshot;
    if (!screenshot) {
        Console::Warning("Screenshot '" + pngPath + "': no renderer can draw off screen in this build");
        return false;
    }
    if (!screenshot(pngPath)) {
        Console::Warning("Screenshot '" + pngPath + "' could not be written");
        return false;
    }
    return true;
}

int Backend::Run(const RunLimits& limits) {
    int frames = 0;
    // The seconds limit counts from here, so a second Run gets its full time.
    double start = Time::unscaledTime;
    while (!Application::IsQuitRequested()) {
        // Tested before the frame, so a limit of 0 runs none.
        if (limits.frames && frames >= *limits.frames) break;
        // A 1e-9 slack: 30 steps of 1/30 s make one second despite rounding.
        if (limits.seconds && Time::unscaledTime - start + 1e-9 >= *limits.seconds) break;
        if (!BeginFrame()) break;
        Engine::Frame(NextDeltaTime());
        EndFrame();
        ++frames;
    }
    return frames;
}

}  // namespace engine
