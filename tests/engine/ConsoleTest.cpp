/*
 * Checks that console messages reach a scoped capture, listeners that are called at once, and
 * main-thread listeners that wait for DispatchMainThread. The last argument of Subscribe picks
 * between the two kinds of listener: true for any thread, false for the main-thread queue. The
 * console is shared by the whole process, so the tests unsubscribe with the id they were given and
 * put the echo setting back.
 */
#include "engine/core/Console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Console;
using engine::ConsoleCapture;
using engine::ConsoleEntry;
using engine::LogType;

TEST(Console, CaptureCollectsEveryTypeWithItsText) {
    ConsoleCapture capture;
    Console::Log("hello");
    Console::Warning("careful: a.json");
    Console::Error("broken");
    Console::Exception("thrown");
    Console::Assert(true, "holds");
    Console::Assert(false, "failed check");
    Console::Write(LogType::Warning, "with trace", "at f()\nat g()");

    // Seven calls give six entries, because an assertion that holds writes nothing.
    EXPECT_EQ(capture.Count(), 6);
    EXPECT_EQ(capture.Count(LogType::Warning), 2);
    EXPECT_EQ(capture.Count(LogType::Assert), 1);
    EXPECT_TRUE(capture.Contains("a.json"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "broken"));
    // The type and the text must match in the same entry: "broken" was written as an error.
    EXPECT_FALSE(capture.Contains(LogType::Log, "broken"));
    EXPECT_FALSE(capture.Contains("holds"));
    EXPECT_EQ(capture.Entries().back().stackTrace, "at f()\nat g()");
    capture.Clear();
    EXPECT_EQ(capture.Count(), 0);
}

TEST(Console, CaptureStopsWhenItEnds) {
    ConsoleCapture outer;
    {
        ConsoleCapture inner;
        Console::Log("both");
        EXPECT_EQ(inner.Count(), 1);
    }
    Console::Log("outer only");
    EXPECT_EQ(outer.Count(), 2);
}

TEST(Console, MainThreadSubscribersGetMessagesOnlyInDispatch) {
    std::vector<std::string> seen;
    int id = Console::Subscribe([&](const ConsoleEntry& e) { seen.push_back(e.message); }, false);
    Console::Log("one");
    Console::Warning("two");
    EXPECT_TRUE(seen.empty());
    Console::DispatchMainThread();
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    Console::Unsubscribe(id);
    Console::Log("three");
    Console::DispatchMainThread();
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Console, MainThreadQueueIsCappedAndReportsTheLoss) {
    std::vector<std::string> seen;
    int id = Console::Subscribe([&](const ConsoleEntry& e) { seen.push_back(e.message); }, false);
    bool echo = Console::IsEchoing();
    // Otherwise the loop would echo more than MainThreadQueueCap lines.
    Console::SetEcho(false);
    const int extra = 10;
    for (int i = 0; i < static_cast<int>(Console::MainThreadQueueCap) + extra; ++i)
        Console::Log(std::to_string(i));
    Console::SetEcho(echo);
    Console::DispatchMainThread();
    Console::Unsubscribe(id);
    // The plus one is the report of the loss, which is delivered first. With 10 messages too many,
    // "0" to "9" are gone and "10" is the first one left.
    ASSERT_EQ(seen.size(), Console::MainThreadQueueCap + 1);
    EXPECT_NE(seen.front().find("10 messages were dropped"), std::string::npos);
    EXPECT_EQ(seen[1], std::to_string(extra));  // the oldest went first
}

TEST(Console, AnyThreadListenerMayLogWithoutRecursing) {
    int calls = 0;
    ConsoleCapture capture;
    int id = Console::Subscribe(
        [&](const ConsoleEntry& e) {
            ++calls;
            // If the nested message came back to this listener, calls would reach 2.
            if (e.message == "outer") Console::Log("from listener");
        },
        true);
    Console::Log("outer");
    Console::Unsubscribe(id);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("outer"));
}

// Starts threads: runs under ThreadSanitizer too (the "Threaded" prefix).
TEST(ThreadedConsole, WritesFromManyThreadsReachAnyThreadSubscribersAtOnceAndMainThreadOnesInDispatch) {
    // The listener using this counter can run on several workers at the same time, so it is
    // atomic. The plain int below is enough for the other listener, which runs only in
    // DispatchMainThread on this thread.
    auto direct = std::make_shared<std::atomic<int>>(0);
    int queued = 0;
    int anyId = Console::Subscribe([direct](const ConsoleEntry&) { direct->fetch_add(1); }, true);
    int mainId = Console::Subscribe([&](const ConsoleEntry&) { ++queued; }, false);
    bool echo = Console::IsEchoing();
    Console::SetEcho(false);
    const int threads = 4;
    const int each = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < each; ++i) Console::Log("worker " + std::to_string(t));
        });
    for (auto& w : workers) w.join();
    Console::SetEcho(echo);
    // 4 threads with 200 messages give 800. The same count for queued further down also needs a
    // queue that holds them all without dropping any.
    EXPECT_EQ(direct->load(), threads * each);
    EXPECT_EQ(queued, 0);
    Console::DispatchMainThread();
    EXPECT_EQ(queued, threads * each);
    Console::Unsubscribe(anyId);
    Console::Unsubscribe(mainId);
}

}  // namespace
