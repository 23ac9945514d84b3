/*
 * Moves log lines in two stages. Calls from any thread fill one process-wide queue, which exists
 * apart from the LogManger object, so lines logged before it is created wait for its first Update.
 * Update hands them to the console; once Init has subscribed, OnConsoleMessage receives console
 * entries, formats those at or above the chosen level and caches them. WriteLogToFile, run by the
 * scheduler, appends that cache to the file and empties it only on success.
 */
#include "framework/LogManger.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "framework/SchudleManger.h"
#include "framework/Util.h"

namespace fs = std::filesystem;

namespace {

// The lock guards both the items and the dropped count.
struct LogQueue {
    std::mutex lock;
    std::deque<LogManger::LogItem> items;
    std::size_t dropped = 0;  // oldest lines given up because the queue was full
};

// Never destroyed: other threads may log while static destructors run.
LogQueue& _logs() {
    static LogQueue* queue = new LogQueue();
    return *queue;
}

std::string_view LevelName(MyLogLevel level) {
    for (const auto& entry : engine::EnumValuesOf<MyLogLevel>())
        if (entry.value == level) return entry.name;
    return "Log";
}

// False for a file whose last line was cut (a crash mid-append): the next record must start on a new line.
bool EndsCleanly(const std::string& path) {
    // Opening at the end makes tellg the file size, so a missing or empty file counts as clean and
    // gets no blank first line.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return true;
    in.seekg(-1, std::ios::end);
    char last = 0;
    return !in.get(last) || last == '\n';
}

}  // namespace

// ---- the queue ----

void LogManger::Enqueue(MyLogLevel level, std::string_view message) {
    // Built before the lock is taken, so copying the text does not hold up other threads.
    LogItem item{level, std::string(message), engine::DateTime::Now()};
    LogQueue& queue = _logs();
    std::lock_guard hold(queue.lock);
    // A full queue loses its oldest line, so the most recent ones survive.
    if (queue.items.size() >= QueueCap) {
        queue.items.pop_front();
        ++queue.dropped;
    }
    queue.items.push_back(std::move(item));
}

void LogManger::Log(std::string_view log) { Enqueue(MyLogLevel::Log, log); }
void LogManger::LogWarning(std::string_view log) { Enqueue(MyLogLevel::Warning, log); }
void LogManger::LogException(std::string_view log) { Enqueue(MyLogLevel::Exception, log); }
void LogManger::LogException(const std::exception& e) { Enqueue(MyLogLevel::Exception, Util::ExceptionText(e)); }
void LogManger::LogError(std::string_view log) { Enqueue(MyLogLevel::Error, log); }

std::size_t LogManger::QueuedCount() {
    LogQueue& queue = _logs();
    std::lock_guard hold(queue.lock);
    return queue.items.size();
}

void LogManger::DropQueued() {
    LogQueue& queue = _logs();
    std::lock_guard hold(queue.lock);
    queue.items.clear();
    queue.dropped = 0;
}

void LogManger::Update() {
    std::vector<LogItem> batch;
    std::size_t dropped = 0;
    {
        // Taken under the lock, written after it: a console listener that logs again must not wait on it.
        LogQueue& queue = _logs();
        std::lock_guard hold(queue.lock);
        // Read and reset in one locked step, so each dropped line is reported once.
        dropped = std::exchange(queue.dropped, 0);
        // Spreads a burst over frames: 50 queued lines leave as 20, 20 and 10.
        while (!queue.items.empty() && batch.size() < static_cast<std::size_t>(_perframeMaxLogsCount)) {
            batch.push_back(std::move(queue.items.front()));
            queue.items.pop_front();
        }
    }
    // Written before the batch because the lines dropped were older than those still queued.
    if (dropped > 0) Util::LogWarning("LogManger: " + std::to_string(dropped) + " queued lines were dropped (queue full)");
    _nowLogCount = 0;
    for (const LogItem& item : batch) {
        switch (item.type) {
            case MyLogLevel::Log: Util::Log(item.message); break;
            case MyLogLevel::Warning: Util::LogWarning(item.message); break;
            case MyLogLevel::Exception: Util::LogException(item.message); break;
            case MyLogLevel::Error: Util::LogError(item.message); break;
            case MyLogLevel::Assert: break;  // not written
        }
        ++_nowLogCount;
    }
}

// ---- the log file ----

