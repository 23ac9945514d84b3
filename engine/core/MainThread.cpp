/*
 * Keeps one queue of calls that Post fills and RunPosted empties in post order, together with the
 * id of the main thread. One mutex guards both.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    std::thread::id mainThread = std::this_thread::get_id();  // the thread that loaded the engine, until a frame runs
};
// Built on first use, and just once even when several threads arrive together.
Posted& ThePosted() {
    static Posted posted;
    return posted;
}
}  // namespace

void MainThread::Post(std::function<void()> call) {
    // Running an empty std::function would throw std::bad_function_call in RunPosted.
    if (!call) return;
    Posted& p = ThePosted();
    std::lock_guard lock(p.mutex);
    p.calls.push_back(std::move(call));
}

bool MainThread::IsMainThread() {
    Posted& p = ThePosted();
    std::lock_guard lock(p.mutex);
    return p.mainThread == std::this_thread::get_id();
}

void MainThread::SetMainThreadToCurrent() {
    Posted& p = ThePosted();
    std::lock_guard lock(p.mutex);
    p.mainThread = std::this_thread::get_id();
}

void MainThread::RunPosted() {
    // The queue is swapped out under the lock but run after its release, so a call may itself Post
    // without deadlock.
    std::vector<std::function<void()>> calls;
    {
        Posted& p = ThePosted();
        std::lock_guard lock(p.mutex);
        calls.swap(p.calls);
    }
    for (auto& call : calls) call();
}

void MainThread::Clear() {
    Posted& p = ThePosted();
    std::lock_guard lock(p.mutex);
    p.calls.clear();
}

}  // namespace engine
