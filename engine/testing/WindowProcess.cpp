/*
 * Starts a virtual X server, runs the current test binary again on its display, and feeds mouse
 * input through SDL's queue. XServer's constructor blocks until the server has reported its
 * display number or closed the pipe, so display is settled once the object exists.
 * RunTestOnDisplay then blocks until its child exits, so the XServer must outlive that call.
 * PushMouse acts on the SDL queue of the process that calls it.
 */
#include "engine/testing/WindowProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/Screen.h"

namespace engine {

std::filesystem::path FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // The `<=` gives a trailing empty entry its turn: with "/a:" the second pass starts at 3, the
    // size, and tries the bare program name, which is relative to the current directory.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

XServer::XServer(const std::filesystem::path& xvfb) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24", "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if execl failed; _exit skips the exit handlers and buffered output
        // inherited from the parent.
        _exit(127);
    }
    // The parent must drop its write end, or read would never see end of file when the child dies
    // without reporting a display.
    close(fds[1]);
    char buffer[32] = {};
    std::string number;
    ssize_t n;
    // The number can arrive in pieces, so they are gathered up to the newline: "99\n" becomes the
    // display ":99".
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        number.append(buffer, static_cast<std::size_t>(n));
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display = ":" + number;
}

XServer::~XServer() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

int RunTestOnDisplay(const std::string& display, const std::string& filter, const std::string& outputVariable,
                     const std::filesystem::path& output) {
    pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv(outputVariable.c_str(), output.c_str(), 1);
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        // Appended to the options already set, so "a=1" becomes "a=1:detect_leaks=0".
        setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
        const std::string flag = "--gtest_filter=" + filter;
        execl("/proc/self/exe", "test", flag.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives 128 plus its number, as in a shell: 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void PushMouse(std::uint32_t sdlEventType, Vector2 screenPoint) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    int w = Screen::width, h = Screen::height;
    if (window) SDL_GetWindowSize(window, &w, &h);
    SDL_Event e{};
    e.type = sdlEventType;
    // Scales from screen to window pixels and flips y: on a 1280x720 screen in a 640x360 window,
    // (640, 180) becomes (320, 270).
    const int x = static_cast<int>(screenPoint.x * static_cast<float>(w) / static_cast<float>(Screen::width));
    const int y = static_cast<int>((static_cast<float>(Screen::height) - screenPoint.y) *
                                   static_cast<float>(h) / static_cast<float>(Screen::height));
    const Uint32 id = window ? SDL_GetWindowID(window) : 0;
    if (sdlEventType == SDL_MOUSEMOTION) {
        e.motion.windowID = id;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = sdlEventType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

}  // namespace engine
