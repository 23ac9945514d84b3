/*
 * Opens the quit pop-up and checks its ways out: No closes it and leaves the app running, while
 * Yes writes the preferences and asks the app to quit. The promotion only opens a link, and the
 * pop-up stays up.
 */
#include "meta/QuitUICtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "framework/ui/UIType.h"
#include "meta/PopupFixture.h"
#include "player/PlayerGlobalData.h"

namespace {

class QuitUICtrlTest : public PopupFixture {};

}  // namespace

TEST_F(QuitUICtrlTest, NoClosesThePopUpAndTheAppGoesOn) {
    QuitUICtrl::OpenUI();
    Advance(0.4);
    Shot("QuitUI");
    ASSERT_TRUE(TapPart("QuitUI/Content/No"));
    TapPart("QuitUI/Content/No");  // a second press during the close
    // Still open because the close is running; it is gone after a further 0.35 s.
    EXPECT_TRUE(IsOpen(UIType::QuitUI));
    Advance(0.35);
    EXPECT_FALSE(IsOpen(UIType::QuitUI));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(QuitUICtrlTest, YesSavesThePreferencesAndQuitsAndThePromotionOpensTheRecommendedApp) {
    QuitUICtrl::OpenUI();
    Advance(0.4);
    ASSERT_TRUE(TapPart("QuitUI/Content/BackGround/ForMark"));
    EXPECT_EQ(engine::Application::LastOpenedURL(), PlayerGlobalData::appQuitReconmentAppUrl);
    EXPECT_TRUE(IsOpen(UIType::QuitUI));
    engine::Prefs::SetInt("QuitUICtrlTest", 7);
    // The count is taken right before the tap, so the increase checked below belongs to Yes.
    const int savesBefore = playertest::flushes;
    ASSERT_TRUE(TapPart("QuitUI/Content/Yes"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_GT(playertest::flushes, savesBefore);
}
