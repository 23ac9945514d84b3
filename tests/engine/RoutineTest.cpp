/*
 * Checks coroutines hosted by components: when they start, resume, wait, nest, fail and end. Small
 * components write lines into a shared log or store times, and the tests step whole frames and
 * compare the results. StartRoutine runs a routine up to its first wait at once; later steps run
 * inside the frame, between the Update and LateUpdate calls. Because the log is shared, several
 * tests clear it after the setup so that just the lines of interest are compared.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "LifecycleProbe.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"

namespace {

using enginetest::FrameProbe;
using enginetest::Log;
using enginetest::Record;
using Lines = std::vector<std::string>;

class RoutineTest : public enginetest::ProbeFixture {};

// Sets a flag when the coroutine frame holding it is freed.
struct FrameGuard {
    // Points at a variable of the test, which must outlive the coroutine frame, since the
    // destructor writes through it.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

class Host : public FrameProbe {
public:
    // The name is taken by value so that the coroutine frame owns it across the waits. With "t"
    // and 2 it logs t0, t1 and t.end, one for each step, the first inside StartRoutine.
    engine::Routine Ticks(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            Log().push_back(name + std::to_string(i));
            co_await engine::NextFrame();
        }
        Log().push_back(name + ".end");
    }
    // The loop has no way out, so the guard's flag can be set just by destroying the suspended
    // frame from outside.
    engine::Routine Forever(bool* freed) {
        FrameGuard guard{freed};
        while (true) {
            Log().push_back("tick");
            co_await engine::NextFrame();
        }
    }
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutine) {
    auto& host = engine::GameObject::Create("A").AddComponent<Host>();
    Log().clear();
    auto handle = host.StartRoutine(host.Ticks("t", 2));
    EXPECT_EQ(Log(), (Lines{"t0"}));
    EXPECT_TRUE(handle.IsRunning());
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutinesResumeAfterAllUpdatesInStartOrder) {
    auto& a = engine::GameObject::Create("A").AddComponent<Host>();
    auto& b = engine::GameObject::Create("B").AddComponent<Host>();
    Step(1);
    // B starts its routine first although A was created first. The expected b1 before a1 shows
    // that start order counts for routines, while Update follows creation order.
    b.StartRoutine(b.Ticks("b", 3));
    a.StartRoutine(a.Ticks("a", 3));
    Log().clear();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Update", "B.Update", "b1", "a1", "A.LateUpdate", "B.LateUpdate"}));
}

class WaitsOnTime : public engine::Component {
public:
    engine::Routine Scaled() {
        co_await engine::Seconds(1.0f);
        // Both waits record unscaled time, so they can be compared on one clock whatever the time
        // scale is.
        scaledAt = engine::Time::unscaledTime;
    }
    engine::Routine Realtime() {
        co_await engine::SecondsRealtime(1.0f);
        realtimeAt = engine::Time::unscaledTime;
    }
    double scaledAt = -1;
    double realtimeAt = -1;
};

TEST_F(RoutineTest, SecondsFollowScaledTimeAndSecondsRealtimeDoesNot) {
    struct Case {
        float timeScale;
        double scaledAt;  // unscaled seconds at which the scaled wait ends
    };
    // One scaled second lasts 1 / timeScale real seconds: 2 at half speed and 0.5 at double speed.
    // The 3 seconds advanced below cover the longest.
    for (Case c : {Case{1, 1.0}, Case{0.5f, 2.0}, Case{2, 0.5}}) {
        SCOPED_TRACE(c.timeScale);
        auto& host = engine::GameObject::Create("A").AddComponent<WaitsOnTime>();
        double start = engine::Time::unscaledTime;
        engine::Time::timeScale = c.timeScale;
        host.StartRoutine(host.Scaled());
        host.StartRoutine(host.Realtime());
        Advance(3);
        EXPECT_NEAR(host.scaledAt - start, c.scaledAt, 1e-5);
        EXPECT_NEAR(host.realtimeAt - start, 1.0, 1e-5);
        engine::DestroyImmediate(host.gameObject());
    }
}

class WaitsUntil : public engine::Component {
public:
    engine::Routine Run() {
        // The condition captures this and is asked again as frames pass, so it sees a later change
        // of the member and needs the component to be alive.
        co_await engine::Until([this] { return open; });
        Log().push_back("passed@" + std::to_string(engine::Time::frameCount));
    }
    bool open = false;
};

TEST_F(RoutineTest, UntilChecksOnceAFrameAndDoesNotWaitWhenAlreadyTrue) {
    auto& host = engine::GameObject::Create("A").AddComponent<WaitsUntil>();
    host.StartRoutine(host.Run());
    Step(3);
    host.open = true;
    Step(1);
    host.StartRoutine(host.Run());  // already open: no wait
    // Three frames pass while it is closed and the fourth lets the first routine through. The
    // second starts after that frame without waiting, while the frame count is still 4.
    EXPECT_EQ(Log(), (Lines{"passed@4", "passed@4"}));
}

TEST_F(RoutineTest, EndsSilentlyWhenItsHostIsDisabledOrDestroyed) {
    enum class End { DisableComponent, DeactivateObject, Destroy, DestroyImmediate };
    for (End end : {End::DisableComponent, End::DeactivateObject, End::Destroy, End::DestroyImmediate}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto& object = engine::GameObject::Create("A");
        auto& host = object.AddComponent<Host>();
        bool freed = false;
        auto handle = host.StartRoutine(host.Forever(&freed));
        Step(1);
        Log().clear();
        switch (end) {
            case End::DisableComponent: host.SetEnabled(false); break;
            case End::DeactivateObject: object.SetActive(false); break;
            case End::Destroy: engine::Destroy(object); break;
            case End::DestroyImmediate: engine::DestroyImmediate(object); break;
        }
        Step(3);
        // Destroy takes effect at the end of the frame, so the routine ticks once more. The other
        // three ways stop it at once and leave no tick.
        EXPECT_EQ(std::count(Log().begin(), Log().end(), "tick"), end == End::Destroy ? 1 : 0);
        EXPECT_TRUE(freed);
        EXPECT_FALSE(handle.IsRunning());
        if (end == End::DisableComponent || end == End::DeactivateObject) {
            // Enabling again does not bring the routine back.
            host.SetEnabled(true);
            // Both switches are turned on for either case; the one that was not off is unaffected.
            object.SetActive(true);
            Log().clear();
            Step(2);
            EXPECT_EQ(std::count(Log().begin(), Log().end(), "tick"), 0);
            // The two destroy cases have already removed their object, so just the switched-off
            // ones are cleaned up here.
            engine::DestroyImmediate(object);
        }
        EXPECT_EQ(console.Count(engine::LogType::Warning), 0);
    }
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    auto& host = engine::GameObject::Create("A").AddComponent<Host>();
    Step(1);
    auto first = host.StartRoutine(host.Ticks("x", 5));
    auto second = host.StartRoutine(host.Ticks("y", 5));
    host.StopRoutine(first);
    Log().clear();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Update", "y1", "A.LateUpdate"}));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    host.StopAllRoutines();
    EXPECT_FALSE(second.IsRunning());
}

class Nesting : public engine::Component {
public:
    engine::Routine Inner() {
        Log().push_back("inner.start");
        co_await engine::NextFrame();
        Log().push_back("inner.end");
    }
    engine::Routine Outer() {
        Log().push_back("outer.start");
        co_await Inner();
        Log().push_back("outer.after");
        co_await engine::NextFrame();
        Log().push_back("outer.end");
    }
};

TEST_F(RoutineTest, AwaitingARoutineRunsItInPlace) {
    auto& host = engine::GameObject::Create("A").AddComponent<Nesting>();
    host.StartRoutine(host.Outer());
    EXPECT_EQ(Log(), (Lines{"outer.start", "inner.start"}));
    Step(1);
    // One step logs both the end of the inner routine and the line after it: the outer one goes on
    // in the same frame, with no extra frame lost.
    EXPECT_EQ(Log(), (Lines{"outer.start", "inner.start", "inner.end", "outer.after"}));
    Step(1);
    EXPECT_EQ(Log().back(), "outer.end");
}

class Failing : public engine::Component {
public:
    engine::Routine Inner() {
        co_await engine::NextFrame();
        // Thrown after a wait, so it surfaces during a later frame and not inside StartRoutine. It
        // passes through the co_await in Outer, which is why the line after that is not reached.
        throw std::runtime_error("inner failed");
    }
    engine::Routine Outer() {
        co_await Inner();
        Log().push_back("never");
    }
};

TEST_F(RoutineTest, AnExceptionIsLoggedOnceAndEndsTheWholeRoutine) {
    auto& host = engine::GameObject::Create("A").AddComponent<Failing>();
    auto handle = host.StartRoutine(host.Outer());
    Step(3);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(console.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Exception, "inner failed"));
}

TEST_F(RoutineTest, StartRoutineOnADisabledComponentWarnsAndDoesNotRun) {
    auto& host = engine::GameObject::Create("A").AddComponent<Host>();
    host.SetEnabled(false);
    Log().clear();
    auto handle = host.StartRoutine(host.Ticks("t", 1));
    // A refused start gives an empty handle, and not even the first step runs.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(console.Count(engine::LogType::Warning, "StartRoutine on 'A'"), 1);
}

class SelfEnding : public engine::Component {
public:
    engine::Routine StopsItself() {
        co_await engine::NextFrame();
        // Stopping from inside does not cut the running step short: the next line is still logged,
        // and the routine ends at the wait that follows.
        StopAllRoutines();
        Log().push_back("rest of the step");
        co_await engine::NextFrame();
        Log().push_back("never");
    }
    engine::Routine DestroysHost() {
        co_await engine::NextFrame();
        // The host is destroyed while its own coroutine is running. What follows in this step uses
        // no member of the component, just the global log.
        engine::DestroyImmediate(gameObject());
        Log().push_back("after destroy");
        co_await engine::NextFrame();
        Log().push_back("never");
    }
};

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsHost) {
    auto& a = engine::GameObject::Create("A").AddComponent<SelfEnding>();
    auto& b = engine::GameObject::Create("B").AddComponent<SelfEnding>();
    engine::Ref<engine::GameObject> refB(&b.gameObject());
    a.StartRoutine(a.StopsItself());
    b.StartRoutine(b.DestroysHost());
    Step(3);
    EXPECT_EQ(Log(), (Lines{"rest of the step", "after destroy"}));
    EXPECT_FALSE(refB);
}

}  // namespace
