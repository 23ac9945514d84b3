// Clip animation: sampling, wrap modes, state control and events at their times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Actions.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Records the actions a clip calls, with the frame they came in; knows no game.
class EventProbe : public Component {
public:
    // An entry is the name, ":" and the argument if there is one, then "@" and the frame: {1.0f,
    // "End", "last"} called in frame 30 gives "End:last@30".
    std::vector<std::string> calls;
    void Awake() override {
        // The lambda may keep `name` as a bare pointer because it points at a string literal,
        // which lives as long as the program.
        for (const char* name : {"Hit", "Half", "End"})
            Actions::Register(*this, name, [this, name](std::string_view arg) {
                calls.push_back(std::string(name) + (arg.empty() ? "" : ":" + std::string(arg)) + "@" +
                                std::to_string(Time::frameCount));
            });
    }
};

// The last keys lie at 1, which makes the clip 1 s long with no length set here. Its events are
// listed out of time order (0.5, 1, 0), yet the tests expect the calls in order of time.
AnimationClip Bounce(WrapMode mode) {
    AnimationClip c;
    c.name = "Bounce";
    c.wrapMode = mode;
    // An empty path means the animated object itself; "Icon" below names its child. The value runs
    // straight between keys, so 0.25 s gives 25.
    c.tracks.push_back({"", AnimatedProperty::PositionY, {{0, {0}}, {1, {100}}}});
    c.tracks.push_back({"Icon", AnimatedProperty::Scale, {{0, {1, 1}}, {0.5f, {2, 2}}, {1, {1, 1}}}});
    c.events = {{0.5f, "Half", ""}, {1.0f, "End", "last"}, {0, "Hit", ""}};
    return c;
}

class AnimationTest : public UiFixture {
protected:
    // Members are initialised in the order they are declared, so the object comes before the child
    // and the components built on it. The child's name has to match the "Icon" path in the clip.
    GameObject& object = GameObject::Create("Animated");
    GameObject& icon = GameObject::Create("Icon", &object);
    EventProbe& probe = object.AddComponent<EventProbe>();
    Animation& animation = object.AddComponent<Animation>();
};

TEST_F(AnimationTest, AOnceClipSamplesItsTracksFiresEventsAtTheirTimesAndStopsOnTheLastPose) {
    animation.AddClip(Bounce(WrapMode::Once));
    animation.playAutomatically = false;
    ASSERT_TRUE(animation.Play("Bounce"));
    // The fixture steps 30 frames a second, so 15 frames are 0.5 s: halfway from 0 to 100, and on
    // the middle key of the scale.
    Step(15);
    EXPECT_NEAR(object.transform().localPosition.y, 50, 0.01f);
    EXPECT_NEAR(icon.transform().localScale.x, 2, 1e-4f);
    EXPECT_TRUE(animation.IsPlaying("Bounce"));
    // This reaches frame 31, one past the end at frame 30. The pose is compared exactly, since it
    // must be that of the last keys and not a sample just short of them.
    Step(16);
    EXPECT_EQ(object.transform().localPosition.y, 100);
    EXPECT_EQ(icon.transform().localScale, Vector3(1, 1, 1));
    EXPECT_FALSE(animation.isPlaying());
    // The event at time 0 is called in the first stepped frame, not inside Play.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit@1", "Half@15", "End:last@30"}));
}

TEST_F(AnimationTest, ALoopFiresItsEventsOnceEachTimeRound) {
    animation.AddClip(Bounce(WrapMode::Loop));
    animation.clip = "Bounce";
    Step(75);  // Start plays the default clip; 2.5 loops
    // Frame 30 both ends one round and begins the next, so End and Hit share it, End first.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit@1", "Half@15", "End:last@30", "Hit@30", "Half@45",
                                                     "End:last@60", "Hit@60", "Half@75"}));
    EXPECT_NEAR(object.transform().localPosition.y, 50, 0.01f);
    AnimationState* state = animation["Bounce"];
    ASSERT_TRUE(state);
    // The state's time runs on across loops, 75 / 30 = 2.5, while the pose above comes from the
    // wrapped 0.5 s.
    EXPECT_NEAR(state->time, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(state->length(), 1);
}

TEST_F(AnimationTest, StateSpeedTimeAndSampleControlThePose) {
    animation.AddClip(Bounce(WrapMode::ClampForever));
    animation.playAutomatically = false;
    animation.Play("Bounce");
    AnimationState* state = animation["Bounce"];
    // At double speed 15 frames cover 15 / 30 * 2 = 1 s, the whole clip.
    state->speed = 2;
    Step(15);
    EXPECT_EQ(object.transform().localPosition.y, 100);
    EXPECT_TRUE(state->enabled);  // clamped: it stays on the last pose, playing

    state->speed = 0;
    state->time = 0.25f;
    // Sample poses the object at the time just set without a frame being stepped: a quarter of the
    // way gives 25.
    animation.Sample();
    EXPECT_NEAR(object.transform().localPosition.y, 25, 1e-3f);
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    // Stop leaves the pose as it is: later frames neither rewind it nor write to it.
    Step(5);
    EXPECT_NEAR(object.transform().localPosition.y, 25, 1e-3f);
}

