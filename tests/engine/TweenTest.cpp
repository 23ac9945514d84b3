// Tweens: timing, easing, ends, loops, clocks, kills and the hash-argument component.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Actions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/UiFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/HashTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Starts tweens on objects made for the test, advances whole frames with Step and compares what
// was written with hand-worked values. Step counts stand for time at 30 frames a second, so 15
// frames are 0.5 s and 30 are 1 s. Values on the way are compared with a tolerance, end values
// exactly. Callbacks capture locals of the test by reference, so a tween with callbacks has to
// finish, be killed or lose its target before those locals go out of scope. The last two tests
// drive the same tweens through HashTween, which takes its settings as named values.
class TweenTest : public UiFixture {
protected:
    // Has to stay above t: members are initialised in declaration order, and t binds to the
    // transform of this object.
    GameObject& object = GameObject::Create("Target");
    Transform& t = object.transform();
};

// Registers an action and counts its calls; knows no game.
class ActionProbe : public Component {
public:
    // One entry per call, as name, colon and argument, so a test sees both how often the action
    // ran and what it was given.
    std::vector<std::string> calls;
    void Awake() override {
        Actions::Register(*this, "Done", [this](std::string_view arg) { calls.push_back("Done:" + std::string(arg)); });
    }
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (const auto& value : EnumValuesOf<Ease>()) {
        SCOPED_TRACE(std::string(value.name));
        EXPECT_EQ(Evaluate(value.value, 0), 0);
        EXPECT_EQ(Evaluate(value.value, 1), 1);
        // Input past the end is held at 1, so a frame that overshoots the duration cannot carry a
        // value beyond its target.
        EXPECT_EQ(Evaluate(value.value, 2), 1);
        EXPECT_EQ(ParseEase(value.name), value.value);
        EXPECT_EQ(ParseEase("ease" + std::string(value.name)), value.value);
    }
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, InQuad is 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);  // passes the target and settles back
    // Names match without regard to case, with or without the "ease" prefix; an unknown name gives
    // an empty result instead of a default curve.
    EXPECT_EQ(ParseEase("easeinoutsine"), Ease::InOutSine);
    EXPECT_FALSE(ParseEase("spring"));
}

