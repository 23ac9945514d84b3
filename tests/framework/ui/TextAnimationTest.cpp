#include "framework/ui/TextNumberLerp.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/CommonAnimion.h"
#include "framework/ui/IconValueCtrl.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/TextPrint.h"
#include "UiKitFixture.h"

namespace {

class TextAnimationTest : public UiKitFixture {
protected:
    engine::Text& MakeText(const std::string& shown) {
        engine::GameObject& go = CreateRect("Label", *uiRoot, {0, 0}, {300, 60});
        auto& text = go.AddComponent<engine::Text>();
        text.text = shown;
        return text;
    }
    static std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }
};

}  // namespace

TEST_F(TextAnimationTest, ACountUpEndsOnItsLastValueAndCallsBackOnce) {
    engine::Text& text = MakeText("0");
    int calls = 0;
    TextNumberLerp::TextLerp(&text.gameObject(), 0, 1000, 1, Whole, [&](engine::Text*) { ++calls; });
    Advance(0.5);
    EXPECT_NEAR(std::stoi(text.text), 500, 40);
    Advance(0.6);
    EXPECT_EQ(text.text, "1000");
    EXPECT_EQ(calls, 1);
    Step(1);
    EXPECT_EQ(text.gameObject().GetComponent<TextNumberLerp>(), nullptr);
}

TEST_F(TextAnimationTest, ACountUpOfNoDurationEndsAtOnce) {
    engine::Text& text = MakeText("5");
    int calls = 0;
    TextNumberLerp::TextLerp(&text.gameObject(), 5, 80, 0, Whole, [&](engine::Text*) { ++calls; });
    Step(2);
    EXPECT_EQ(text.text, "80");
    EXPECT_EQ(calls, 1);
}

TEST_F(TextAnimationTest, ARolledNumberStartsFromItsLastValueNotFromWhatIsShown) {
    engine::Text& text = MakeText("120");
    auto grouped = [](std::int32_t n) { return n >= 1000 ? std::to_string(n / 1000) + "," + std::to_string(n % 1000 + 1000).substr(1) : std::to_string(n); };
    CommonAnimion::UpdateIntText(&text, 100, true);  // from the 120 shown
    Step(1);
    EXPECT_GT(std::stoi(text.text), 100);
    Advance(0.6);
    EXPECT_EQ(text.text, "100");
    CommonAnimion::UpdateIntText(&text, 2500, false, 0.5f, grouped);
    EXPECT_EQ(text.text, "2,500");
    CommonAnimion::UpdateIntText(&text, 3000, true, 0.5f, grouped);  // "2,500" is no number: the last value is
    Step(1);
    EXPECT_EQ(text.text.substr(0, 2), "2,");
    Advance(0.6);
    EXPECT_EQ(text.text, "3,000");
}

TEST_F(TextAnimationTest, TypingShowsCharactersOverTime) {
    engine::Text& text = MakeText("Hello");
    bool done = false;
    TextPrint::TextLerp(&text.gameObject(), "Hello", 2, [&] { done = true; });
    Step(1);
    EXPECT_EQ(text.text, "");
    Advance(1.3);
    EXPECT_EQ(text.text, "Hel");
    Advance(0.8);
    EXPECT_EQ(text.text, "Hello");
    EXPECT_TRUE(done);
}

TEST_F(TextAnimationTest, ACanvasFadeLeavesItsEndAndRemovesItself) {
    engine::GameObject& panel = CreateRect("Panel", *uiRoot, {0, 0}, {100, 100});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    ColorAnimation::OnlyCanvasGroup(&panel, 1, 0.3f);
    Advance(0.4);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_EQ(panel.GetComponent<ColorAnimation>(), nullptr);

    auto& image = panel.AddComponent<engine::Image>();
    image.color = engine::Color::Red();
    ColorAnimation::ColorTo(&panel, engine::Color::Blue(), 1);
    Advance(0.5);
    ColorAnimation::DestroyColorAnimation(&panel, true);
    EXPECT_EQ(image.color, engine::Color::Red());
}

TEST_F(TextAnimationTest, IconValueSetsEveryValueTextInactiveOnesToo) {
    engine::GameObject& button = CreateRect("Button", *uiRoot, {0, 0}, {100, 100});
    engine::GameObject& a = CreateRect("Value", button, {0, 0}, {10, 10});
    engine::GameObject& b = CreateRect("Value", button, {0, 0}, {10, 10});
    a.AddComponent<engine::Text>();
    b.AddComponent<engine::Text>();
    b.SetActive(false);
    button.AddComponent<IconValueCtrl>();
    IconValueCtrl::SetValue(&button, "x3");
    EXPECT_EQ(a.GetComponent<engine::Text>()->text, "x3");
    EXPECT_EQ(b.GetComponent<engine::Text>()->text, "x3");
    IconValueCtrl::SetValue(uiRoot, "ignored");  // no component: nothing
}

TEST_F(TextAnimationTest, AScaleButtonAlwaysReturnsToTheScaleItHadFirst) {
    engine::GameObject& go = CreateRect("Room", *uiRoot, {0, 0}, {200, 100});
    go.AddComponent<engine::Image>();
    auto& button = go.AddComponent<ScaleButton>();
    button.PressScale = {0.9f, 0.9f, 1};
    // Press and release quickly twice: the second press starts while the scale is still below 1.
    for (int i = 0; i < 2; ++i) {
        engine::Input::InjectTapOn("Canvas/UIRoot/Room");
        Step(3);
    }
    Advance(0.3);
    EXPECT_NEAR(go.transform().localScale.x, 1, 1e-4);
    EXPECT_EQ(button.RestScale(), engine::Vector3(1, 1, 1));
}
