/*
 * Checks the order of component callbacks by comparing a shared text log with the exact lines
 * expected. Probe components write lines made of the object's name and the callback, such as
 * "A.Awake", and Step runs a number of frames. The log keeps growing within a test, so some tests
 * clear it just before the part they measure. The static_asserts cover, at compile time, how
 * overrides select the per-frame calls.
 */
#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "LifecycleProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/Fixture.h"

namespace {

using enginetest::FrameProbe;
using enginetest::LifecycleProbe;
using enginetest::Log;
using Lines = std::vector<std::string>;

class ComponentTest : public enginetest::ProbeFixture {};

// Which per-frame methods a type overrides decides what the frame calls; a private override counts too.
class PrivateUpdate : public engine::Component {
    void Update() override {}
};
class NoUpdates : public engine::Component {};
class DerivedFromUpdater : public PrivateUpdate {};
static_assert(engine::detail::CallbackMaskOf<NoUpdates>() == 0);
static_assert(engine::detail::CallbackMaskOf<PrivateUpdate>() == engine::detail::UpdateBit);
// An inherited override counts as well: DerivedFromUpdater declares nothing itself.
static_assert(engine::detail::CallbackMaskOf<DerivedFromUpdater>() == engine::detail::UpdateBit);
static_assert(engine::detail::CallbackMaskOf<FrameProbe>() ==
              (engine::detail::UpdateBit | engine::detail::LateUpdateBit));

TEST_F(ComponentTest, AwakeAndOnEnableRunInsideAddComponent) {
    auto& a = engine::GameObject::Create("A");
    a.AddComponent<LifecycleProbe>();
    EXPECT_EQ(Log(), (Lines{"A.Awake", "A.OnEnable"}));
}

TEST_F(ComponentTest, AwakeWaitsForTheFirstActivationOfAnInactiveObject) {
    auto& parent = engine::GameObject::Create("P");
    auto& child = engine::GameObject::Create("C", &parent);
    // The child's own switch is not touched. Being inactive through its parent is enough to hold
    // back Awake.
    parent.SetActive(false);
    child.AddComponent<LifecycleProbe>();
    EXPECT_TRUE(Log().empty());

    // Two activations give two OnEnable lines but a single Awake.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Log(), (Lines{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
}

TEST_F(ComponentTest, StartRunsOnceBeforeTheFirstUpdate) {
    auto& a = engine::GameObject::Create("A");
    a.AddComponent<FrameProbe>();
    Step(2);
    EXPECT_EQ(Log(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                            "A.LateUpdate"}));
}

TEST_F(ComponentTest, ADisabledComponentAwakesButStartsOnlyOnceEnabled) {
    auto& a = engine::GameObject::Create("A");
    // The object must be inactive while the component is added. On an active object AddComponent
    // would log OnEnable before SetEnabled(false) could be called.
    a.SetActive(false);
    auto& probe = a.AddComponent<FrameProbe>();
    probe.SetEnabled(false);
    a.SetActive(true);
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Awake"}));

    Log().clear();
    probe.SetEnabled(true);
    Step(1);
    // Switching off and on between frames repeats OnDisable and OnEnable, but Start is not run a
    // second time.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnEnable",
                            "A.Update", "A.LateUpdate"}));
}

class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(ComponentTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    engine::GameObject::Create("Bad").AddComponent<Thrower>();
    engine::GameObject::Create("Good").AddComponent<FrameProbe>();
    // Drops the Awake and OnEnable lines of the Good probe, so that the next comparison holds only
    // the frame.
    Log().clear();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"Good.Start", "Good.Update", "Good.LateUpdate"}));
    // The exception is reported once, with both the name of the object and the text of the
    // exception.
    EXPECT_EQ(console.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Exception, "'Bad'"));
    EXPECT_TRUE(console.Contains(engine::LogType::Exception, "boom"));
}

TEST_F(ComponentTest, DisablingInsideAwakeSkipsOnEnable) {
    class SelfDisabling : public LifecycleProbe {
    public:
        void Awake() override {
            // The base call writes the "A.Awake" line. The component then disables itself while
            // AddComponent is still running.
            LifecycleProbe::Awake();
            SetEnabled(false);
        }
    };
    engine::GameObject::Create("A").AddComponent<SelfDisabling>();
    // The frame shows that Start and the updates stay away too, not only OnEnable.
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Awake"}));
}

TEST_F(ComponentTest, DestroyingAComponentLeavesItsObject) {
    auto& a = engine::GameObject::Create("A");
    auto& probe = a.AddComponent<FrameProbe>();
    engine::Ref<FrameProbe> ref(&probe);
    Step(1);
    Log().clear();
    engine::Destroy(probe);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    Step(1);
    // The component still gets its updates in the frame after Destroy was called, and its teardown
    // lines come after them.
    EXPECT_EQ(Log(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.GetComponent<FrameProbe>(), nullptr);
    EXPECT_EQ(a.componentCount(), 0);
    EXPECT_TRUE(a.IsAlive());
}

TEST_F(ComponentTest, StartIsNotCalledOnAComponentDestroyedBeforeItsFirstFrame) {
    auto& a = engine::GameObject::Create("A");
    auto& probe = a.AddComponent<FrameProbe>();
    // With DestroyImmediate no Start or Update line gets in before OnDisable, unlike Destroy in
    // the test above.
    engine::DestroyImmediate(probe);
    Step(1);
    EXPECT_EQ(Log(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

}  // namespace
