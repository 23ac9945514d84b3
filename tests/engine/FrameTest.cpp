/*
 * Drives frames by hand and compares a shared log of probe callbacks with an exact list of lines,
 * so a callback that is missing, added or out of place fails the test. Probe components and phase
 * hooks append to the one log, and the tests clear it between steps to drop the lines of set-up.
 * One step is 1/30 s of unscaled time. Times and step counts are checked on the engine's static
 * clock, and the last test posts calls from a second thread.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <thread>

#include "LifecycleProbe.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"

namespace {

using enginetest::FrameProbe;
using enginetest::Log;
using enginetest::Record;
using Lines = std::vector<std::string>;

class FrameTest : public enginetest::ProbeFixture {
protected:
    // Hooks are registered with the engine, not with the fixture, so their ids are taken back
    // here. This destructor runs before the base fixture's, while that part is still whole.
    ~FrameTest() override {
        for (int id : hooks) engine::Engine::RemovePhaseHook(id);
    }
    // The lambda keeps the bare pointer, so the name must outlive the hook; the string literals
    // passed here do.
    void Hook(engine::FramePhase phase, const char* name) {
        hooks.push_back(engine::Engine::AddPhaseHook(phase, [name] { Log().push_back(name); }));
    }
    std::vector<int> hooks;
};

// Records every step of a frame it takes part in.
class Everything : public FrameProbe {
public:
    void Start() override {
        FrameProbe::Start();
        StartRoutine(Loop());
    }
    // Only the first run in the component's life is logged. The order test expects that line in
    // its second frame, so the first frame must not have run a fixed step on it.
    void FixedUpdate() override {
        if (fixedSteps++ == 0) Record(*this, "FixedUpdate");
    }
    // The wait comes before the record, so starting the routine logs nothing by itself.
    engine::Routine Loop() {
        while (true) {
            co_await engine::NextFrame();
            Record(*this, "Routine");
        }
    }
    int fixedSteps = 0;
};

TEST_F(FrameTest, RunsItsStepsInTheDocumentedOrder) {
    Hook(engine::FramePhase::Input, "Input");
    Hook(engine::FramePhase::Animation, "Animation");
    Hook(engine::FramePhase::Draw, "Draw");
    engine::Time::fixedDeltaTime = 1.0f / 30.0f;  // one fixed step a frame
    auto& a = engine::GameObject::Create("A");
    a.AddComponent<Everything>();
    Step(1);
    Log().clear();

    // Both the post and the destroy are queued before the step. The log then shows the posted call
    // right after Input, and the destruction after Animation but before Draw.
    engine::MainThread::Post([] { Log().push_back("Posted"); });
    engine::Destroy(a);
    Step(1);
    EXPECT_EQ(Log(), (Lines{"Input", "Posted", "A.FixedUpdate", "A.Update", "A.Routine", "A.LateUpdate",
                            "Animation", "A.OnDisable", "A.OnDestroy", "Draw"}));
}

TEST_F(FrameTest, UpdatesFollowTheHierarchyOrder) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B");
    auto& a1 = engine::GameObject::Create("A1", &a);
    // Components are added in the order B, A1, A, which differs from the hierarchy, so a list kept
    // in order of adding would fail.
    for (auto* o : {&b, &a1, &a}) o->AddComponent<FrameProbe>();
    Step(1);
    Log().clear();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Update", "A1.Update", "B.Update", "A.LateUpdate", "A1.LateUpdate", "B.LateUpdate"}));

    Log().clear();
    b.SetAsFirstSibling();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"B.Update", "A.Update", "A1.Update", "B.LateUpdate", "A.LateUpdate", "A1.LateUpdate"}));
}

class Spawner : public FrameProbe {
public:
    void Update() override {
        FrameProbe::Update();
        // Awake and OnEnable of the new probe run inside AddComponent, in the middle of this
        // Update. The flag keeps later frames from making more objects.
        if (!spawned) engine::GameObject::Create("New").AddComponent<FrameProbe>();
        spawned = true;
    }
    bool spawned = false;
};

TEST_F(FrameTest, ObjectsAddedDuringAFrameStartInTheNextFrame) {
    engine::GameObject::Create("A").AddComponent<Spawner>();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "New.Awake", "New.OnEnable",
                            "A.LateUpdate"}));
    Log().clear();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"New.Start", "A.Update", "New.Update", "A.LateUpdate", "New.LateUpdate"}));
}

class DestroysOther : public FrameProbe {
public:
    engine::Ref<engine::GameObject> victim;
    void Update() override {
        FrameProbe::Update();
        engine::Destroy(victim.Get());
    }
};

// The killer is created first, so its Update asks for the destruction before the victim's own
// Update. The victim still gets Update and LateUpdate in that frame.
TEST_F(FrameTest, DestroyWaitsForTheEndOfTheFrame) {
    auto& killer = engine::GameObject::Create("Killer").AddComponent<DestroysOther>();
    auto& victim = engine::GameObject::Create("Victim");
    victim.AddComponent<FrameProbe>();
    killer.victim = &victim;
    engine::Ref<engine::GameObject> ref(&victim);
    Step(1);
    EXPECT_EQ(Log(), (Lines{"Killer.Awake", "Killer.OnEnable", "Victim.Awake", "Victim.OnEnable", "Killer.Start",
                            "Victim.Start", "Killer.Update", "Victim.Update", "Killer.LateUpdate",
                            "Victim.LateUpdate", "Victim.OnDisable", "Victim.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::GameObject::Find("Victim"), nullptr);
}

TEST_F(FrameTest, DestroyWithADelayWaitsForThatMuchScaledTime) {
    auto& a = engine::GameObject::Create("A");
    engine::Ref<engine::GameObject> ref(&a);
    engine::Destroy(&a, 0.5f);
    // The checks fall at 0.45 s and 0.55 s. Both are 0.05 s from the limit, more than one 1/30 s
    // frame.
    Advance(0.45);
    EXPECT_TRUE(ref);
    Advance(0.1);
    EXPECT_FALSE(ref);
}

class ImmediateSelfDestroyer : public FrameProbe {
public:
    void Update() override {
        FrameProbe::Update();
        engine::DestroyImmediate(gameObject());
        Record(*this, "AfterDestroy");  // memory stays valid until the frame ends
    }
};

TEST_F(FrameTest, DestroyImmediateInsideUpdateSkipsTheRestOfTheFrame) {
    engine::GameObject::Create("A").AddComponent<ImmediateSelfDestroyer>();
    engine::GameObject::Create("B").AddComponent<FrameProbe>();
    Log().clear();
    Step(2);
    // OnDisable and OnDestroy run inside the call, before AfterDestroy. A then gets no LateUpdate,
    // and the second frame holds B's lines alone.
    EXPECT_EQ(Log(), (Lines{"A.Start", "B.Start", "A.Update", "A.OnDisable", "A.OnDestroy", "A.AfterDestroy",
                            "B.Update", "B.LateUpdate", "B.Update", "B.LateUpdate"}));
}

TEST_F(FrameTest, TimeAdvancesByTheStepAndHonoursTimeScale) {
    Step(30);
    EXPECT_EQ(engine::Time::frameCount, 30);
    EXPECT_NEAR(engine::Time::time, 1.0, 1e-6);
    // Half scale adds 30 × 1/60 = 0.5 s to the scaled time, giving 1.5 s, while the unscaled time
    // gains a full second and reaches 2.0 s.
    engine::Time::timeScale = 0.5f;
    Step(30);
    EXPECT_NEAR(engine::Time::time, 1.5, 1e-6);
    EXPECT_NEAR(engine::Time::unscaledTime, 2.0, 1e-6);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup, 2.0, 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 1.0f / 30.0f);
}

class FixedCounter : public engine::Component {
public:
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime holds the fixed length, 0.02 s, not the frame's 1/30 s.
        lastDelta = engine::Time::deltaTime;
    }
    int steps = 0;
    float lastDelta = 0;
};

TEST_F(FrameTest, FixedStepsCatchUpWithScaledTime) {
    auto& counter = engine::GameObject::Create("A").AddComponent<FixedCounter>();
    Step(1);  // Start
    counter.steps = 0;
    // A frame is about 1.67 fixed steps long, so the remainder must be carried between frames to
    // reach 50 in 30 frames.
    Step(30);  // one second at the default 0.02 s fixed step
    EXPECT_EQ(counter.steps, 50);
    EXPECT_FLOAT_EQ(counter.lastDelta, 0.02f);
    engine::Time::timeScale = 0;
    Step(10);
    EXPECT_EQ(counter.steps, 50);
}

TEST_F(FrameTest, AHookAddedOrRemovedDuringAPhaseTakesEffectNextFrame) {
    int later = 0;
    int self = 0;
    self = engine::Engine::AddPhaseHook(engine::FramePhase::Input, [&] {
        Log().push_back("first");
        engine::Engine::RemovePhaseHook(self);
        // The id goes into the fixture's list because this lambda refers to a local that ends with
        // the test body.
        hooks.push_back(engine::Engine::AddPhaseHook(engine::FramePhase::Input, [&] { ++later; }));
    });
    Step(1);
    EXPECT_EQ(later, 0);
    Step(1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(Log(), (Lines{"first"}));
}

TEST_F(FrameTest, ResetDestroysEverythingWithCallbacks) {
    auto& a = engine::GameObject::Create("A");
    a.AddComponent<FrameProbe>();
    engine::Ref<engine::GameObject> ref(&a);
    Step(3);
    Log().clear();
    engine::Engine::Reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Log(), (Lines{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(engine::Time::frameCount, 0);
}

class ComesBack : public engine::Component {
public:
    // Destroying one such object makes the next, so a reset that simply repeated until the scene
    // was empty would not end.
    void OnDestroy() override { engine::GameObject::Create("Again").AddComponent<ComesBack>(); }
};

TEST_F(FrameTest, ResetEndsEvenWhenOnDestroyKeepsMakingObjects) {
    engine::GameObject::Create("First").AddComponent<ComesBack>();
    engine::Engine::Reset();
    EXPECT_TRUE(engine::SceneManager::GetRootObjects().empty());
}

TEST(ThreadedMainThread, CallsPostedFromOtherThreadsRunInPostOrderAtTheNextFrame) {
    engine::Harness harness;
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) engine::MainThread::Post([&seen, i] { seen.push_back(i); });
    });
    // Joining first means that all 100 calls are posted before the check, so an empty list shows
    // that posting does not run them. The list is written during the step on this thread and needs
    // no lock.
    worker.join();
    EXPECT_TRUE(seen.empty());
    harness.Step(1);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

}  // namespace
