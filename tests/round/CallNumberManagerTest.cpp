/*
 * Checks when numbers are called and when the resulting messages arrive, by stepping the game in
 * frames of 1/30 second. The caller under test is a singleton, so the fixture clears and stops it
 * before and after each test. A start hands it a list of numbers; as time passes it works through
 * that list, posting a message per number and a final one at the end. Tests read the singleton's
 * lists and flags, or a probe that notes messages with their frame.
 */
#include "round/CallNumberManager.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "engine/core/Time.h"

namespace {

using roundtest::RoundProbe;

class CallerTest : public roundtest::RoundFixture {
protected:
    CallerTest() : caller(*CallNumberManager::instance()) {
        caller.Claern();
        caller.isStop = true;
        caller.SetCallSpeed(1);
        Step(1);  // its Start registers its handler
    }
    ~CallerTest() override {
        caller.Claern();
        caller.isStop = true;
    }
    static std::vector<std::int32_t> Numbers(int count) {
        std::vector<std::int32_t> numbers;
        for (int i = 1; i <= count; ++i) numbers.push_back(i);
        return numbers;
    }
    // Frames of 1/30 s until the predicate holds; the frame count, or -1.
    template <class F>
    int FramesUntil(F done, int limit = 10000) {
        for (int i = 1; i <= limit; ++i) {
            Step(1);
            if (done()) return i;
        }
        return -1;
    }

    CallNumberManager& caller;
};

}  // namespace

TEST_F(CallerTest, AFullRoundCallsEveryBallAtTheIntervalThenFinishesOnce) {
    RoundProbe& probe = Listen();
    caller.SetCallSpeed(5);
    caller.StartCallNumber(Numbers(29), true);
    const double start = engine::Time::time;
    double last = 0;
    FramesUntil([&] {
        // Only the time of the 29th ball is kept. At about 140 s it comes after some 4200 frames,
        // well inside the limit of 10000.
        if (caller.aleryCallNumbers.size() == 29 && last == 0) last = engine::Time::time;
        return last != 0;
    });
    // 28 intervals of 5 s, each rounded up to whole 1/30 s frames.
    EXPECT_NEAR(last - start, 140.0, 28.0 / 30 + 1e-6);
    EXPECT_TRUE(caller.isStop);
    // Four more seconds, so that queued messages get through and a repeated call or finish would
    // show.
    Step(120);
    EXPECT_EQ(probe.Balls(), Numbers(29));
    EXPECT_EQ(probe.Count(ProjectMessage::OnCallNumberFinish), 1);
    EXPECT_EQ(probe.received.back().id, ProjectMessage::OnCallNumberFinish);
    EXPECT_EQ(caller.SurplusCount(), 0);
}

TEST_F(CallerTest, MessagesArriveOnLaterFramesInCallOrder) {
    RoundProbe& probe = Listen();
    caller.SetCallSpeed(0.1f);  // 3 frames of 1/30 s
    const int started = engine::Time::frameCount;
    caller.StartCallNumber({7, 8}, true);
    Step(12);
    // 7 is posted at once and delivered next frame; 8 comes 3 frames later; 101 is posted with it and, one
    // message a frame, delivered a frame after 8.
    ASSERT_EQ(probe.received.size(), 3u);
    EXPECT_EQ(probe.received[0], (RoundProbe::Entry{ProjectMessage::OnCallNumber, "7", started + 1}));
    EXPECT_EQ(probe.received[1].payload, "8");
    // 8 is called during this frame and delivered in it, whereas 7 was posted between frames and
    // had to wait for the next one.
    EXPECT_EQ(probe.received[1].frame, started + 3);
    EXPECT_EQ(probe.received[2].id, ProjectMessage::OnCallNumberFinish);
    EXPECT_EQ(probe.received[2].frame, probe.received[1].frame + 1);
}

TEST_F(CallerTest, TheExcessOfAFrameIsDropped) {
    caller.SetCallSpeed(0.05f);  // 1.5 frames: every ball waits 2 frames
    caller.StartCallNumber(Numbers(10), false);
    Step(10);
    // The timer reaches 0.067 s on the second frame and starts again from zero: 10 / 2 = 5 balls.
    // Carrying the 0.017 s over would give 6.
    EXPECT_EQ(caller.aleryCallNumbers.size(), 5u);
}

TEST_F(CallerTest, StartingWithoutTheImmediateBallWaitsOneInterval) {
    caller.SetCallSpeed(1);
    caller.StartCallNumber({5, 6, 7}, false);
    EXPECT_TRUE(caller.aleryCallNumbers.empty());
    EXPECT_EQ(FramesUntil([&] { return !caller.aleryCallNumbers.empty(); }), 30);
}

TEST_F(CallerTest, AnEmptyStartChangesNothing) {
    caller.StartCallNumber({1, 2, 3}, true);
    caller.Stop();
    caller.StartCallNumber({}, true);
    EXPECT_EQ(caller.willCallNumbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(caller.aleryCallNumbers, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(caller.isStop);
}

TEST_F(CallerTest, PauseAndResumeKeepTheTimeAlreadyCounted) {
    caller.SetCallSpeed(5);
    caller.StartCallNumber(Numbers(5), true);
    Step(90);  // 3 s counted
    caller.Stop();
    Step(60);  // 2 s paused
    // With the second flag false the 3 s already counted stay, leaving 2 of 5 s, or 60 frames.
    caller.Contiune(false, false);
    EXPECT_EQ(FramesUntil([&] { return caller.aleryCallNumbers.size() == 2; }), 60) << "2 s after resuming";
}

TEST_F(CallerTest, ResumingWithARestartedTimerWaitsAFullInterval) {
    caller.SetCallSpeed(1);
    caller.StartCallNumber(Numbers(5), true);
    Step(20);
    // 20 of 30 frames had passed; restarting the timer makes the wait 30 frames again instead of
    // 10.
    caller.Contiune(false, true);
    EXPECT_EQ(FramesUntil([&] { return caller.aleryCallNumbers.size() == 2; }), 30);
}

TEST_F(CallerTest, ALongerListAfterTheLastBallWaitsForAResume) {
    caller.StartCallNumber({1, 2}, true);
    caller.DoCallNumber();
    ASSERT_TRUE(caller.CallNumberIsFinish());
    caller.ResetNumbers({1, 2, 3, 4}, nullptr);
    EXPECT_TRUE(caller.isStop);
    // Two of the four are called already. The longer list does not set the caller going, and the
    // first flag of the resume below calls 3 at once.
    EXPECT_EQ(caller.SurplusCount(), 2);
    Step(60);
    EXPECT_EQ(caller.aleryCallNumbers.size(), 2u);
    caller.Contiune(true, false);
    EXPECT_EQ(caller.aleryCallNumbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(caller.IsCalled(3));
    EXPECT_FALSE(caller.IsCalled(4));
}

TEST_F(CallerTest, ReturningToTheLobbyPausesCalling) {
    caller.StartCallNumber(Numbers(5), true);
    MessageManger::SendMessage(ProjectMessage::QuitGameInToDating);
    // The message is queued, so it has to be delivered before the pause can be checked.
    Drain();
    EXPECT_TRUE(caller.isStop);
    const auto called = caller.aleryCallNumbers.size();
    Step(90);
    EXPECT_EQ(caller.aleryCallNumbers.size(), called);
}
