/*
 * Tests the star rating pop-up by tapping stars and its three buttons. The number of stars decides
 * whether Submit opens the store, while state 1 is stored either way; No stores 2 and Later 3. The
 * state is global, so each round sets it back to 0 before opening.
 */
#include "lobby/RateGameUICtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIType.h"
#include "lobby/LobbyComponents.h"
#include "meta/PopupFixture.h"
#include "player/PlayerGlobalData.h"

namespace {

class RateGameUICtrlTest : public PopupFixture {
protected:
    RateGameUICtrlTest() { RegisterLobbyComponents(); }
    void Open() {
        UIManager::instance()->OpenUI(UIType::GameRateUI);
        Advance(0.6);
    }
    // A star counts as lit when its image has an alpha above 0; each such comparison adds 1 to the
    // sum.
    static int StarsLit() {
        int lit = 0;
        for (int i = 1; i <= 5; ++i)
            lit += Part("RateGameUI/Content/StartList/Star" + std::to_string(i))
                       ->GetComponent<engine::Image>()
                       ->color.a > 0;
        return lit;
    }
};

}  // namespace

TEST_F(RateGameUICtrlTest, SubmitOpensTheStoreOnlyFromFourStarsAndAlwaysStoresRated) {
    // 3 and 4 lie on either side of the limit, and 0 submits without touching a star. The values
    // rise so that the rounds expecting no address run before the first one that opens the store.
    for (int stars : {0, 3, 4, 5}) {
        SCOPED_TRACE(stars);
        PlayerGlobalData::gameRateState(0);
        Open();
        EXPECT_EQ(StarsLit(), 0);
        if (stars > 0) {
            ASSERT_TRUE(TapPart("RateGameUI/Content/StartList/Star" + std::to_string(stars)));
        }
        // One tap lights the star and all those before it: star 3 gives 3 lit stars.
        EXPECT_EQ(StarsLit(), stars);
        if (stars == 4) {
            Shot("RateGameUI");
        }
        ASSERT_TRUE(TapPart("RateGameUI/Content/Submit"));
        EXPECT_EQ(engine::Application::LastOpenedURL(), stars >= 4 ? PlayerGlobalData::appMarketUrl : "");
        EXPECT_EQ(PlayerGlobalData::gameRateState(), 1);
        Advance(0.6);
        EXPECT_FALSE(IsOpen(UIType::GameRateUI));
    }
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(RateGameUICtrlTest, NoAndLaterStoreTheirStatesAndCloseOnce) {
    for (auto [button, state] : {std::pair{"No", 2}, std::pair{"Later", 3}}) {
        SCOPED_TRACE(button);
        PlayerGlobalData::gameRateState(0);
        Open();
        ASSERT_TRUE(TapPart(std::string("RateGameUI/Content/") + button));
        // Submit would store 1, so a press that got through would overwrite the 2 or 3 just
        // stored.
        TapPart("RateGameUI/Content/Submit");  // a press during the close changes nothing
        EXPECT_EQ(PlayerGlobalData::gameRateState(), state);
        Advance(0.6);
        EXPECT_FALSE(IsOpen(UIType::GameRateUI));
    }
}
