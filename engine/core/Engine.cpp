/*
 * Drives the engine one frame at a time and returns it to an empty state on request. Frame
 * advances the clock, then runs hooks, posted calls, fixed steps, scene callbacks and routines in
 * a set order, with destruction and scene loading near the end. Both entry points share one Loop,
 * whose flags refuse nested calls. Hooks run guarded, so one that throws is logged and the rest
 * still run.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/core/Prefs.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"

namespace engine {

using detail::SceneAccess;

namespace {

struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};

struct Loop {
    std::vector<Hook> phaseHooks;
    std::vector<Hook> resetHooks;
    // Phase and reset hooks draw from this one counter, so an id is never reused between the
    // lists, and 0 is never handed out.
    int nextId = 1;
    bool inFrame = false;
    bool resetting = false;
};

Loop& TheLoop() {
    // Built on first use, so static initializers in other source files can already add hooks.
    static Loop loop;
    return loop;
}

// Frame order: see engine/README.md, "One frame". At most this many fixed steps per frame; a longer frame
// drops the rest of the backlog rather than spiral.
constexpr int MaxFixedStepsPerFrame = 8;

void RunGuarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Console::Exception(std::string(what) + " threw: " + e.what());
    } catch (...) {
        Console::Exception(std::string(what) + " threw an unknown exception");
    }
}

// Hooks added meanwhile wait for the next frame; removed ones are skipped (their function is cleared).
void RunHooks(std::vector<Hook>& hooks, FramePhase phase, bool anyPhase, const char* what) {
    // The count is taken per pass, so a Draw hook added during the Input pass still runs in the
    // same frame.
    std::size_t n = hooks.size();
    for (std::size_t i = 0; i < n && i < hooks.size(); ++i) {
        if (!anyPhase && hooks[i].phase != phase) continue;
        std::function<void()> fn = hooks[i].fn;  // a copy: the hook may remove itself
        if (fn) RunGuarded(what, fn);
    }
    // Erasing waits until the loop is done, so indexes stay valid while hooks run. It drops
    // cleared hooks of every phase.
    std::erase_if(hooks, [](const Hook& h) { return !h.fn; });
}

void AdvanceTime(float unscaledDeltaTime) {
    float dt = std::max(unscaledDeltaTime, 0.0f);
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    // Negative inputs count as zero, so time never runs backwards. With 0.1 s and a timeScale of
    // 0.5, deltaTime is 0.05 while unscaledTime still gains 0.1.
    Time::deltaTime = dt * std::max(Time::timeScale, 0.0f);
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;
}

void RunFixedSteps() {
    float step = Time::fixedDeltaTime;
    if (step <= 0) return;
    float frameDelta = Time::deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding error from pushing a due step into the next frame.
    while (Time::fixedTime + step <= Time::time + 1e-6) {
        if (steps == MaxFixedStepsPerFrame) {
            // With a step of 0.02 and 0.5 s to catch up, eight steps cover 0.16 and the other 0.34
            // is skipped.
            Time::fixedTime = Time::time;
            break;
        }
        Time::fixedTime += step;
        Time::deltaTime = step;  // FixedUpdate reads the fixed step
        SceneAccess::RunPerFrame(detail::FixedUpdateBit);
        ++steps;
    }
    // Update and later phases need the frame's own delta back.
    Time::deltaTime = frameDelta;
}

}  // namespace

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    Loop& loop = TheLoop();
    int id = loop.nextId++;
    loop.phaseHooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    // Only clears the function, since RunHooks may be walking this list. An unknown id does
    // nothing.
    for (auto& h : TheLoop().phaseHooks)
        if (h.id == id) h.fn = nullptr;
}

int Engine::AddResetHook(std::function<void()> hook) {
    Loop& loop = TheLoop();
    int id = loop.nextId++;
    // The phase is a filler: Reset runs this list with anyPhase set.
    loop.resetHooks.push_back({id, FramePhase::Input, std::move(hook)});
    return id;
}

void Engine::RemoveResetHook(int id) {
    for (auto& h : TheLoop().resetHooks)
        if (h.id == id) h.fn = nullptr;
}

bool Engine::InFrame() { return TheLoop().inFrame; }

void Engine::Frame(float unscaledDeltaTime) {
    Loop& loop = TheLoop();
    if (loop.inFrame) {
        Console::Warning("Engine::Frame was called from inside a frame; the call is ignored");
        return;
    }
    loop.inFrame = true;
    {
        detail::CallbackScope frame;
        AdvanceTime(unscaledDeltaTime);
        SceneAccess::BeginFrame();
        RunHooks(loop.phaseHooks, FramePhase::Input, false, "An input phase hook");
        RunGuarded("A call posted to the main thread", [] { MainThread::RunPosted(); });
        Console::DispatchMainThread();
        RunFixedSteps();
        SceneAccess::RunStarts();
        SceneAccess::RunPerFrame(detail::UpdateBit);
        detail::RoutineScheduler::ResumeDue();
        SceneAccess::RunPerFrame(detail::LateUpdateBit);
        RunHooks(loop.phaseHooks, FramePhase::Animation, false, "An animation phase hook");
        SceneAccess::FlushDestroys();
        SceneManager::LoadPendingScene();
        RunHooks(loop.phaseHooks, FramePhase::Draw, false, "A draw phase hook");
        Prefs::WritePending();  // the frame's saves, as one write
    }
    loop.inFrame = false;
    // Runs after the callback scope has closed and inFrame is cleared.
    SceneAccess::FreeGraveyard();
}

void Engine::Reset() {
    Loop& loop = TheLoop();
    // A reset hook that calls Reset again returns here silently.
    if (loop.resetting) return;
    if (loop.inFrame) {
        Console::Warning("Engine::Reset was called from inside a frame; the call is ignored");
        return;
    }
    loop.resetting = true;
    MainThread::SetMainThreadToCurrent();
    SceneAccess::DestroyAll();
    detail::RoutineScheduler::Clear();
    MainThread::Clear();
    SceneManager::ResetState();
    Time::Reset();
    // Runs after scenes, routines, posted calls and time are cleared, so hooks see the emptied
    // state. Phase hooks stay registered across a reset.
    RunHooks(loop.resetHooks, FramePhase::Input, true, "A reset hook");
    SceneAccess::FreeGraveyard();
    loop.resetting = false;
}

}  // namespace engine
