/*
 * Drives the scheduler frame by frame and checks what ran, in which frame and in what order. The
 * fixture obtains the scheduler, lets it start, then creates a recorder component whose methods
 * append entries such as "A@12" to a shared log. Tests queue timed, loop and frame calls, move the
 * engine on with Step (frames) or Advance (seconds), and compare the log and the pending counts.
 * Within one frame the timed pass comes first, then the loop pass, then the frame pass, and many
 * expected frame numbers follow from that order.
 */
#include "framework/SchudleManger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "framework/AppConst.h"

namespace {

// Records what ran and in which frame; its Update runs a hook so calls can be made from ordinary per-frame code.
class Recorder : public engine::Component {
public:
    // Must be set before any callback runs, since Note writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onUpdate;

    void Update() override {
        if (onUpdate) onUpdate();
    }
    void A() { Note("A"); }
    void B() { Note("B"); }
    void C() { Note("C"); }
    void Finish() { Note("finish"); }
    void Throw() {
        Note("throw");
        throw std::runtime_error("boom");
    }
    // Loop condition: true asks for another call. With stopAfter = 3 the calls 1 and 2 return true
    // and call 3 returns false, which ends the loop.
    bool Loop(float surplusTime, int callTimes) {
        surplus.push_back(surplusTime);
        times.push_back(callTimes);
        Note("loop" + std::to_string(callTimes));
        return callTimes < stopAfter;
    }
    // Every entry also adds its time to at, so at[i] belongs to this recorder's i-th note, finish
    // notes included.
    void Note(const std::string& what) {
        log->push_back(what + "@" + std::to_string(engine::Time::frameCount));
        at.push_back(engine::Time::time);
    }

    // High enough that a loop does not end by itself unless a test lowers it.
    int stopAfter = 1000;
    std::vector<float> surplus;
    std::vector<int> times;
    std::vector<double> at;
};

class SchedulerTest : public engine::Fixture {
protected:
    SchedulerTest() {
        scheduler = SchudleManger::instance();
        Step(1);  // its Start: the passes run from the next frame on
        recorder = &engine::GameObject::Create("Recorder").AddComponent<Recorder>();
        recorder->log = &log;
    }
    using Action = SchudleManger::Action;
    using Condition = SchudleManger::LoopCondition;

    // Builds a new Action each time. Cancelling works with such a fresh one because actions
    // compare by target and method, not by identity.
    Action Call(void (Recorder::*method)()) { return Action(recorder, method); }
    Condition LoopOf(Recorder* r) { return Condition(r, &Recorder::Loop); }
    // Frame number as text, relative to the current frame, to match the part after '@' in the log.
    std::string Frame(int offset) const { return std::to_string(engine::Time::frameCount + offset); }

    SchudleManger* scheduler = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SchedulerTest, InstanceFindsOrMakesOneOnThePersistentGameManager) {
    EXPECT_EQ(SchudleManger::instance(), scheduler);
    EXPECT_EQ(scheduler->gameObject().name, "[GameManager]");
    EXPECT_TRUE(scheduler->gameObject().IsPersistent());
    // With the old component gone, instance() has to make another, and nothing queued carries over
    // to it.
    engine::DestroyImmediate(scheduler);
    SchudleManger* fresh = SchudleManger::instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->PendingSchudleCount(), 0u);
}

TEST_F(SchedulerTest, RunsTimedThenLoopThenFramePassesEachListFromTheLastAdded) {
    scheduler->Schudle(Call(&Recorder::A), 0.05f);  // due in the second frame, with the frame-delayed calls
    scheduler->Schudle(Call(&Recorder::B), 0.05f);
    // The loop's first call already returns false, so it adds just one entry.
    recorder->stopAfter = 1;
    scheduler->LoopSchudle(LoopOf(recorder), 0.05f);
    scheduler->NextFrame(Call(&Recorder::C));
    scheduler->NextFrame(Call(&Recorder::Finish));
    Step(1);
    EXPECT_TRUE(log.empty());  // the frame pass counts the calls; the delay is not yet over
    Step(1);
    const std::string f = Frame(0);
    // Timed calls run newest first (B before A), while the frame calls run in the order they were
    // added (C before finish).
    EXPECT_EQ(log, (std::vector<std::string>{"B@" + f, "A@" + f, "loop1@" + f, "C@" + f, "finish@" + f}));
}

