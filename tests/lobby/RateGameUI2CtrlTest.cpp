/*
 * Tests the rating pop-up that pays for a visit to the store. Yes stores state 1, opens the store
 * address and leaves the pop-up open; the application's return to focus then brings the reward
 * pop-up and the close. No stores state 2 and closes without a reward. Focus changes stand in for
 * the trip to the store.
 */
#include "lobby/RateGameUI2Ctrl.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/ui/UIType.h"
#include "lobby/LobbyComponents.h"
#include "meta/PopupFixture.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

class RateGameUI2CtrlTest : public PopupFixture {
protected:
    RateGameUI2CtrlTest() { RegisterLobbyComponents(); }
    void Open() {
        UIManager::instance()->OpenUI(UIType::GameRateUI2);
        Advance(0.6);
    }
    // The player leaves for the store and comes back.
    static void AwayAndBack() {
        engine::Application::SetFocus(false);
        engine::Application::SetFocus(true);
    }
};

}  // namespace

TEST_F(RateGameUI2CtrlTest, YesOpensTheStoreAndTheReturnPaysOnceThroughTheRewardPopUp) {
    Open();
    Shot("RateGameUI2");
    AwayAndBack();  // before any answer: nothing
    EXPECT_FALSE(IsOpen(UIType::ShowRewardCoinUI));
    ASSERT_TRUE(TapPart("RateGameUI2/Content/Yes"));
    EXPECT_EQ(PlayerGlobalData::gameRateState(), 1);
    EXPECT_EQ(engine::Application::LastOpenedURL(), PlayerGlobalData::appMarketUrl);
    EXPECT_TRUE(IsOpen(UIType::GameRateUI2)) << "it waits for the return";
    AwayAndBack();
    EXPECT_TRUE(IsOpen(UIType::ShowRewardCoinUI));
    AwayAndBack();  // a second return during the close pays nothing more
    Advance(0.6);
    EXPECT_FALSE(IsOpen(UIType::GameRateUI2));
    // Gives the reward pop-up time to pay. The total must be one reward above 3000; a second one
    // would make it 5000.
    Advance(4);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000 + 1000);
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(RateGameUI2CtrlTest, NoDeclinesAndClosesOnce) {
    Open();
    ASSERT_TRUE(TapPart("RateGameUI2/Content/No"));
    // The tap's result is left unchecked, because what counts is its effect: the state stays 2 and
    // no address is opened.
    TapPart("RateGameUI2/Content/Yes");  // a press during the close
    EXPECT_EQ(PlayerGlobalData::gameRateState(), 2);
    EXPECT_EQ(engine::Application::LastOpenedURL(), "");
    Advance(0.6);
    EXPECT_FALSE(IsOpen(UIType::GameRateUI2));
    // The same trip that pays after a Yes must bring no reward after a No.
    AwayAndBack();
    EXPECT_FALSE(IsOpen(UIType::ShowRewardCoinUI));
}