TEST_F(TweenTest, AMoveFollowsItsEaseAndEndsExactlyOnTheTargetWithOneCompletion) {
    struct Case {
        Ease ease;
        float halfway;  // fraction of the way at 0.5 s
    };
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InCubic, 0.125f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The cases share one transform, so each has to put the start back where the halfway sums
        // expect it: y runs from 0 to 200, giving 100, 150 and 25 at 0.5 s.
        t.localPosition = {0.1f, 0, 0};
        int completions = 0;
        Tween tween = LocalMoveTo(t, {0.3f, 200, 0}, 1.0f).SetEase(c.ease).OnComplete([&] { ++completions; });
        Step(15);
        EXPECT_NEAR(t.localPosition.y, 200 * c.halfway, 0.05f);
        Step(15);
        EXPECT_EQ(t.localPosition, Vector3(0.3f, 200, 0));  // exactly
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        // Frames after the end show that a finished tween is not completed a second time.
        Step(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    LocalMoveXTo(t, 100, 1.0f);
    // With no SetEase, half of the time gives 75 of 100, which only fits 1 - 0.5 * 0.5; a linear
    // default would give 50.
    Step(15);
    EXPECT_NEAR(t.localPosition.x, 75, 0.05f);
}

TEST_F(TweenTest, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
    t.localScale = {1, 1, 1};
    ScaleTo(t, 3.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    // 10 frames are 0.33 s, still inside the 0.5 s delay, so the scale must be untouched.
    Step(10);
    EXPECT_EQ(t.localScale, Vector3(1, 1, 1));
    t.localScale = {2, 2, 1};  // changed during the delay: the tween starts from here
    // 30 frames in all are 1 s: 0.5 s of delay and half of the tween, so x is midway between 2 and
    // 3. Had the start been read at creation, it would be midway between 1 and 3, which is 2.
    Step(20);
    EXPECT_NEAR(t.localScale.x, 2.5f, 0.01f);
    Step(15);
    EXPECT_EQ(t.localScale, Vector3(3, 3, 1));
}

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float end;
    };
    // At 1.5 s the second loop is half done: Restart runs 0 to 10 again and is at 5, Yoyo runs 10
    // back to 0 and is at 5, Incremental runs 10 to 20 and is at 15. Restart and Yoyo agree there
    // and differ only at the end.
    for (Case c : {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        t.localPosition = {};
        int steps = 0;
        LocalMoveXTo(t, 10, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Step(45);
        EXPECT_NEAR(t.localPosition.x, c.atOneAndAHalf, 0.01f);
        EXPECT_EQ(steps, 1);
        Step(15);
        EXPECT_EQ(t.localPosition.x, c.end);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, RelativeEndsAreOffsetsAndUnscaledTweensRunWhileTimeIsStopped) {
    t.localPosition = {5, 5, 0};
    LocalMoveTo(t, {10, 0, 0}, 0.5f).SetRelative();
    float alpha = 1;
    TweenFloat([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f).SetUpdate(true);
    Time::timeScale = 0;
    // 20 frames are 0.67 s, enough for the unscaled 0.5 s fade to finish while the scaled move has
    // not begun to advance.
    Step(20);
    EXPECT_EQ(t.localPosition, Vector3(5, 5, 0));  // scaled time stood still
    EXPECT_EQ(alpha, 0);
    // The move needs scaled time to run again; it then ends at start plus offset, 5 + 10 = 15 in
    // x, with y kept at 5.
    Time::timeScale = 1;
    Step(20);
    EXPECT_EQ(t.localPosition, Vector3(15, 5, 0));
}

TEST_F(TweenTest, IntTweensRoundEachStepAndLandOnTheTarget) {
    int coins = 0;
    std::vector<int> seen;
    TweenInt([&] { return coins; }, [&](int v) { coins = v, seen.push_back(v); }, 7, 0.2f).SetEase(Ease::Linear);
    Step(6);
    EXPECT_EQ(coins, 7);
    // 0.2 s are 6 frames, each adding 7 / 6: 1.17, 2.33, 3.5, 4.67, 5.83 and 7 round to these
    // values. The half at 3.5 goes up to 4, and the start value 0 is never passed to the setter.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5, 6, 7}));
}

TEST_F(TweenTest, KillingByTargetStopsTheTweensOfAnObjectAndItsParts) {
    auto& image = object.AddComponent<Image>();
    auto& group = object.AddComponent<CanvasGroup>();
    int completions = 0;
    MoveTo(object, {100, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    FadeTo(image, 0, 1.0f).OnComplete([&] { ++completions; });
    FadeTo(group, 0, 1.0f);
    GameObject& other = GameObject::Create("Other");
    MoveTo(other, {100, 0, 0}, 1.0f);
    Step(3);
    EXPECT_TRUE(IsTweening(object));
    // Counts the move on the object's transform and the fades on its two components; the tween of
    // the other object is not counted and runs on to its end.
    EXPECT_EQ(KillTweens(object), 3);
    Vector3 stopped = t.localPosition;
    Step(40);
    EXPECT_EQ(t.localPosition, stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.transform().localPosition, Vector3(100, 0, 0));

    // With complete, the end values are written and completions run.
    FadeTo(image, 0.25f, 1.0f).OnComplete([&] { ++completions; });
    Step(1);
    EXPECT_EQ(KillTweens(image, true), 1);
    EXPECT_EQ(image.color.a, 0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutCallingIntoIt) {
    GameObject& doomed = GameObject::Create("Doomed");
    int updates = 0, completions = 0;
    Tween tween = ScaleTo(doomed, 2.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    auto& image = doomed.AddComponent<Image>();
    ColorTo(image, Color::Red(), 1.0f);
    Step(2);
    EXPECT_EQ(updates, 2);
    // Both the scale tween on the object and the colour tween on its component are 2 frames into
    // 30 here, so the zero count below covers targets of both kinds.
    DestroyImmediate(doomed);
    Step(40);  // ASan would catch a write into the destroyed transform or image
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenTest, JumpsEndOnTheTargetAndShakesComeBackToTheStart) {
    GameObject& hopper = GameObject::Create("Hopper");
    JumpTo(hopper, {100, 0, 0}, 50, 2, 1.0f).SetEase(Ease::Linear);
    Step(8);  // a quarter: the top of the first hop
    EXPECT_GT(hopper.transform().position().y, 45);
    Step(22);
    EXPECT_EQ(hopper.transform().position(), Vector3(100, 0, 0));

    t.localPosition = {10, 10, 0};
    ShakePosition(t, 0.5f, {8, 8, 0});
    float furthest = 0;
    for (int i = 0; i < 15; ++i) {
        Step(1);
        furthest = std::max(furthest, (t.localPosition - Vector3(10, 10, 0)).Magnitude());
        // The strength limits the offset on each axis; the extra 0.001 leaves room for float
        // rounding. The furthest distance is checked as well, since a shake that never moved would
        // pass this limit.
        EXPECT_LE(std::abs(t.localPosition.x - 10), 8.001f);
    }
    EXPECT_GT(furthest, 1);
    EXPECT_EQ(t.localPosition, Vector3(10, 10, 0));
}

TEST_F(TweenTest, TheHashComponentReadsTimeDelayEaseLocalAndCompletion) {
    GameObject& parent = GameObject::Create("Parent");
    // An offset parent makes local and world positions differ by 100 in x, so mixing them up would
    // fail the checks below.
    parent.transform().localPosition = {100, 0, 0};
    GameObject& child = GameObject::Create("Child", &parent);
    auto& probe = child.AddComponent<ActionProbe>();

    HashTween::MoveTo(child, {{"position", Vector3(0, 50, 0)},
                              {"time", 0.5f},
                              {"delay", 0.5f},
                              {"easetype", std::string("linear")},
                              {"islocal", true},
                              {"oncomplete", std::string("Done")},
                              {"oncompleteparams", std::string("moved")}});
    EXPECT_EQ(HashTween::Count(child), 1);
    Step(14);
    EXPECT_EQ(child.transform().localPosition, Vector3(0, 0, 0));  // still in the delay
    Step(9);
    EXPECT_NEAR(child.transform().localPosition.y, 26.67f, 0.05f);  // linear: 8 of the 15 frames
    Step(7);
    EXPECT_EQ(child.transform().localPosition, Vector3(0, 50, 0));
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Done:moved"});
    Step(1);
    EXPECT_EQ(HashTween::Count(child), 0);
    EXPECT_EQ(child.GetComponent<HashTween>(), nullptr);  // it removed itself

    // World positions unless "islocal"; a function as "oncomplete"; a default time of 1 s.
    bool done = false;
    HashTween::MoveTo(child, {{"x", 0.0f}, {"oncomplete", std::function<void()>([&] { done = true; })}});
    // World x 0 means local x -100 under this parent. The 30 frames are just the default second,
    // so a longer default would leave done false.
    Step(30);
    EXPECT_EQ(child.transform().position().x, 0);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TheHashComponentWarnsOnBadArgumentsAndDiesWithItsObject) {
    GameObject& box = GameObject::Create("Box");
    HashTween::ScaleTo(box, {{"scale", 2.0f}, {"time", 0.5f}, {"speed", 3.0f}, {"easetype", std::string("wobbly")}});
    EXPECT_TRUE(console.Contains(LogType::Warning, "unknown argument 'speed'"));
    EXPECT_TRUE(console.Contains(LogType::Warning, "easetype"));
    // Neither bad argument stops the tween: after its 0.5 s the scale is 2 in x and y, with z left
    // at 1.
    Step(15);
    EXPECT_EQ(box.transform().localScale, Vector3(2, 2, 1));

    HashTween::ShakePosition(box, {{"amount", Vector3(5, 5, 0)}, {"time", 1.0f}});
    Step(2);
    // Only 2 of the shake's 30 frames have run, so the tween is still active when its object goes
    // and has to be dropped with it.
    Destroy(box);
    Step(40);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace engine
