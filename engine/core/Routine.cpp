/*
 * Runs coroutines step by step on behalf of a component. RoutineScheduler::Start creates a
 * RoutineState, reached through the promises, and runs the first step; an awaitable then calls
 * SuspendRoutine to store what to wait for and which coroutine to resume. In later frames
 * ResumeDue walks the states, asks IsDue and passes the due ones to Step. Endings go through
 * Finish, which frees the coroutine frames, and Compact drops the finished records. Steps may
 * start or stop routines, even their own, so the busy, stopped and walking fields delay whatever
 * would free something still in use.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneAccess.h"

namespace engine {

namespace detail {

struct RoutineState {
    std::uint64_t id = 0;
    Ref<Component> host;
    const Component* hostAddress = nullptr;  // matches the host while it is being destroyed, when Refs read null
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;  // the innermost awaiting coroutine of the chain
    RoutineWait wait = RoutineWait::None;
    int frame = 0;       // Time::frameCount when it suspended
    double until = 0;    // Time::time or realtimeSinceStartup to reach
    std::function<bool()> predicate;
    bool busy = false;   // a step or the predicate is running: destroying the frame must wait
    bool stopped = false;
    bool done = false;
};

namespace {

// Tolerance on time waits, so 30 steps of 1/30 s reach a 1 s wait despite rounding.
constexpr double TimeEpsilon = 1e-6;

struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> states;  // start order
    // Starts at 1 because id 0 is the empty handle.
    std::uint64_t nextId = 1;
    // Above 0 while ResumeDue walks by index; Compact then removes nothing, as erasing would shift
    // entries under the loop.
    int walking = 0;
};

Scheduler& TheScheduler() {
    static Scheduler scheduler;
    return scheduler;
}

std::string HostName(const RoutineState& s) {
    Component* host = s.host.Get();
    return host ? host->Describe() : std::string("a destroyed component");
}

// Ends a routine that is not running a step: frees its coroutine frames and releases its host's count.
void Finish(RoutineState& s) {
    // A running coroutine must not be destroyed, so a stop from within its own step or predicate
    // only sets the flag; Step or ResumeDue calls Finish again once busy is false.
    if (s.busy) {
        s.stopped = true;
        return;
    }
    if (s.root) {
        // Emptied before the destroy, so a destructor in the frame that stops this routine again
        // finds no root to free twice; done is tested afterwards so the host's count drops once.
        auto root = std::exchange(s.root, {});
        root.destroy();
    }
    if (!s.done) {
        s.done = true;
        if (Component* host = s.host.Get()) --SceneAccess::RoutineCount(*host);
    }
}

void Compact() {
    Scheduler& sch = TheScheduler();
    if (sch.walking > 0) return;
    std::erase_if(sch.states, [](const auto& s) { return s->done; });
}

// Runs one step; ends the routine when it finished, failed or was stopped meanwhile.
void Step(RoutineState& s) {
    // If this is still None after the resume, nothing asked for a wait: the chain ended or failed.
    s.wait = RoutineWait::None;
    s.predicate = nullptr;
    s.busy = true;
    {
        // Objects destroyed by the step, even the host itself, stay in memory at least until this
        // scope closes.
        CallbackScope scope;
        s.resumePoint.resume();  // exceptions end in promise_type::unhandled_exception
    }
    s.busy = false;
    if (s.stopped || s.wait == RoutineWait::None) Finish(s);
}

bool IsDue(RoutineState& s) {
    // A routine suspended in frame 10 is first looked at in frame 11, so even a wait of 0 seconds
    // lasts until the next frame.
    if (s.frame >= Time::frameCount) return false;  // waits are checked from the frame after they began
    switch (s.wait) {
        case RoutineWait::NextFrame: return true;
        case RoutineWait::Seconds: return Time::time + TimeEpsilon >= s.until;
        case RoutineWait::SecondsRealtime: return Time::realtimeSinceStartup + TimeEpsilon >= s.until;
        case RoutineWait::Until: {
            bool due = false;
            s.busy = true;
            try {
                due = s.predicate();
            } catch (const std::exception& e) {
                Console::Exception("Routine of " + HostName(s) + ": its Until predicate threw: " + e.what());
                s.stopped = true;
            } catch (...) {
                Console::Exception("Routine of " + HostName(s) + ": its Until predicate threw");
                s.stopped = true;
            }
            s.busy = false;
            return due;
        }
        case RoutineWait::None: return false;
    }
    return false;
}

RoutineState* FindState(std::uint64_t id) {
    for (auto& s : TheScheduler().states)
        if (s->id == id && !s->done) return s.get();
    return nullptr;
}

}  // namespace

void SuspendRoutine(RoutineState* state, std::coroutine_handle<> resumePoint, RoutineWait wait, double value,
                    std::function<bool()> predicate) {
    if (!state) return;
    state->resumePoint = resumePoint;
    state->wait = wait;
    state->frame = Time::frameCount;
    state->predicate = std::move(predicate);
    // Stored as a deadline, not a countdown: a wait of 0.5 begun at 2.0 gives 2.5, so a frame at
    // 2.4 is too early.
    if (wait == RoutineWait::Seconds) state->until = Time::time + value;
    if (wait == RoutineWait::SecondsRealtime) state->until = Time::realtimeSinceStartup + value;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine::Handle root) {
    Scheduler& sch = TheScheduler();
    auto owned = std::make_unique<RoutineState>();
    RoutineState& s = *owned;
    s.id = sch.nextId++;
    s.host = Ref<Component>(&host);
    s.hostAddress = &host;
    s.root = root;
    s.resumePoint = root;
    root.promise().state = &s;
    ++SceneAccess::RoutineCount(host);
    // Listed before the first step, so Stop and StopAll can find the routine while that step runs.
    // The move leaves s valid, as the record itself stays put on the heap.
    sch.states.push_back(std::move(owned));
    // Taken now because Compact may free s when the first step already ended the routine.
    RoutineHandle handle{s.id};
    Step(s);  // the first step, now
    Compact();
    return handle;
}

void RoutineScheduler::Stop(Component& host, RoutineHandle handle) {
    RoutineState* s = FindState(handle.id);
    if (!s || s->hostAddress != &host) return;
    Finish(*s);
    Compact();
}

void RoutineScheduler::StopAll(Component& host) {
    for (auto& s : TheScheduler().states)
        if (!s->done && s->hostAddress == &host) Finish(*s);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    RoutineState* s = handle ? FindState(handle.id) : nullptr;
    return s && !s->stopped;
}

void RoutineScheduler::ResumeDue() {
    Scheduler& sch = TheScheduler();
    ++sch.walking;
    for (std::size_t i = 0, n = sch.states.size(); i < n; ++i) {
        RoutineState& s = *sch.states[i];  // the vector may grow meanwhile; the states do not move
        if (s.done) continue;
        Component* host = s.host.Get();
        if (!host || !host->isActiveAndEnabled()) {
            Finish(s);
            continue;
        }
        bool due = IsDue(s);
        // Tested before due, since a predicate may stop its own routine and still return true.
        if (s.stopped) {
            Finish(s);
        } else if (due) {
            Step(s);
        }
    }
    --sch.walking;
    Compact();
}

void RoutineScheduler::Clear() {
    Scheduler& sch = TheScheduler();
    for (auto& s : sch.states) Finish(*s);
    Compact();
}

int RoutineScheduler::Count() {
    int n = 0;
    for (auto& s : TheScheduler().states)
        if (!s->done && !s->stopped) ++n;
    return n;
}

}  // namespace detail

// ---- Routine ----

Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }

// Runs with the exception active, so a bare throw brings it back to read its message. The failed
// flag keeps the awaiting coroutine from continuing, and stopped, set on the shared state, makes
// Step end the whole chain. An outer routine therefore cannot catch what an inner one threw.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Console::Exception("Routine of " + (state ? detail::HostName(*state) : std::string("an unstarted routine")) +
                       " threw: " + what);
    if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    // An inner routine hands control back to the routine that awaited it, unless it failed (which ends all).
    if (p.continuation && !p.failed) return p.continuation;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

// An awaited Routine lives in the frame of the coroutine awaiting it, so destroying the root frees
// the inner coroutines too.
Routine::~Routine() {
    if (handle) handle.destroy();
}

// Starts the inner coroutine at once, within the current step. Both share one state: if A awaits B
// and B awaits Seconds, B is the one resumed, and when it ends FinalAwaiter continues A in the
// same step.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& inner = handle.promise();
    inner.state = awaiting.promise().state;
    inner.continuation = awaiting;
    return handle;
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
    detail::SuspendRoutine(awaiting.promise().state, awaiting, detail::RoutineWait::NextFrame, 0);
}

// Called inside the step, so a throw here reaches unhandled_exception, not the catch blocks in
// IsDue. An empty predicate counts as true.
bool Until::await_ready() const { return !predicate || predicate(); }

void Until::await_suspend(Routine::Handle awaiting) {
    detail::SuspendRoutine(awaiting.promise().state, awaiting, detail::RoutineWait::Until, 0, predicate);
}

void detail::DurationAwaiter::await_suspend(Routine::Handle awaiting) const {
    detail::SuspendRoutine(awaiting.promise().state, awaiting, wait, seconds);
}

bool RoutineHandle::IsRunning() const { return detail::RoutineScheduler::IsRunning(*this); }

}  // namespace engine
