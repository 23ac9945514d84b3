/*
 * Sets up engine state shared by the whole process, runs frames by hand and tears the state down
 * again. The constructor resets the engine before it installs this harness's options, prefs,
 * clock, seed and assets. Step and Advance move the fake clock along with the frames, while
 * PumpUntil runs frames of zero seconds against real time.
 */
#include "engine/testing/Harness.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::filesystem::path MakeTempFolder() {
    // mkdtemp writes the folder's real name over the X's in this string.
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path();
    return pattern;
}
}  // namespace

Harness::Harness(std::filesystem::path assetsFolder, std::uint32_t seed)
    : dataDir(MakeTempFolder()), clock(std::make_shared<FakeClock>()) {
    Engine::Reset();
    Application::Reset();
    ApplicationOptions options;
    options.dataDir = dataDir.string();
    options.headless = true;
    Application::Configure(options);
    Prefs::Open(dataDir);
    Clock::Set(clock);
    Random::InitState(seed);
    Resources::SetRoot(std::move(assetsFolder));
}

Harness::~Harness() {
    Engine::Reset();
    Resources::UnloadAll();
    Clock::Reset();
    Application::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock->Advance(TimeSpan::FromSeconds(step));
        Engine::Frame(step);
    }
}

void Harness::Advance(double seconds) {
    // Whole frames only: at 1/30 a step, 0.05 seconds takes two. The small tolerance keeps
    // rounding from adding one more.
    double end = Time::unscaledTime + seconds;
    while (Time::unscaledTime + 1e-9 < end) Step(1);
}

bool Harness::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Frame(0.0f);
        std::this_thread::yield();
    }
    return true;
}

bool Harness::Screenshot(const std::filesystem::path& pngPath) { return Backend::SaveScreenshot(pngPath.string()); }

}  // namespace engine
