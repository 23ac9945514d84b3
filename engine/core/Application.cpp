/*
 * Works out the process-wide settings from the environment, the machine and the start-up options,
 * tells listeners about focus changes, and hands web and mail addresses to the desktop in a child
 * process. Configure lays the options that are present over the current fields, while Reset
 * computes the defaults afresh. OpenURL filters an address, records it and starts xdg-open without
 * waiting; the child's pid stays in a file-local list until a later call reaps it. That list and
 * the recorded address have no lock, so the calls that use them belong on one thread.
 */
#include "engine/core/Application.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Prefs.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string lastOpenedURL;
std::vector<pid_t> openers;  // started xdg-open processes, reaped on the next OpenURL or by WaitForOpeners

using text::ToLower;

// HOME comes before the password database, so the environment can redirect a run; an empty HOME
// counts as unset.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::temp_directory_path().string();
}

// Compares what stands before the first colon, ignoring case: "MAILTO:x" gives "mailto" and
// passes, "file:x" gives "file" and does not. Text without a colon has no scheme and is refused.
bool IsAllowedScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme = ToLower(url.substr(0, colon));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// Each byte is taken as unsigned so that UTF-8 bytes from 0x80 up stay above the space; as
// negative signed chars they would be refused as control characters.
bool HasUnsafeCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The first executable "xdg-open" on PATH, resolved before fork so the child only calls execv.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        auto end = dirs.find(':');
        std::string_view dir = dirs.substr(0, end);
        // For "/a::/b" the rounds see "/a", "" and "/b". The last one has no colon, so dirs
        // becomes empty and ends the loop.
        dirs = end == std::string_view::npos ? std::string_view() : dirs.substr(end + 1);
        // By shell convention an empty entry means the working directory; skipping it keeps the
        // opener from being looked for there.
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Under WNOHANG waitpid returns 0 for a child that still runs, and its pid stays listed. A
// negative result, as for a child already collected, drops the pid too, so it cannot stay in the
// list for good.
void ReapOpeners(bool wait) {
    std::erase_if(openers, [wait](pid_t pid) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
        return done == pid || done < 0;
    });
}

// True means the fork worked, not that an opener ran: when execv fails the child exits with 127,
// and that status is discarded on reaping.
bool Launch(const std::string& url) {
    std::string opener = FindOpener();
    if (opener.empty()) return false;
    // Built before the fork, because allocating in the child could hang on a heap lock another
    // thread held. execv needs the closing null, and takes char* although it leaves the strings
    // alone, hence the cast.
    std::vector<char*> argv{opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Only async-signal-safe calls here: the parent may have threads.
        ::close_range(3, ~0u, 0);  // sockets and files of ours are none of the opener's business
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    openers.push_back(pid);
    return true;
}

}  // namespace

std::string Application::DefaultDataPath(std::string_view productName) {
    fs::path base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else
        base = fs::path(HomeFolder()) / ".local" / "share";
    return (base / ToLower(productName)).string();
}

// A file that is missing or cannot be read leaves the model empty, which ends as "Desktop" just as
// a blank name does.
std::string Application::DefaultDeviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in) std::getline(in, model);
    const std::string_view trimmed = text::Trim(model);
    return trimmed.empty() ? "Desktop" : std::string(trimmed);
}

bool Application::HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

void Application::Configure(const ApplicationOptions& options) {
    if (options.platform) platform = *options.platform;
    if (options.headless) isHeadless = *options.headless;
    if (options.productName) productName = *options.productName;
    if (options.identifier) identifier = *options.identifier;
    if (options.version) version = *options.version;
    if (options.deviceModel) deviceModel = *options.deviceModel;
    if (options.targetFrameRate) targetFrameRate = *options.targetFrameRate;
    // dataDir wins when both are given. The other branch reads the productName field, so it must
    // come after the assignment above. With neither option the folder stays where it was.
    if (options.dataDir)
        persistentDataPath = *options.dataDir;
    else if (options.productName)
        persistentDataPath = DefaultDataPath(productName);

    std::error_code ec;
    fs::create_directories(persistentDataPath, ec);
    // ec is used again here, so a failure of either call leads to the warning; start-up goes on
    // regardless.
    if (ec || !fs::is_directory(persistentDataPath, ec))
        Console::Warning("Application: cannot make the data folder " + persistentDataPath +
                         "; files there will fail to save");
}

void Application::Reset() {
    platform = Platform::Desktop;
    productName = DefaultProductName;
    identifier = DefaultIdentifier;
    version = DefaultVersion;
    persistentDataPath = DefaultDataPath(productName);
    deviceModel = DefaultDeviceModel();
    targetFrameRate = -1;
    internetReachability = NetworkReachability::ViaLocalArea;
    isHeadless = !HasDisplay();
    quitRequested.store(false);
    lastOpenedURL.clear();
    // Does not block: openers that still run stay listed across a Reset.
    ReapOpeners(false);
    // Set directly rather than through SetFocus, so no listener is called and no preferences are
    // written.
    focused = true;
    focusListeners.clear();
}

void Application::SetFocus(bool hasFocus) {
    if (hasFocus == focused) return;
    // Stored before the listeners run, so HasFocus already gives the new value inside them and a
    // nested SetFocus with the same value returns at once.
    focused = hasFocus;
    // Listeners whose owner is gone are removed here, at the next change, not at the moment the
    // owner dies.
    std::erase_if(focusListeners, [](const FocusListener& l) { return !l.IsAlive(); });
    // A snapshot: a listener may add or remove others, which count from the next change.
    const std::vector<FocusListener> snapshot = focusListeners;
    for (const FocusListener& listener : snapshot) listener(hasFocus);
    // Losing the focus may be the last moment the app runs (a phone sends it to the background).
    if (!hasFocus) Prefs::WritePending();
}

Application::FocusListener Application::AddFocusListener(std::function<void(bool)> listener,
                                                         const Object* owner) {
    FocusListener made = FocusListener::Function(std::move(listener), owner);
    // An empty delegate is returned but not registered. The caller needs the returned one for
    // RemoveFocusListener, which finds entries by equality.
    if (made) focusListeners.push_back(made);
    return made;
}

void Application::RemoveFocusListener(const FocusListener& listener) {
    std::erase(focusListeners, listener);
}

void Application::OpenURL(std::string_view url) {
    ReapOpeners(false);
    if (url.empty() || HasUnsafeCharacters(url) || !IsAllowedScheme(url)) {
        Console::Warning("Application.OpenURL: refused '" + std::string(url) +
                         "'; only http, https and mailto addresses without spaces are opened");
        return;
    }
    // Recorded before the display check, so a headless run still shows which address was asked
    // for. A refused address leaves the earlier record in place.
    lastOpenedURL = std::string(url);
    // Both are tested because isHeadless can be set to false through Configure on a machine
    // without a display.
    if (isHeadless || !HasDisplay()) {
        Console::Log("Application.OpenURL: " + lastOpenedURL + " (no display; not opened)");
        return;
    }
    if (!Launch(lastOpenedURL))
        Console::Warning("Application.OpenURL: could not start xdg-open for " + lastOpenedURL);
}

std::string Application::LastOpenedURL() {
    return lastOpenedURL;
}

int Application::WaitForOpeners() {
    // Counted first, since reaping empties the list. Openers that have ended but were not yet
    // reaped are included.
    int count = static_cast<int>(openers.size());
    ReapOpeners(true);
    return count;
}

}  // namespace engine
