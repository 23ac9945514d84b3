/*
 * Opens the pop-up for a room, taps its buttons and checks what the caller's callback receives: 1
 * for Continue, 2 for Lobby. The waits carry the meaning of the first test, since the list of
 * answers is read once while the close is running and again after it has ended.
 */
#include "meta/NewThemeOpenUICtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "framework/ui/UIType.h"
#include "meta/PopupFixture.h"

namespace {

class NewThemeOpenUICtrlTest : public PopupFixture {};

}  // namespace

TEST_F(NewThemeOpenUICtrlTest, EachButtonAnswersOnceAfterTheCloseAndTheFirstPressWins) {
    struct Case {
        const char* first;
        const char* second;
        int answer;
    };
    for (const Case& c : {Case{"Continue", "Lobby", 1}, Case{"Lobby", "Continue", 2}}) {
        SCOPED_TRACE(c.first);
        std::vector<int> answers;
        NewThemeOpenUICtrl::Show(3, [&](int answer) { answers.push_back(answer); });
        Advance(0.4);
        if (c.answer == 1) {
            Shot("NewThemeOpenUI");
        }
        const std::string content = std::string(Root) + "NewThemeOpenUI/Content";
        ASSERT_TRUE(TapPart(std::string("NewThemeOpenUI/Content/") + c.first));
        Advance(0.2);
        // Both buttons again while the close runs: the close goes on and the first answer stands.
        const float closing = Part("NewThemeOpenUI/Content")->transform().localScale.x;
        ASSERT_TRUE(QuickTap(content + "/" + c.first));
        ASSERT_TRUE(QuickTap(content + "/" + c.second));
        // The close shrinks Content, so a close begun anew would lift the scale above the value
        // read before the two extra taps.
        EXPECT_LE(Part("NewThemeOpenUI/Content")->transform().localScale.x, closing) << "not started again";
        EXPECT_TRUE(answers.empty()) << "the answer comes after the close";
        Advance(0.5);
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        EXPECT_FALSE(IsOpen(UIType::NewThemeOpenUI));
    }
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(NewThemeOpenUICtrlTest, ShowsTheBackgroundOfTheRoomItAnnounces) {
    // The empty callback is enough because no button is pressed here.
    NewThemeOpenUICtrl::Show(5, {});
    Step(2);
    auto* image = Part("NewThemeOpenUI/Content/LevelImage")->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, PlayerGlobalData::LoadBackgroundSprite(5));
}
