/*
 * Sets a round's results in the static player data, opens the winnings window on them and checks
 * both the text it shows and its way out. The values must be set before the window opens, since
 * the text is read without a frame in between.
 */
#include "rooms/RoundWinningsUICtrl.h"

#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

namespace {

class RoundWinningsTest : public RoomsUiFixture {};

}  // namespace

TEST_F(RoundWinningsTest, NamesTheRoundsWinningsAndLeadsBackToTheLobby) {
    PlayerDataMannager::getAllBingoCount = 6;
    // The window has no gem total to read here: 6 bingos at 5 each make the 30 expected below.
    PlayerDataMannager::PerBitCardCount = 5;
    PlayerGlobalData::getCoinForNowBureau = 1250;
    PlayerGlobalData::getXpForNowBureau = 40;
    UIManager::instance()->OpenUI(RoundWinningsUICtrl::asset);
    engine::GameObject* window = UIManager::instance()->FindWindow(RoundWinningsUICtrl::asset);
    ASSERT_NE(window, nullptr);
    const std::string shown =
        window->transform().Find("Content/Winnings")->gameObject().GetComponent<engine::Text>()->text;
    EXPECT_EQ(shown, "Bingos: 6\nGems: 30\nCoins: 1,250\nXP: 40");
    Step(1);
    EXPECT_TRUE(Shoot("rooms-round-winnings"));

    // One tap does two things: it closes this window and opens the lobby.
    ASSERT_TRUE(Tap("Canvas/UIRoot/RoundWinnings/Content/Continue"));
    EXPECT_EQ(UIManager::instance()->FindWindow(RoundWinningsUICtrl::asset), nullptr);
    EXPECT_NE(UIManager::instance()->FindWindow(UIType::Dating2UI), nullptr);
}
