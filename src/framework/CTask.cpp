/*
 * Completes a task: the state turns finished first, then the stored continuation runs, and
 * whatever it throws is logged here instead of reaching the caller of Finish.
 */
#include "framework/CTask.h"

#include <exception>

#include "framework/Util.h"

void CTask::Awaiter::Finish() {
    state = 1;
    if (!continuation) return;
    // Moved out and cleared before the call, so a second Finish finds nothing left to run.
    const std::function<void()> next = std::move(continuation);
    continuation = nullptr;
    try {
        next();
    } catch (const std::exception& e) {
        Util::LogException(e);
    } catch (...) {
        Util::LogException("CTask: a continuation threw a non-standard exception");
    }
}