MyLogLevel LogManger::EngineLogToMyLogLevel(engine::LogType type) {
    // Maps by name instead of casting, so the two enumerations need not share their numbering. The
    // return after the switch covers values outside the named ones.
    switch (type) {
        case engine::LogType::Error: return MyLogLevel::Error;
        case engine::LogType::Assert: return MyLogLevel::Assert;
        case engine::LogType::Warning: return MyLogLevel::Warning;
        case engine::LogType::Log: return MyLogLevel::Log;
        case engine::LogType::Exception: return MyLogLevel::Exception;
    }
    return MyLogLevel::Log;
}

std::string LogManger::LogFilePath() { return Util::TempDir() + std::string(FileName); }

std::string LogManger::FormatLine(MyLogLevel level, std::string_view text, std::string_view stackTrace) {
    std::string body(text);
    // Only errors and exceptions carry the stack trace, which makes their record span more than
    // one line of the file.
    if (level == MyLogLevel::Error || level == MyLogLevel::Exception)
        body += " \r\n  StackTrace:-->" + std::string(stackTrace);
    return engine::DateTime::Now().ToString("yy-MM-dd HH:mm:ss") + ":" + std::string(LevelName(level)) + "-->>>" + body;
}

void LogManger::Init(bool isLogToFile, MyLogLevel logLevel) {
    _loglevel = logLevel;
    _islogToFile = isLogToFile;
    // The level and the switch are already stored at this point, so a repeated call can change
    // them, but it neither subscribes a second time nor starts a second loop.
    if (!isLogToFile || subscription != 0) return;

    // Main-thread delivery: the hook and the cache stay on the main thread.
    engine::Ref<LogManger> self(this);
    // The listener goes through the Ref and does nothing when Get gives null. The id is kept for
    // OnDestroy, and a non-zero value marks the subscription as active.
    subscription = engine::Console::Subscribe(
        [self](const engine::ConsoleEntry& entry) {
            if (LogManger* log = self.Get()) log->OnConsoleMessage(entry);
        },
        false);

    const fs::path file = LogFilePath();
    // The error_code overloads report failure without throwing, so a folder that cannot be made
    // does not stop start-up here.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // A file of exactly MaxFileBytes is kept; one byte more and opening it with trunc empties it.
    if (fs::exists(file, ec) && fs::file_size(file, ec) > MaxFileBytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc).flush();
    }
    SchudleManger::instance()->LoopSchudle(SchudleManger::LoopCondition(this, &LogManger::WriteLogToFile),
                                           _logToFileSpeed);
}

void LogManger::OnConsoleMessage(const engine::ConsoleEntry& entry) {
    if (!_islogToFile) return;
    const MyLogLevel level = EngineLogToMyLogLevel(entry.type);
    if (level < _loglevel) return;
    // Reached when appends keep failing or more than CacheCap lines arrive between two writes; the
    // count is reported at the head of the next write.
    if (_logToFileLogCache.size() >= CacheCap) {
        _logToFileLogCache.pop_front();
        ++droppedLines;
    }
    _logToFileLogCache.push_back(FormatLine(level, entry.message, entry.stackTrace));
}

bool LogManger::WriteLogToFile(float, int) {
    if (_logToFileLogCache.empty()) return true;
    std::string text;
    // The notice goes first because the lost lines preceded those in the cache. The count is reset
    // only after a successful append, so a failed one does not lose it.
    if (droppedLines > 0) {
        text += FormatLine(MyLogLevel::Warning, std::to_string(droppedLines) + " log lines were dropped", {}) + "\n";
    }
    for (const std::string& line : _logToFileLogCache) text += line + "\n";

    const std::string path = LogFilePath();
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Without this newline the first new record would be glued to the cut line.
    if (!EndsCleanly(path)) text.insert(0, "\n");
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed before the check because write may only fill the buffer, and a full disk would show
    // up only here.
    out.flush();
    if (!out) {
        // Kept for the next write; reported once per failed write (that line joins the cache too, within its cap).
        Util::LogWarning("LogManger: cannot append to " + path + "; retrying in 2 s");
        return true;
    }
    _logToFileLogCache.clear();
    droppedLines = 0;
    return true;
}

void LogManger::OnDestroy() {
    if (subscription != 0) engine::Console::Unsubscribe(subscription);
    // Zero means not subscribed, so a second call does nothing.
    subscription = 0;
}
