#pragma once
// Process-wide application settings: platform profile, data folder, product identity, frame rate, quit and
// URL opening. Plain static fields, read and written on the main thread; the command-line owner sets them
// once through Configure at start-up, and tests may set them directly (Reset puts the defaults back).

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

enum class Platform { Desktop, Phone };
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

struct ApplicationOptions {
    std::optional<Platform> platform;
    std::optional<std::string> dataDir;  // replaces the XDG data folder
    std::optional<bool> headless;
    std::optional<std::string> productName;
    std::optional<std::string> identifier;
    std::optional<std::string> version;
    std::optional<std::string> deviceModel;
    std::optional<int> targetFrameRate;
};

struct Application {
    // The executable gives its own through Configure.
    static constexpr const char* DefaultProductName = "App";
    static constexpr const char* DefaultIdentifier = "com.example.app";
    static constexpr const char* DefaultVersion = "1.0.0";
    static std::string DefaultDataPath(std::string_view productName);
    static std::string DefaultDeviceModel();
    static bool HasDisplay();  // DISPLAY or WAYLAND_DISPLAY is set

    static inline Platform platform = Platform::Desktop;
    static bool IsMobilePlatform() { return platform == Platform::Phone; }

    static inline std::string productName = DefaultProductName;
    static inline std::string identifier = DefaultIdentifier;
    static inline std::string version = DefaultVersion;
    // $XDG_DATA_HOME (when absolute) or ~/.local/share, then the product name in lower case; or --data-dir.
    static inline std::string persistentDataPath = DefaultDataPath(DefaultProductName);
    // The machine's DMI product name, or "Desktop".
    static inline std::string deviceModel = DefaultDeviceModel();
    static inline int targetFrameRate = -1;  // frames per second; -1 = unlimited (the window uses vsync)
    static inline NetworkReachability internetReachability = NetworkReachability::ViaLocalArea;
    // No window: true by default when neither DISPLAY nor WAYLAND_DISPLAY is set.
    static inline bool isHeadless = !HasDisplay();

    // Applies what the options give; without dataDir a new product name moves the data folder with it.
    // Makes the data folder if it is missing (a warning when it cannot).
    static void Configure(const ApplicationOptions& options);
    // Every field back to its default; the quit request and the URL record cleared. For tests.
    static void Reset();

    // Asks the frame loop to stop after the current frame. Safe from a signal handler.
    static void Quit() { quitRequested.store(true); }
    static bool IsQuitRequested() { return quitRequested.load(); }

    // http, https and mailto addresses go to the desktop (xdg-open, the address as one argument, no shell)
    // when a display is there and the app is not headless; otherwise they are only logged. Other schemes, and
    // text with spaces or control characters, are refused with a warning. Each accepted address is recorded.
    static void OpenURL(std::string_view url);
    static std::string LastOpenedURL();

    // Whether the app has the input focus (its window in front; on the phone, the app itself). The window
    // backend reports changes, tests report their own. Listeners run on the main thread, in the order added,
    // once per change, and die with their owner. Reset drops them and gives the focus back. Losing the focus
    // writes the preferences' pending save, after the listeners.
    using FocusListener = Delegate<void(bool hasFocus)>;
    static bool HasFocus() { return focused; }
    static void SetFocus(bool hasFocus);  // no change, no call
    static FocusListener AddFocusListener(std::function<void(bool)> listener, const Object* owner);
    static void RemoveFocusListener(const FocusListener& listener);
    // Waits for every started opener process to end; returns how many there were. For tests.
    static int WaitForOpeners();

private:
    static inline std::atomic<bool> quitRequested{false};
    static inline bool focused = true;
    static inline std::vector<FocusListener> focusListeners;
};

}  // namespace engine
