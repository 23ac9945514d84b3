/*
 * Opens message boxes and the ad-break hint and checks which buttons are shown, what a press
 * answers and what is left afterwards. Objects are found by their path below Canvas/UIRoot, so the
 * tests rely on the window and button names. Time is advanced past the opening and closing
 * animations before their results are read.
 */
#include "framework/ui/MessageBoxCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/GapHintUI.h"
#include "framework/ui/UIManager.h"
#include "UiKitFixture.h"

namespace {

class MessageBoxAndHintTest : public UiKitFixture {
protected:
    // An object that cannot be found counts as not shown, and one beneath an inactive parent does
    // too.
    bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
};

}  // namespace

TEST_F(MessageBoxAndHintTest, AQuestionBoxAnswersOnceAndClosesItself) {
    std::vector<bool> answers;
    MessageBoxCtrl::OpenQueryBox(MessageBoxType::SlotQuit, "Leave?", "Really leave?", [&](bool yes) { answers.push_back(yes); });
    Advance(0.4);  // scaled in
    const std::string box = "Canvas/UIRoot/MessageBoxSlotQuit/Content/";
    EXPECT_TRUE(Shown(box + "Yes"));
    EXPECT_TRUE(Shown(box + "No"));
    EXPECT_FALSE(Shown(box + "Ok"));
    EXPECT_EQ(engine::GameObject::Find(box + "Tile")->GetComponent<engine::Text>()->text, "Leave?");
    ASSERT_TRUE(Tap(box + "No"));
    // The result of this tap is not asserted, as it does not matter whether the closing box still
    // takes the press; the answers must hold just the first one.
    Tap(box + "Yes");  // a second press during the close is not an answer
    Advance(0.4);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(UIManager::instance()->FindWindow(MessageBoxType::SlotQuit), nullptr);
}

TEST_F(MessageBoxAndHintTest, AMessageBoxShowsOnlyOk) {
    bool answer = false;
    MessageBoxCtrl::OpenMessageBox(MessageBoxType::BingoTip, "Notice", "Three in a row!", [&](bool ok) { answer = ok; });
    Advance(0.4);
    const std::string box = "Canvas/UIRoot/MessageBoxBingoTip/Content/";
    EXPECT_FALSE(Shown(box + "Yes"));
    EXPECT_TRUE(Shown(box + "Ok"));
    ASSERT_TRUE(Tap(box + "Ok"));
    // No time passes between the press and this line, so the answer arrives with the press and not
    // after the closing animation.
    EXPECT_TRUE(answer);
}

TEST_F(MessageBoxAndHintTest, TheAdBreakHintCallsBothEventsAndLeaves) {
    std::vector<std::string> log;
    GapHintUI* hint = GapHintUI::ShowRestAdsUICtrl(&uiRoot->transform(), [&] { log.push_back("show ad"); },
                                                   [&] { log.push_back("continue"); });
    ASSERT_NE(hint, nullptr);
    // The hint destroys itself, so the raw pointer must not be used later; the Ref turns false
    // once the object has gone.
    engine::Ref<engine::GameObject> object(&hint->gameObject());
    Advance(1.6);
    EXPECT_EQ(log, std::vector<std::string>{"show ad"});
    // The second event falls between 1.6 s and 2.2 s, after the one that shows the ad.
    Advance(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"show ad", "continue"}));
    Step(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}