TEST_F(SchedulerTest, CountsFramesForNextFrameFromUpdatesAndFromInsideTheFramePass) {
    int frame = -1;
    // The hook acts in one chosen frame only; -1 matches no frame, so nothing is queued until the
    // test sets the number.
    recorder->onUpdate = [&] {
        if (engine::Time::frameCount != frame) return;
        scheduler->NextFrame(Call(&Recorder::A));
        scheduler->NextFrame(0, Call(&Recorder::B));
        scheduler->NextFrame(2, Call(&Recorder::C));
        scheduler->NextFrame(Action::Function([this] {
            log.push_back("pass@" + std::to_string(engine::Time::frameCount));
            scheduler->NextFrame(Call(&Recorder::Finish));  // from inside the frame pass: one frame later
        }));
    };
    Step(1);
    frame = engine::Time::frameCount + 1;
    Step(5);
    const auto at = [&](const char* what, int offset) { return std::string(what) + "@" + std::to_string(frame + offset); };
    // A frame call must be counted by one frame pass before it can run. Calls made in Update are
    // counted the same frame, so delay 0 and the default run at +1 and delay 2 at +3. Finish is
    // queued during the pass at +1, is first counted at +2 and so runs at +3.
    EXPECT_EQ(log, (std::vector<std::string>{at("A", 1), at("B", 1), at("pass", 1), at("C", 3), at("finish", 3)}));
}

TEST_F(SchedulerTest, ACallMadeFromATimedCallbackRunsInTheNextFrame) {
    scheduler->Schudle(Action::Function([this] {
                           log.push_back("timed@" + std::to_string(engine::Time::frameCount));
                           scheduler->NextFrame(Call(&Recorder::A));
                       }),
                       0.01f);
    Step(3);
    ASSERT_EQ(log.size(), 2u);
    // Reads the frame number after '@' from the timed entry, so the check does not depend on which
    // frame the delay ended in.
    const int timed = std::stoi(log[0].substr(log[0].find('@') + 1));
    // The timed pass comes before the frame pass, so the new call is still counted in the same
    // frame and runs in the next.
    EXPECT_EQ(log[1], "A@" + std::to_string(timed + 1));
}

TEST_F(SchedulerTest, AKeyedCallRunsOnceAndItsOwnCallbackCannotRescheduleIt) {
    int runs = 0;
    Action save = Action::Function([&] {
        ++runs;
        scheduler->NextFrameCallOnce(7, Call(&Recorder::B));  // its key is still waiting: ignored
    });
    scheduler->NextFrameCallOnce(7, save);
    // Key 7 is taken, so this call is dropped and the first one stays; A must never appear in the
    // log.
    scheduler->NextFrameCallOnce(7, Call(&Recorder::A));
    for (int i = 0; i < 500; ++i) scheduler->NextFrame(Action::Function([] {}));
    Step(4);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scheduler->PendingFrameCount(), 0u);
}

TEST_F(SchedulerTest, AnonymousCallsNeverTakeAKeyedCallsPlace) {
    for (int i = 0; i < 2000; ++i) scheduler->NextFrame(Action::Function([] {}));
    // The keys include zero, a negative and one just below the largest int, so anonymous calls
    // must not occupy any of these values. All four keyed calls have to run beside the 2000
    // others.
    for (int key : {0, 1, 2147483646, -5}) scheduler->NextFrameCallOnce(key, Call(&Recorder::A));
    Step(2);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SchedulerTest, RunsAtOnceForANonPositiveDelayAndNothingForANonPositiveCount) {
    scheduler->Schudle(Call(&Recorder::A), 0.0f);
    // The call runs once, inside Schudle itself. Neither the repeat count of 3 nor the finish
    // callback has any effect when the delay is not positive.
    scheduler->Schudle(Call(&Recorder::B), -1.0f, true, 3, Call(&Recorder::Finish));
    scheduler->Schudle(Call(&Recorder::C), 0.0f, true, 0);
    const std::string now = Frame(0);
    EXPECT_EQ(log, (std::vector<std::string>{"A@" + now, "B@" + now}));
    // Throw writes its entry before throwing, which makes it the third entry counted below.
    EXPECT_THROW(scheduler->Schudle(Call(&Recorder::Throw), 0.0f), std::runtime_error);  // no guard at once
    Step(5);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(scheduler->PendingSchudleCount(), 0u);
}

