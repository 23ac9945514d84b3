#pragma once
// What the web-request tests share: running the main thread's posted calls as frames would, and catching
// completions.

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/net/WebRequest.h"

namespace webtest {

// Runs the main thread's posted calls, as frames would, until pred holds.
inline bool PumpUntil(const std::function<bool()>& pred,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::MainThread::RunPosted();
        if (pred()) return true;
        std::this_thread::yield();
    }
    return false;
}

struct Result {
    bool called = false;
    bool onMainThread = false;
    engine::WebResponse response;
};

inline std::function<void(const engine::WebResponse&)> Into(Result& r) {
    return [&r](const engine::WebResponse& res) {
        r.called = true;
        r.onMainThread = engine::MainThread::IsMainThread();
        r.response = res;
    };
}

// Sends every request and runs posted calls until each completion ran (false when one did not in time).
inline bool SendAll(const std::vector<engine::WebRequest>& requests, std::vector<Result>& results) {
    results.assign(requests.size(), Result{});
    for (std::size_t i = 0; i < requests.size(); ++i) requests[i].Send(Into(results[i]));
    return PumpUntil([&] {
        for (const Result& r : results)
            if (!r.called) return false;
        return true;
    });
}

}  // namespace webtest
