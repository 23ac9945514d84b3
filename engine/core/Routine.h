#pragma once
// Routines: C++20 coroutines run by the frame loop on a host component (Component::StartRoutine).
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::Seconds(0.5f); } }
//   StartRoutine(Blink());
// The first step runs inside StartRoutine; later steps run after all Updates, in start order (engine/README.md,
// "One frame"). A routine ends silently when its host is disabled or destroyed, or when it is stopped.
// `co_await OtherRoutine()` runs the inner routine as part of this one and continues when it ends.
// An exception thrown by a step is logged (Console::Exception, naming the host) and ends the routine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

class Component;
class Routine;

namespace detail {
struct RoutineState;
enum class RoutineWait { None, NextFrame, Seconds, SecondsRealtime, Until };
// Records what the suspended coroutine waits for; called by the awaitables below.
void SuspendRoutine(RoutineState* state, std::coroutine_handle<> resumePoint, RoutineWait wait, double value,
                    std::function<bool()> predicate = {});
}  // namespace detail

// Identifies a started routine for StopRoutine; empty when StartRoutine refused to start it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
    bool IsRunning() const;  // started and not yet ended or stopped
};

class Routine {
public:
    struct FinalAwaiter;
    struct promise_type {
        detail::RoutineState* state = nullptr;  // shared by the whole chain of awaited routines
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if any
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it in place.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Component;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle Release() { return std::exchange(handle, {}); }

    Handle handle;
};

// Waits until the routine phase of a later frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

// Waits until the predicate is true, checked once a frame in the routine phase; no wait when it is already true.
struct Until {
    explicit Until(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const;
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

    std::function<bool()> predicate;
};

namespace detail {
struct DurationAwaiter {
    RoutineWait wait;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// `co_await Seconds(t)`: scaled time; resumes in the first later frame whose Time::time reaches start + t.
inline detail::DurationAwaiter operator co_await(Seconds span) { return {detail::RoutineWait::Seconds, span.value}; }
// `co_await SecondsRealtime(t)`: the same on Time::realtimeSinceStartup.
inline detail::DurationAwaiter operator co_await(SecondsRealtime span) {
    return {detail::RoutineWait::SecondsRealtime, span.value};
}

}  // namespace engine
