#include "framework/ui/TipUIManagerCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "UiKitFixture.h"

namespace {

class TipUIManagerCtrlTest : public UiKitFixture {
protected:
    TipUIManagerCtrl& Tips() { return *TipUIManagerCtrl::instance(); }
    engine::GameObject* Find(const std::string& path) {
        engine::Transform* t = Tips().transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Presses a dialog button as the player does, by its path on screen.
    bool Press(const std::string& button) { return Tap("Canvas/UIRoot/TipManagerUI/ErrorTip/Content/Buttons/" + button); }
};

}  // namespace

TEST_F(TipUIManagerCtrlTest, EachDialogShowsItsButtons) {
    struct Case {
        const char* what;
        std::function<void(TipUIManagerCtrl&)> open;
        bool no;
        bool close;
    };
    const Case cases[] = {
        {"error", [](TipUIManagerCtrl& t) { t.ShowErrorTip("Upload HeadPic Error!"); }, false, false},
        {"ask", [](TipUIManagerCtrl& t) { t.ShowAskWindow("Notice", "Sure?"); }, true, false},
        {"cancel ask", [](TipUIManagerCtrl& t) { t.ShowCancelAskWindow("Notice", "Sure?"); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(Tips());
        Step(1);
        EXPECT_TRUE(Shown("ErrorTip"));
        EXPECT_TRUE(Shown("ErrorTip/Content/Buttons/Yes"));
        EXPECT_EQ(Shown("ErrorTip/Content/Buttons/No"), c.no);
        EXPECT_EQ(Shown("ErrorTip/Content/CloseDisConnect"), c.close);
        ASSERT_TRUE(Press("Yes"));
        Advance(0.6);
        EXPECT_FALSE(Shown("ErrorTip"));
    }
}

TEST_F(TipUIManagerCtrlTest, ASecondDialogIsRefusedWhileOneIsOpenOrClosing) {
    std::vector<std::string> log;
    Tips().ShowAskWindow("Question", "Keep playing?", [&] { log.push_back("yes"); }, [&] { log.push_back("no"); });
    Step(1);
    Tips().ShowErrorTip("Something failed", [&] { log.push_back("error"); });
    EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), "Keep playing?");
    ASSERT_TRUE(Press("No"));
    ASSERT_TRUE(Press("No"));  // a second press while closing changes nothing
    Tips().ShowErrorTip("Still closing");
    EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), "Keep playing?");
    EXPECT_TRUE(log.empty());  // the callback waits for the close
    Advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"no"});
    Tips().ShowErrorTip("Now it shows", [&] { log.push_back("error"); });
    EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), "Now it shows");
    EXPECT_EQ(TextOf("ErrorTip/Content/Title"), "Error");
}

TEST_F(TipUIManagerCtrlTest, SpinnersTimeOutUnlessHidden) {
    int waitTimeouts = 0;
    Tips().ShowWait(true, "Connecting...", [&] { ++waitTimeouts; }, 15);
    EXPECT_EQ(TextOf("WaitTip/Text"), "Connecting...");
    Advance(10);
    Tips().ShowWait(false);
    Advance(10);
    EXPECT_EQ(waitTimeouts, 0);
    EXPECT_FALSE(Shown("WaitTip"));

    std::vector<double> timeouts;
    double start = engine::Time::time;
    auto record = [&] { timeouts.push_back(engine::Time::time - start); };
    Tips().ShowLoading(true, record);
    Advance(3);
    Tips().ShowLoading(true, record);  // no hide in between: both time-outs stand
    Advance(10.5);
    ASSERT_EQ(timeouts.size(), 2u);
    EXPECT_NEAR(timeouts[0], 10, 0.1);
    EXPECT_NEAR(timeouts[1], 13, 0.1);
    EXPECT_FALSE(Shown("Loading"));
}

TEST_F(TipUIManagerCtrlTest, FlyingIconsAreCappedAtSevenAndCallBackAfterTheLast) {
    double start = engine::Time::time;
    double calledAt = -1;
    int most = 0;
    Tips().FlyAddObj(TipUIManagerCtrl::FlyObjType::Coin, {0, 0, 0}, {500, 300, 0}, 20,
                     [&] { calledAt = engine::Time::time - start; });
    while (engine::Time::time - start < 3) {
        Step(1);
        most = std::max(most, Find("TempObj")->childCount());
    }
    EXPECT_EQ(most, 7);
    EXPECT_NEAR(calledAt, 7 * 0.15 + 1, 0.07);
    EXPECT_EQ(Find("TempObj")->childCount(), 0);  // each copy is gone when it arrives

    start = engine::Time::time;
    calledAt = -1;
    Tips().FlyAddObj(TipUIManagerCtrl::FlyObjType::Diamon, {0, 0, 0}, {1, 1, 0}, 0, [&] { calledAt = engine::Time::time - start; });
    Advance(1.2);
    EXPECT_NEAR(calledAt, 1, 0.07);

    calledAt = -1;
    Tips().FlyAddObj(nullptr, {0, 0, 0}, {1, 1, 0}, 3, [&] { calledAt = 0; });  // no template: nothing, no call
    Advance(2);
    EXPECT_EQ(calledAt, -1);
}

TEST_F(TipUIManagerCtrlTest, TheCloudCallsBackAfterItsClip) {
    bool called = false;
    Tips().ShowCloudEffect(false, false, [&] { called = true; });
    Advance(0.9);
    EXPECT_FALSE(called);
    Advance(0.2);
    EXPECT_TRUE(called);
    EXPECT_TRUE(Shown("CloudEffect"));  // kept, to cover the screen change
    called = false;
    Tips().ShowCloudEffect(true, true, [&] { called = true; });
    Advance(1.1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(Shown("CloudEffect"));
}

TEST_F(TipUIManagerCtrlTest, ARisingLabelWithoutASpriteShowsTextAndLeaves) {
    int before = Tips().gameObject().childCount();
    Tips().ShowFlyIconText({640, 360, 0}, "", "Copy succeed!");
    ASSERT_EQ(Tips().gameObject().childCount(), before + 1);
    engine::GameObject* label = Tips().gameObject().GetChild(before);
    EXPECT_FALSE(label->transform().Find("Icon")->gameObject().activeSelf());
    EXPECT_EQ(label->transform().Find("Value")->gameObject().GetComponent<engine::Text>()->text, "Copy succeed!");
    float startY = label->transform().localPosition.y;
    Advance(1.4);
    EXPECT_NEAR(label->transform().localPosition.y, startY + 50, 3);
    Advance(0.2);
    EXPECT_EQ(Tips().gameObject().childCount(), before);
}

TEST_F(TipUIManagerCtrlTest, DrawsAReadableDialog) {
    Tips().ShowAskWindow("Notice", "You have 3 unclaimed rewards.\nCollect them now?");
    Advance(0.5);
    EXPECT_TRUE(Screenshot(ScreenshotPath("tip-dialog")));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}