TEST_F(AnimationTest, ClipsComeFromTemplatesAndDriveColourAlphaAndActive) {
    std::string error;
    auto tpl = Template::Parse(R"({"name": "Blink", "components": [
        {"type": "Image"},
        {"type": "Animation", "clip": "Fade", "clips": [{"name": "Fade", "length": 1, "wrapMode": "PingPong",
          "tracks": [{"property": "Alpha", "keys": [{"time": 0, "value": [1]}, {"time": 1, "value": [0]}]},
                     {"path": "Spark", "property": "Active", "keys": [{"time": 0, "value": [0]}, {"time": 0.5, "value": [1]}]}]}]}],
        "children": [{"name": "Spark"}]})",
                               "Test/Blink", error);
    ASSERT_TRUE(tpl) << error;
    GameObject* blink = Instantiate(*tpl);
    ASSERT_TRUE(blink);
    EXPECT_EQ(console.Count(LogType::Warning), 0) << console.Text();
    auto* image = blink->GetComponent<Image>();
    GameObject* spark = GameObject::Find("Blink/Spark");
    // 6 frames are 0.2 s: alpha is 1 - 0.2 = 0.8, and the key that switches Spark on at 0.5 s is
    // still ahead.
    Step(6);
    EXPECT_NEAR(image->color.a, 0.8f, 1e-3f);
    EXPECT_FALSE(spark->activeSelf());
    Step(24);
    EXPECT_NEAR(image->color.a, 0, 1e-3f);
    EXPECT_TRUE(spark->activeSelf());
    Step(15);  // on the way back
    // 45 frames in all are 1.5 s, which PingPong folds back to 0.5 s.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
}

TEST_F(AnimationTest, AnEventWithoutAnActionWarnsOnceAndOneThatDestroysTheObjectEndsThePlay) {
    AnimationClip c = Bounce(WrapMode::Loop);
    c.events.push_back({0.25f, "Nobody", ""});
    animation.AddClip(c);
    animation.clip = "Bounce";
    // 70 frames pass 0.25 s, 1.25 s and 2.25 s, so the missing action is met three times but
    // warned of once.
    Step(70);
    EXPECT_EQ(console.Count(LogType::Warning, "'Nobody'"), 1);

    GameObject& host = GameObject::Create("Host");
    auto& anim = host.AddComponent<Animation>();
    struct Destroyer : Component {
        void Awake() override {
            // The object goes while its own Animation is still in the middle of calling events, so
            // the player can't touch itself after such a call without checking that it is still
            // there.
            Actions::Register(*this, "Half", [this](std::string_view) { DestroyImmediate(gameObject()); });
        }
    };
    host.AddComponent<Destroyer>();
    anim.AddClip(Bounce(WrapMode::Loop));
    anim.Play("Bounce");
    // 40 frames also go past the end of the loop at frame 30, where End and Hit would be due if
    // the play went on.
    Step(40);  // the object went at 0.5 s; nothing runs on it after (ASan watches)
    EXPECT_EQ(GameObject::Find("Host"), nullptr);
}

TEST_F(AnimationTest, PlayingAnUnknownClipWarnsAndDoesNothing) {
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(console.Contains(LogType::Warning, "no clip named 'Missing'"));
    EXPECT_FALSE(animation.isPlaying());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Another component on the same object with actions of the same names.
class OtherProbe : public Component {
public:
    std::vector<std::string> calls;
    void Awake() override {
        Actions::Register(*this, "Hit", [this] { calls.push_back("other Hit"); });
    }
};

class RoutineProbe : public Component {
public:
    bool ended = false;
    void Awake() override {
        Actions::RegisterRoutine(*this, "Wait", [this] { return StartRoutine(Wait()); });
    }

private:
    Routine Wait() {
        co_await Seconds(0.2f);
        ended = true;
    }
};

}  // namespace

TEST_F(AnimationTest, InvokeOwnRunsOnlyThatComponentsActionsAndHandsBackTheRoutineOneStarted) {
    auto& other = object.AddComponent<OtherProbe>();
    auto& waiting = object.AddComponent<RoutineProbe>();
    // The result counts the actions run: 1, although OtherProbe on the same object has a "Hit"
    // too. No frame has been stepped yet, so the actions must be registered by the time
    // AddComponent returns.
    EXPECT_EQ(Actions::InvokeOwn(probe, "Hit"), 1);
    EXPECT_EQ(probe.calls.size(), 1u);
    EXPECT_TRUE(other.calls.empty());
    RoutineHandle started;
    EXPECT_EQ(Actions::InvokeOwn(probe, "Hit", &started), 1);
    EXPECT_FALSE(started) << "a plain action starts no routine";
    EXPECT_EQ(Actions::InvokeOwn(waiting, "Wait", &started), 1);
    EXPECT_TRUE(started.IsRunning());
    // 0.3 s outlasts the routine's wait of 0.2 s.
    Advance(0.3);
    EXPECT_FALSE(started.IsRunning());
    EXPECT_TRUE(waiting.ended);
    EXPECT_EQ(Actions::Invoke(object, "Wait"), 1) << "a routine action answers a call by name too";
    // Two other components of the object have a "Hit", but this one has none of its own, so
    // nothing runs.
    EXPECT_EQ(Actions::InvokeOwn(waiting, "Hit"), 0);
}

}  // namespace engine
