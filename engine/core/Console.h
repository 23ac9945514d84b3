#pragma once
// The engine's thread-safe console: log, warning, error, exception and assert messages from any thread.
// Each message is echoed to stderr (unless silenced), handed at once to any-thread subscribers on the writing
// thread, and queued for main-thread subscribers, which get it in Console::DispatchMainThread() (the frame
// loop).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);  // "Error", "Assert", "Warning", "Log", "Exception"

struct ConsoleEntry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

using ConsoleListener = std::function<void(const ConsoleEntry& entry)>;

struct Console {
    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }
    // Writes an Assert message when the condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // anyThread: called at once on the writing thread, outside the console's locks; it may log again, but
    // messages it writes reach no any-thread subscriber (no recursion). It may still run once on another
    // thread after Unsubscribe returns, so keep what it touches alive on its own (capture a shared_ptr).
    // Otherwise: queued and called from DispatchMainThread(), on the main thread.
    static int Subscribe(ConsoleListener listener, bool anyThread);
    static void Unsubscribe(int id);
    // Delivers queued messages to the main-thread subscribers, in write order. Called once a frame.
    static void DispatchMainThread();

    // Echo to stderr; on by default.
    static void SetEcho(bool echo);
    static bool IsEchoing();

    // Messages waiting for main-thread subscribers are capped; beyond it the oldest are dropped and counted,
    // and the next dispatch reports how many were lost.
    static constexpr std::size_t MainThreadQueueCap = 4096;
};

// Collects every message written while it lives (from any thread), for tests.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<ConsoleEntry> Entries() const;
    bool Contains(std::string_view text) const;  // some message contains text
    bool Contains(LogType type, std::string_view text) const;
    int Count() const;
    int Count(LogType type) const;
    int Count(LogType type, std::string_view text) const;
    std::string Text() const;  // every message, one a line with its type, for failure output
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state;
    int subscription = 0;
};

}  // namespace engine
