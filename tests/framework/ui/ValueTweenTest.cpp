#include "framework/ui/SampleTweenVaule.h"

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/ui/LerpNumber.h"
#include "framework/ui/TweenValue.h"
#include "framework/ui/UIAnimation.h"

namespace {

constexpr float Step = 1.0f / 30;

struct Host : engine::Component {};

class ValueTweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(Step);
    }
};

}  // namespace

TEST_F(ValueTweenTest, AFloatTweenDeliversOneValuePerFrameAndFinishesOnce) {
    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();
    Frames(1);  // a frame has a time step to advance by
    std::vector<float> values;
    int finished = 0;
    SampleTweenVaule::FloatTween(&host, 0, 10, 1, [&](float v) { values.push_back(v); }, [&] { ++finished; });
    ASSERT_EQ(values.size(), 1u);  // the first step runs inside the call
    EXPECT_NEAR(values[0], 10.0f / 30, 1e-3);
    Frames(40);
    ASSERT_GE(values.size(), 30u);
    EXPECT_FLOAT_EQ(values.back(), 10);
    EXPECT_FLOAT_EQ(values[values.size() - 2], 10);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(finished, 1);
}

TEST_F(ValueTweenTest, AnInactiveHostGetsTheFinalValueAtOnce) {
    engine::GameObject& go = engine::GameObject::Create("Host");
    Host& host = go.AddComponent<Host>();
    go.SetActive(false);
    std::vector<float> values;
    auto handle = SampleTweenVaule::FloatTween(&host, 0, 5, 1, [&](float v) { values.push_back(v); });
    EXPECT_FALSE(handle);
    EXPECT_EQ(values, std::vector<float>{5});

    engine::ConsoleCapture console;
    EXPECT_FALSE(SampleTweenVaule::FloatTween(nullptr, 0, 5, 1, [](float) {}));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "Coroutine container is null"));
}

TEST_F(ValueTweenTest, IntAndColourStepsFollowTheirRules) {
    IntTween ints;
    std::vector<int> got;
    ints.m_Target = [&](int v) { got.push_back(v); };
    ints.m_StartValue = 0;
    ints.m_TargetValue = 1;
    ints.TweenValue(0.5f);  // half goes to the even neighbour
    ints.m_TargetValue = 3;
    ints.TweenValue(0.5f);  // 1.5 -> 2
    EXPECT_EQ(got, (std::vector<int>{0, 2}));

    ColorTween colours;
    engine::Color seen;
    colours.m_Target = [&](engine::Color c) { seen = c; };
    colours.m_StartColor = engine::Color::Red();
    colours.m_TargetColor = engine::Color(0, 0, 1, 0);
    colours.SetColorTweenMode(2);  // Alpha
    colours.TweenValue(0.5f);
    EXPECT_EQ(seen, engine::Color(1, 0, 0, 0.5f));
    colours.SetColorTweenMode(1);  // RGB
    colours.TweenValue(1);
    EXPECT_EQ(seen, engine::Color(0, 0, 1, 1));
}

TEST_F(ValueTweenTest, LerpNumberLoopsAndEndsAsAsked) {
    struct Case {
        LerpNumber::LoopType type;
        float at1_5;  // value reported after 1.5 s of a 0..10 lerp over 1 s
        bool gone;
    };
    for (Case c : {Case{LerpNumber::LoopType::PingPong, 5, false}, Case{LerpNumber::LoopType::Reset, 5, false},
                   Case{LerpNumber::LoopType::None, 10, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Engine::Reset();
        engine::GameObject& go = engine::GameObject::Create("Number");
        std::vector<float> seen;
        LerpNumber::Lerp(&go, 0.0f, 10.0f, 1, [&](float v) { seen.push_back(v); }, c.type);
        Frames(46);  // first frame at t = 0, then 45 frames = 1.5 s
        EXPECT_NEAR(seen.back(), c.at1_5, 0.5f);
        EXPECT_EQ(go.GetComponent<LerpNumber>() == nullptr, c.gone);
        if (c.type == LerpNumber::LoopType::None) {
            ASSERT_GE(seen.size(), 2u);
            EXPECT_FLOAT_EQ(seen[seen.size() - 2], 10);  // the last frame reports the end twice
        }
    }
}

TEST_F(ValueTweenTest, UIAnimationShowsOneChildPerInterval) {
    engine::GameObject& go = engine::GameObject::Create("Countdown");
    for (const char* n : {"3", "2", "1"}) engine::GameObject::Create(n, &go);
    go.AddComponent<UIAnimation>().m_TimeInterval = 1;
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            if (go.GetChild(i)->activeSelf()) s += go.GetChild(i)->name;
        return s;
    };
    Frames(1);
    EXPECT_EQ(shown(), "3");
    Frames(30);
    EXPECT_EQ(shown(), "2");
    Frames(30);
    EXPECT_EQ(shown(), "1");
    Frames(30);
    EXPECT_EQ(shown(), "3");
}