TEST_F(SchedulerTest, RepeatsMeasureEachPeriodFromTheFrameOfTheLastRunThenFinish) {
    const double added = engine::Time::time;
    scheduler->Schudle(Call(&Recorder::A), 1.0f, true, 3, Call(&Recorder::Finish));
    Advance(4);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3].substr(0, 7), "finish@");
    // The offsets skip "finish@" (7 characters) and "A@" (2), leaving the two frame numbers to
    // compare.
    EXPECT_EQ(log[3].substr(7), log[2].substr(2));  // the finish runs in the pass of the last run
    double previous = added;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const double gap = recorder->at[i] - previous;
        EXPECT_GE(gap, 1.0 - 1e-6);
        // A run happens in the first frame at or past its due time, so it can be late by about one
        // step. The next period starts from that late frame, so each gap is checked against the
        // previous run and not against multiples of 1 s.
        EXPECT_LT(gap, 1.0 + 1.5 * step);
        previous = recorder->at[i];
    }
}

TEST_F(SchedulerTest, CancellingMarksAndThePassDropsWithoutFinishCallbacks) {
    scheduler->Schudle(Call(&Recorder::A), 0.5f, true, 3, Call(&Recorder::Finish));
    scheduler->Schudle(Call(&Recorder::A), 0.2f);
    scheduler->Schudle(Call(&Recorder::B), 0.2f);
    recorder->stopAfter = 1;
    scheduler->LoopSchudle(LoopOf(recorder), 0.1f);
    scheduler->NextFrame(Call(&Recorder::C));
    // One call cancels both waiting A entries, the repeating and the single one, and leaves B, C
    // and the loop alone.
    scheduler->UnSchudle(Call(&Recorder::A));
    Advance(2);
    EXPECT_EQ(log.size(), 3u) << ::testing::PrintToString(log);  // C, loop1, B
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s[0] == 'A'; }), 0);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s[0] == 'f'; }), 0);

    log.clear();
    scheduler->Schudle(Call(&Recorder::A), 0.2f);
    scheduler->Schudle(Call(&Recorder::B), 0.2f);
    // Drops both waiting calls, so the C scheduled after it is the only entry left to log.
    scheduler->ForceClearn();
    scheduler->MustExecuteSchudle(Call(&Recorder::C), 0.2f);  // out of reach of every cancel
    Advance(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][0], 'C');
}

TEST_F(SchedulerTest, TiedCallsDieWithTheirObjectAndClearWithoutObjectSparesThem) {
    engine::GameObject& tie = engine::GameObject::Create("Tie");
    scheduler->Schudle(Call(&Recorder::A), 0.5f, &tie);
    // The cast selects the overload that takes an object. A null tie counts as an object that is
    // already gone, unlike passing no tie at all.
    scheduler->Schudle(Call(&Recorder::B), 0.5f, static_cast<engine::Object*>(nullptr));
    scheduler->Schudle(Call(&Recorder::C), 0.5f);
    Step(1);
    EXPECT_EQ(scheduler->PendingSchudleCount(), 2u);  // the call tied to nothing is gone
    engine::DestroyImmediate(&tie);
    Step(1);
    // The destroyed object takes A with it; only the untied C is left.
    EXPECT_EQ(scheduler->PendingSchudleCount(), 1u);

    engine::GameObject& other = engine::GameObject::Create("Other");
    scheduler->Schudle(Call(&Recorder::A), 0.5f, &other);
    // Without an argument this clears the calls that have no tied object.
    scheduler->ClearWithRefenceObj();
    Advance(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][0], 'A');  // the untied C was cleared, the tied A ran

    log.clear();
    scheduler->Schudle(Call(&Recorder::B), 0.5f);
    // Ties a call that is already waiting, so that clearing by that object finds it.
    scheduler->SetRefenceObj(Call(&Recorder::B), &other);
    scheduler->ClearWithRefenceObj(&other);
    Advance(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, NothingTiedToADestroyedTargetRunsAgain) {
    Recorder* doomed = &engine::GameObject::Create("Doomed").AddComponent<Recorder>();
    doomed->log = &log;
    scheduler->Schudle(Action(doomed, &Recorder::A), 0.5f, true, 3, Call(&Recorder::Finish));
    scheduler->LoopSchudle(LoopOf(doomed), 0.0f, Call(&Recorder::Finish));
    scheduler->NextFrame(3, Action(doomed, &Recorder::B));
    // Together with the three calls above this puts the doomed target into the timed, loop and
    // frame lists. The delay of 3 keeps the frame calls waiting past the two steps below.
    scheduler->NextFrameCallOnce(11, 3, Action(doomed, &Recorder::C));
    Step(2);
    const std::size_t before = log.size();  // loop calls of the first pass
    // The doomed pointer must not be used after this line. The finish callbacks belong to the
    // living recorder, yet they must not run either, as the unchanged log size shows.
    engine::DestroyImmediate(&doomed->gameObject());
    Advance(3);
    EXPECT_EQ(log.size(), before);
    EXPECT_EQ(scheduler->PendingSchudleCount(), 0u);
    EXPECT_EQ(scheduler->PendingLoopCount(), 0u);
    EXPECT_EQ(scheduler->PendingFrameCount(), 0u);
    // The key of the dropped call is free again.
    scheduler->NextFrameCallOnce(11, Call(&Recorder::A));
    Step(2);
    EXPECT_EQ(log.size(), before + 1);
}

