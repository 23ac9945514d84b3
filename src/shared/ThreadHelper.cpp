/*
 * Runs work on detached threads and reports its end through shared futures; Delay is built on
 * Spawn, with a sleep as the action.
 */
#include "shared/ThreadHelper.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

namespace ClientServerLib {

std::shared_future<void> ThreadHelper::Spawn(std::function<void()> action) {
    if (!action) return {};
    // Shared with the thread because Spawn returns, dropping its own pointer, while the action may
    // still be running.
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> task = done->get_future().share();
    std::thread([action = std::move(action), done] {
        try {
            action();
            done->set_value();
        } catch (...) {
            // An exception leaving the thread function would end the process; stored here, it is
            // rethrown by the future's get().
            done->set_exception(std::current_exception());
        }
    }).detach();
    return task;
}

std::shared_future<void> ThreadHelper::Delay(int millisecondsTimeout) {
    if (millisecondsTimeout <= 0) {
        std::promise<void> done;
        done.set_value();
        return done.get_future().share();
    }
    // A timer thread: the wait is the task's whole purpose and never runs on the main thread.
    return Spawn([millisecondsTimeout] { std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsTimeout)); });
}

}  // namespace ClientServerLib
