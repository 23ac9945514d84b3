/*
 * Drives the terms pop-up by taps and checks what it leaves behind: the answers given to the
 * callback, the stored acceptance and the page last opened. Show either answers at once from a
 * stored acceptance or opens the pop-up, whose Accept button stores first and answers when the
 * close has ended.
 */
#include "lobby/WelcomeUICtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "framework/AppConst.h"
#include "lobby/LobbyComponents.h"
#include "meta/PopupFixture.h"

namespace {

class WelcomeUICtrlTest : public PopupFixture {
protected:
    WelcomeUICtrlTest() { RegisterLobbyComponents(); }

    void ShowWelcome() {
        WelcomeUICtrl::Show(&uiRoot->transform(), [this](bool accepted) { answers.push_back(accepted); });
        Advance(0.4);  // opened
    }
    // A list rather than a flag, so that no answer, one answer and a repeated one can be told
    // apart.
    std::vector<bool> answers;
};

}  // namespace

TEST_F(WelcomeUICtrlTest, AcceptedBeforeCallsBackAtOnceWithoutAPopUp) {
    engine::Prefs::SetInt(WelcomeUICtrl::isAcceptPrivateKey, 1);
    // No frame runs between this call and the check, so the callback has to come from inside Show.
    WelcomeUICtrl::Show(&uiRoot->transform(), [this](bool accepted) { answers.push_back(accepted); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Part("WelcomeUI"), nullptr);
}

TEST_F(WelcomeUICtrlTest, AcceptStoresTheAcceptanceAndAnswersOnceAfterTheClose) {
    ShowWelcome();
    Shot("WelcomeUI");
    ASSERT_TRUE(Shown("WelcomeUI/Content"));
    ASSERT_TRUE(TapPart("WelcomeUI/Content/Accept"));
    Advance(0.15);
    // Pressed again while the close runs: the close goes on, not from its start, and answers once.
    const float closing = Part("WelcomeUI/Content")->transform().localScale.x;
    ASSERT_TRUE(QuickTap(std::string(Root) + "WelcomeUI/Content/Accept"));
    // The content shrinks as it closes; a close begun anew would jump back to a larger scale than
    // the one noted before the second tap.
    EXPECT_LE(Part("WelcomeUI/Content")->transform().localScale.x, closing) << "not started again";
    EXPECT_TRUE(WelcomeUICtrl::isAcceptPrivate());
    EXPECT_TRUE(answers.empty());
    Advance(0.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Part("WelcomeUI"), nullptr);
    Restart();  // a kill right after: the acceptance was saved
    EXPECT_TRUE(WelcomeUICtrl::isAcceptPrivate());
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(WelcomeUICtrlTest, TermsAndPrivacyOpenTheChannelsPagesAndCloseQuitsWithoutAccepting) {
    AppConst::Channel = GameChannel::Google;
    ShowWelcome();
    ASSERT_TRUE(TapPart("WelcomeUI/Content/Terms"));
    // Only the last address is kept, so each page is checked before the next tap.
    EXPECT_EQ(engine::Application::LastOpenedURL(), AppConst::GoogleTermUrl);
    ASSERT_TRUE(TapPart("WelcomeUI/Content/privacy"));
    EXPECT_EQ(engine::Application::LastOpenedURL(), AppConst::GooglePolicyUrl);
    EXPECT_TRUE(Shown("WelcomeUI/Content")) << "the pop-up stays";
    ASSERT_TRUE(TapPart("WelcomeUI/Content/Close"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Closing quits without calling back at all, not even with false.
    EXPECT_TRUE(answers.empty());
    Restart();
    EXPECT_FALSE(WelcomeUICtrl::isAcceptPrivate()) << "shown again on the next start";
}

TEST_F(WelcomeUICtrlTest, AChannelWithoutPagesOpensNothing) {
    AppConst::Channel = GameChannel::Amazon;
    ShowWelcome();
    ASSERT_TRUE(TapPart("WelcomeUI/Content/Terms"));
    ASSERT_TRUE(TapPart("WelcomeUI/Content/privacy"));
    EXPECT_EQ(engine::Application::LastOpenedURL(), "");
    EXPECT_EQ(console.Count(engine::LogType::Warning, "OpenURL"), 0);
}