TEST_F(SchedulerTest, LoopsWithoutTotalTimeRunEachPeriodUntilFalse) {
    recorder->stopAfter = 3;
    scheduler->LoopSchudle(LoopOf(recorder), 0.5f, Call(&Recorder::Finish));
    scheduler->LoopSchudle(LoopOf(recorder), 0.1f);  // the same callback: ignored
    // Removal only marks the entry; it leaves the list in the next loop pass, and until then it
    // still blocks an equal callback.
    scheduler->RemoveLoopSchudle(LoopOf(recorder));
    scheduler->LoopSchudle(LoopOf(recorder), 0.1f);  // still in the list until the next pass: ignored
    EXPECT_EQ(scheduler->PendingLoopCount(), 1u);
    Step(1);
    EXPECT_EQ(scheduler->PendingLoopCount(), 0u);

    scheduler->LoopSchudle(LoopOf(recorder), 0.5f, Call(&Recorder::Finish));
    const double start = engine::Time::time;
    Advance(3);
    ASSERT_EQ(recorder->times, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3].substr(0, 7), "finish@");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const double elapsed = recorder->at[i] - start;
        // Without a total the surplus counts down from -1: after 0.5 s it is about -1.5. A
        // negative value therefore does not mean that the time has run out.
        EXPECT_NEAR(recorder->surplus[i], -1.0 - elapsed, 1e-3);
        EXPECT_GE(elapsed, 0.5 * (i + 1) - 1e-6);
    }
}

TEST_F(SchedulerTest, LoopsWithTotalTimeEndWithoutAFurtherCall) {
    const double start = engine::Time::time;
    // With period 1 and total 3.5 the calls fall near 1, 2 and 3 s, with about 2.5, 1.5 and 0.5 s
    // left. At 3.5 s the loop finishes without asking the condition a fourth time.
    scheduler->LoopSchudle(LoopOf(recorder), 1.0f, 3.5f, Call(&Recorder::Finish));
    Advance(5);
    ASSERT_EQ(recorder->times, (std::vector<int>{1, 2, 3}));
    for (float s : recorder->surplus) EXPECT_GT(s, 0.0f);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_GE(recorder->at[3] - start, 3.5 - 1e-6);
    EXPECT_LT(recorder->at[3] - start, 3.5 + 1.5 * step);
}

TEST_F(SchedulerTest, APausedLoopPastItsTotalEndsAtTheFirstPassAfterResuming) {
    scheduler->LoopSchudle(LoopOf(recorder), 0.2f, 1.0f, Call(&Recorder::Finish));
    scheduler->StopLoopSchudle(LoopOf(recorder));
    // The total keeps running while the loop is paused, but the end is noticed only once it is
    // resumed.
    Advance(2);
    EXPECT_TRUE(log.empty());
    scheduler->StartLoopchudle(LoopOf(recorder));
    Step(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "finish@" + Frame(0));
}

TEST_F(SchedulerTest, AThrowingCallbackIsWrittenAsAWarningEvenWithLoggingOffAndThePassGoesOn) {
    AppConst::IsOpenLog = false;
    scheduler->Schudle(Call(&Recorder::A), 0.01f);
    scheduler->Schudle(Call(&Recorder::Throw), 0.01f);
    scheduler->Schudle(Call(&Recorder::B), 0.01f);
    // A condition that throws ends its loop as if it had returned false, and the finish callback
    // still runs.
    scheduler->LoopSchudle(Condition::Function([](float, int) -> bool { throw std::logic_error("cond"); }), 0.0f,
                           Call(&Recorder::Finish));
    Step(2);
    // The flag is a shared static, so it is restored before the checks.
    AppConst::IsOpenLog = true;
    EXPECT_EQ(log.size(), 4u) << ::testing::PrintToString(log);  // B, throw, A, and the loop's finish
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "boom"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "runtime_error"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "cond"));
    EXPECT_EQ(scheduler->PendingLoopCount(), 0u);
}
