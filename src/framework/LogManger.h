#pragma once
// The log that takes lines from any thread: a locked queue moved to the console through Util, at most 20 lines a
// frame (its Update). After Init(true) (start-up does it on phones), every console message also becomes a line
// "yy-MM-dd HH:mm:ss:Level-->>>text" of Util::TempDir() + "app.log", appended every 2 s by a scheduler loop; a
// file over 5 MiB is emptied at Init. Scene singleton.
//
// Bounds: the queue keeps at most QueueCap lines and the file cache CacheCap lines; beyond them the oldest go and
// a warning says how many. A failed append is reported on the console and retried at the next 2 s write.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/DateTime.h"
#include "framework/MyLogLevel.h"
#include "framework/SingleObject.h"

class LogManger : public SingleObject<LogManger> {
public:
    struct LogItem {
        MyLogLevel type = MyLogLevel::Log;
        std::string message;
        engine::DateTime time;  // local, when queued; written nowhere
    };

    static constexpr int _perframeMaxLogsCount = 20;
    static constexpr float _logToFileSpeed = 2.0f;             // seconds between appends
    static constexpr std::uintmax_t MaxFileBytes = 5'242'880;  // a longer file is emptied at Init
    static constexpr std::size_t QueueCap = 10'000;
    static constexpr std::size_t CacheCap = 10'000;
    static constexpr std::string_view FileName = "app.log";

    // Any thread.
    static void Log(std::string_view log);
    static void LogWarning(std::string_view log);
    static void LogException(std::string_view log);
    static void LogException(const std::exception& e);
    static void LogError(std::string_view log);
    static std::size_t QueuedCount();
    static void DropQueued();  // forgets every queued line (benchmarks and tests)

    // Starts file logging of messages at logLevel and above; false does nothing else. Once per run.
    void Init(bool isLogToFile = true, MyLogLevel logLevel = MyLogLevel::Log);
    static MyLogLevel EngineLogToMyLogLevel(engine::LogType type);
    static std::string LogFilePath();  // Util::TempDir() + "app.log"
    // One file line for a console message, stamped with the local time now.
    static std::string FormatLine(MyLogLevel level, std::string_view text, std::string_view stackTrace);

    std::size_t CachedLineCount() const { return _logToFileLogCache.size(); }

    void Update() override;  // moves up to 20 queued lines to the console
    void OnDestroy() override;

private:
    static void Enqueue(MyLogLevel level, std::string_view message);
    void OnConsoleMessage(const engine::ConsoleEntry& entry);
    bool WriteLogToFile(float surplusTime, int callTimes);  // the 2 s loop; always goes on

    int _nowLogCount = 0;
    MyLogLevel _loglevel = MyLogLevel::Exception;
    bool _islogToFile = true;
    int subscription = 0;
    std::deque<std::string> _logToFileLogCache;  // main thread only
    std::size_t droppedLines = 0;
};
