// Sequences: the order of appended, joined and inserted items, intervals, callbacks, loops and kills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public Fixture {
protected:
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    std::vector<std::string> log;
    // Records "<what>@<frame>" for each event.
    std::function<void()> Note(std::string what) {
        // The frame is read when the callback runs, not when Note is called; the label is copied
        // into the lambda, and the log is reached through this, so the fixture must outlive the
        // callbacks.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount)); };
    }
};

TEST_F(SequenceTest, ItemsRunInTimelineOrderWithJoinsBesideAndInsertsAtTheirTime) {
    Sequence s;
    // Append moves the end of the timeline, while Join and Insert sit beside it. The a-move takes
    // 0 to 0.5 s with the scale joined at 0, the interval reaches 1.0 s, the callback takes no
    // time, and the b-move ends at 1.5 s. The lift inserted at 0.1 s ends at 0.2 s.
    s.Append(LocalMoveXTo(a, 10, 0.5f).SetEase(Ease::Linear).OnComplete(Note("a-move")))
        .Join(ScaleTo(b, 2.0f, 0.2f).OnComplete(Note("b-scale")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(LocalMoveXTo(b, 5, 0.5f).OnComplete(Note("b-move")))
        .Insert(0.1f, LocalMoveYTo(a, 3, 0.1f).OnComplete(Note("a-lift")))
        .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(60);
    // A step is 1/30 s, so 0.5 s is frame 15. Events due in one frame keep a fixed order: the
    // joined scale before the inserted lift, and the last child before the sequence's own
    // completion.
    EXPECT_EQ(log, (std::vector<std::string>{"b-scale@6", "a-lift@6", "a-move@15", "callback@30", "b-move@45",
                                             "done@45"}));
    EXPECT_EQ(a.transform().localPosition, Vector3(10, 3, 0));
    EXPECT_EQ(b.transform().localPosition.x, 5);
    EXPECT_EQ(b.transform().localScale, Vector3(2, 2, 1));
}

TEST_F(SequenceTest, ALaterStepOfTheSamePropertyStartsWhereTheEarlierOneEnded) {
    Sequence pulse;
    // Both tweens are created while the scale is still 1. The second has to read its start when
    // its turn comes; a start read at creation would make it run from 1 to 1.
    pulse.Append(ScaleTo(a, 1.2f, 0.5f).SetEase(Ease::Linear)).Append(ScaleTo(a, 1.0f, 0.5f).SetEase(Ease::Linear));
    Step(15);
    EXPECT_NEAR(a.transform().localScale.x, 1.2f, 1e-4f);
    Step(8);
    // Eight of the second step's 15 frames have passed, so 8/15 of the way from 1.2 down to 1.0 is
    // done.
    EXPECT_NEAR(a.transform().localScale.x, 1.2f - 0.2f * 8 / 15, 1e-3f);
    Step(7);
    EXPECT_EQ(a.transform().localScale.x, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheChildrenAndTheirCallbacks) {
    Sequence s;
    s.Append(LocalMoveXTo(a, 10, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("tick"))
        .SetLoops(3)
        .OnComplete(Note("done"));
    Step(20);
    // Frame 20 is 5 frames into the second 15-frame pass, hence a third of the way to 10.
    EXPECT_NEAR(a.transform().localPosition.x, 10.0f / 3, 0.01f);  // back at the start of the second loop
    Step(40);
    // The callback repeats on each pass, but completion comes once, after the third pass and in
    // the same frame as its tick.
    EXPECT_EQ(log, (std::vector<std::string>{"tick@15", "tick@30", "tick@45", "done@45"}));
    EXPECT_EQ(a.transform().localPosition.x, 10);
}

TEST_F(SequenceTest, KillingAnObjectsTweensLeavesTheSequenceTiedToAnotherAlone) {
    Sequence s;
    s.Append(LocalMoveXTo(a, 10, 1.0f)).SetTarget(b).OnComplete(Note("done"));
    Step(3);
    EXPECT_EQ(KillTweens(a), 0);  // a's tween belongs to the sequence now
    EXPECT_EQ(KillTweens(b), 1);
    // With the 3 frames before, this runs past the 30 the move needs, so an empty log shows that a
    // killed sequence does not report completion.
    Step(40);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedIsSkippedAndTheRestPlays) {
    GameObject& doomed = GameObject::Create("Doomed");
    Sequence s;
    s.Append(LocalMoveXTo(doomed, 10, 0.5f).OnComplete(Note("doomed")))
        .Append(LocalMoveXTo(a, 10, 0.5f).OnComplete(Note("a")))
        .OnComplete(Note("done"));
    Step(5);
    DestroyImmediate(doomed);
    Step(40);
    // The skipped child keeps its time slot: a's move still starts at frame 15 and ends at 30, and
    // the doomed move's own callback does not run.
    EXPECT_EQ(log, (std::vector<std::string>{"a@30", "done@30"}));
}

TEST_F(SequenceTest, ASequenceIsBuiltBeforeItPlays) {
    Sequence s;
    s.Append(LocalMoveXTo(a, 10, 0.5f));
    Step(2);
    // Two frames have already run, so this append is refused with a warning and the duration stays
    // at the first move's 0.5 s.
    s.Append(LocalMoveXTo(b, 10, 0.5f));
    EXPECT_TRUE(console.Contains(LogType::Warning, "already playing"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

}  // namespace
}  // namespace engine
