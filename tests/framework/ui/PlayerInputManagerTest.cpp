/*
 * Drives the input manager by calling Step with times chosen by the test, so press intervals are
 * exact and no real input is needed. Step takes the time in seconds, whether the player acted, and
 * whether Back was released in that frame. Reports go to a Listener whose log the tests compare,
 * covering single and double presses of Back and watches for an idle player.
 */
#include "framework/ui/PlayerInputManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// All reports share one log, so a test checks their order as well as their number.
struct Listener {
    std::vector<std::string> log;
    void Single() { log.push_back("single"); }
    void Double() { log.push_back("double"); }
    void Idle(std::uint8_t state) { log.push_back("idle" + std::to_string(state)); }
};

class PlayerInputManagerTest : public ::testing::Test {
protected:
    // The engine is reset before and after each test, so no object or event carries over into the
    // next one.
    void SetUp() override {
        engine::Engine::Reset();
        input = &engine::GameObject::Create("Input").AddComponent<PlayerInputManager>();
        input->onAnglePress.AddListener({&listener, &Listener::Single});
        input->onDoublePrss.AddListener({&listener, &Listener::Double});
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Frames of 1/30 s from `from` to `to` seconds, Back released in the frames listed.
    void Run(double from, double to, std::vector<double> releases, bool acted = false) {
        for (double t = from; t <= to + 1e-9; t += 1.0 / 30) {
            bool released = false;
            // Repeated addition of 1/30 drifts slightly, so times are compared with a tolerance. A
            // release has to fall on a frame, a multiple of 1/30 s, or it is never sent.
            for (double r : releases)
                if (std::abs(r - t) < 1e-6) released = true;
            input->Step(t, acted, released);
        }
    }

    PlayerInputManager* input = nullptr;
    Listener listener;
};

}  // namespace

TEST_F(PlayerInputManagerTest, TwoQuickReleasesAreOneDoublePress) {
    Run(0, 1, {10.0 / 30, 13.0 / 30});  // 0.1 s apart
    EXPECT_EQ(listener.log, std::vector<std::string>{"double"});
}

TEST_F(PlayerInputManagerTest, SlowReleasesAreSinglePresses) {
    // Nine frames are 0.3 s, longer than the 0.2 s within which a second release makes a double
    // press.
    Run(0, 2, {10.0 / 30, 19.0 / 30});  // 0.3 s apart
    EXPECT_EQ(listener.log, (std::vector<std::string>{"single", "single"}));
}

TEST_F(PlayerInputManagerTest, ASinglePressIsReportedJustAfterTheInterval) {
    input->Step(1.0, false, true);
    // At this point a second release could still turn the press into a double, so nothing may be
    // reported yet.
    input->Step(1.2, false, false);
    EXPECT_TRUE(listener.log.empty());
    input->Step(1.21, false, false);
    EXPECT_EQ(listener.log, std::vector<std::string>{"single"});
}

TEST_F(PlayerInputManagerTest, APressWaitingThroughASlowFrameIsNotLost) {
    input->Step(1.0, false, true);
    input->Step(1.5, false, true);  // the first is reported before the second starts waiting
    input->Step(1.8, false, false);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"single", "single"}));
}

TEST_F(PlayerInputManagerTest, BackIsIgnoredWhenSwitchedOff) {
    input->canUseEscapeBack = false;
    Run(0, 1, {0.1, 0.5});
    EXPECT_TRUE(listener.log.empty());
}

TEST_F(PlayerInputManagerTest, IdleWatchesFireOncePerIdlePeriod) {
    // A watch reports 1 when the idle time is reached and 2 when the player acts again. With the
    // last action at 0, 4.9 is too early, 5.0 reports 1 and 6.0 does not repeat it. The action at
    // 7.0 reports 2 and restarts the count, so the next 1 comes at 7 + 5 = 12.
    input->Step(0, true, false);  // the player acted at 0
    input->CheckLeisure({&listener, &Listener::Idle}, 5);
    input->Step(4.9, false, false);
    input->Step(5.0, false, false);
    input->Step(6.0, false, false);
    input->Step(7.0, true, false);
    input->Step(8.0, false, false);
    input->Step(12.0, false, false);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"idle1", "idle2", "idle1"}));
}

TEST_F(PlayerInputManagerTest, ARemovedWatchIsDroppedSilently) {
    input->CheckLeisure({&listener, &Listener::Idle}, 5);
    input->Step(6, false, false);  // last action at 0: fires 1
    // The watch is found again by an equal pair of object and method, so the caller needs no
    // handle to remove it.
    input->RemoveLeisure({&listener, &Listener::Idle});
    input->Step(7, true, false);   // nothing: it was removed while timed out
    // This is 13 s after the last action, so a watch still registered would have reported 1 again.
    input->Step(20, false, false);
    EXPECT_EQ(listener.log, std::vector<std::string>{"idle1"});
}
