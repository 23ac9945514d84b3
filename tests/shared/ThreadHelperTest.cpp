/*
 * Checks that ThreadHelper's futures carry completion and exceptions back to the caller.
 */
#include "shared/ThreadHelper.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

using ClientServerLib::ThreadHelper;

TEST(ThreadedThreadHelper, SpawnRunsOffTheCallingThreadAndReportsFailures) {
    std::atomic<bool> elsewhere{false};
    const auto caller = std::this_thread::get_id();
    auto task = ThreadHelper::Spawn([&] { elsewhere = std::this_thread::get_id() != caller; });
    // The lambda refers to locals of this test, so it must finish before they are read.
    task.wait();
    EXPECT_TRUE(elsewhere.load());
    auto failing = ThreadHelper::Spawn([] { throw std::runtime_error("worker"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // An empty function starts nothing, and the returned future has no state.
    EXPECT_FALSE(ThreadHelper::Spawn(nullptr).valid());
    auto now = ThreadHelper::Delay(0);
    EXPECT_EQ(now.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}
