#pragma once
// Runs a test in a real SDL window: a private X server (Xvfb) and a child run of the same test binary on it,
// filtered to one hidden test, so SDL's video state never touches the other tests. The child finds the file
// it writes (a screenshot) in the environment variable the parent names.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The program's path on $PATH, or empty.
std::filesystem::path FindOnPath(const std::string& program);

// Xvfb on a display it picks itself (-displayfd), 1600x900x24; stopped when destroyed.
class XServer {
public:
    explicit XServer(const std::filesystem::path& xvfb);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    std::string display;  // ":N", empty when the server did not start

private:
    int pid = -1;
};

// Runs this binary again with --gtest_filter=filter on display (silent audio, no leak check: SDL's X11 and
// D-Bus libraries keep a few allocations to the end), with outputVariable=output in its environment. Its exit
// status.
int RunTestOnDisplay(const std::string& display, const std::string& filter, const std::string& outputVariable,
                     const std::filesystem::path& output);

// Pushes a left-button press or release (SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) or a motion
// (SDL_MOUSEMOTION) at a point of the screen (pixels, y up) onto SDL's event queue, as SDL reports one from
// the open window.
void PushMouse(std::uint32_t sdlEventType, Vector2 screenPoint);

}  // namespace engine
