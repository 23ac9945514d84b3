// Lines queued from several threads: run under ThreadSanitizer too (suite names start with "Threaded").
#include "framework/LogManger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/Fixture.h"

namespace {
class ThreadedLogManger : public engine::Fixture {};
}  // namespace

TEST_F(ThreadedLogManger, TakesLinesFromFourWritersWhileFramesFlushThem) {
    while (LogManger::QueuedCount() > 0) LogManger::instance()->Update();
    // The loop above skips instance() when the queue is already empty, so this call makes sure it
    // runs on the main thread before any writer starts.
    LogManger::instance();
    // Drops lines flushed so far, which would otherwise spoil the counts below.
    console.Clear();
    constexpr int writers = 4;
    constexpr int perWriter = 100;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([w, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < perWriter; ++i) {
                if (i % 2) LogManger::Log("w" + std::to_string(w) + " " + std::to_string(i));
                else LogManger::LogWarning("w" + std::to_string(w) + " " + std::to_string(i));
            }
        });
    }
    // Releases the writers together, once all four exist, so that they compete for the queue.
    go = true;
    Step(5);  // flushing while the writers queue
    for (auto& t : threads) t.join();
    // Rounding down can leave a remainder, hence the extra frame. This is enough even if the five
    // earlier frames flushed nothing.
    Step(writers * perWriter / LogManger::_perframeMaxLogsCount + 1);
    EXPECT_EQ(LogManger::QueuedCount(), 0u);
    for (int w = 0; w < writers; ++w) {
        SCOPED_TRACE(w);
        // Of the numbers 0 to 99, 50 are odd and 50 even, so each writer leaves 50 plain lines and
        // 50 warnings.
        EXPECT_EQ(console.Count(engine::LogType::Log, "w" + std::to_string(w) + " "), perWriter / 2);
        EXPECT_EQ(console.Count(engine::LogType::Warning, "w" + std::to_string(w) + " "), perWriter / 2);
    }
}
