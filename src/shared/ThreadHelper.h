#pragma once
// Work off the main thread. Each task runs on a thread of its own that nobody joins; its future reports the end
// (or the failure). Results reach game state only through engine::MainThread::Post.

#include <functional>
#include <future>

namespace ClientServerLib {

class ThreadHelper {
public:
    // A task running action; an invalid future (valid() false) for a null action. Dropping the future neither
    // waits nor cancels.
    static std::shared_future<void> Spawn(std::function<void()> action);
    // A task that completes millisecondsTimeout ms of wall time later (at once for 0 or less).
    static std::shared_future<void> Delay(int millisecondsTimeout);
};

}  // namespace ClientServerLib
