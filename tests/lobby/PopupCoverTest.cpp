// A pop-up over a button takes every pointer event over its area until it is gone, its closing animation
// included: a player who taps its button again, double-taps it or taps while it shrinks never reaches the
// button of the screen beneath. Played by pointer events at screen positions, at three frame timings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr const char* Root = "Canvas/UIRoot/";
constexpr const char* RoomItems =
    "DaTing/Content/GameSelect/GameLevels/Viewport/GameLevelContent/LevelItemLists/";

using Timing = engine::ClickTiming;
const char* TimingName(Timing t) {
    switch (t) {
        case Timing::TwoFrames: return "down and up in two frames";
        case Timing::OneFrame: return "down and up in one frame";
        default: return "100 ms frames";
    }
}

struct Case {
    const char* name;
    const GameAsset* host;
    const GameAsset* popup;
    std::string button;   // the pop-up's button that closes it, below Canvas/UIRoot
    std::string beneath;  // the host's button under it
    bool closesItself;    // the pop-up starts its close on its own; the player taps while it shrinks
};

bool IsInside(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

class PopupCoverTest : public lobbytest::LobbyFixture {
protected:
    PopupCoverTest() {
        // No tutorial overlay over the screens; step 4 recorded, so a room's first visit shows how to play.
        for (int step = 1; step <= 8; ++step) TouristGuideManager::SetTouristGuideState(step, 1);
        PlayerGD::w().DiamonCount = 1000;
        PlayerGlobalData::gameNowPlayLevel = 1;
    }

    void Click(Timing timing, engine::Vector2 point) { ClickAt(timing, point); }
    // Two clicks within one frame (a double tap on a loaded machine); the second one is the next frame's.
    void DoubleClick(Timing timing, engine::Vector2 point) {
        PressAt(point);
        ReleaseAt(point);
        PressAt(point);
        ReleaseAt(point);
        SlowFrame(timing == Timing::SlowFrames ? 0.1 : step);
        Step(1);
    }
    // The button a tap at point reaches when the pop-up is not counted: the host's, under the pop-up.
    static engine::Button* ButtonBeneath(engine::Vector2 point, const engine::GameObject& popup) {
        for (const engine::RaycastResult& hit : engine::UiSystem::RaycastAll(point)) {
            if (IsInside(hit.gameObject, &popup)) continue;
            return hit.gameObject->GetComponentInParent<engine::Button>();
        }
        return nullptr;
    }
    // Only the host shows (and the pop-up it opens itself): the lobby's own queue of pop-ups is closed.
    void OpenHostAlone(const GameAsset& host, const GameAsset& popup) {
        UIManager::instance()->OpenUI(host);
        Advance(2.5);
        for (const GameAsset* window : UIType::All())
            if (window && !(*window == host) && !(*window == popup) && !(*window == UIType::GlobalTipUI) &&
                UIManager::instance()->FindWindow(*window))
                UIManager::instance()->Close(*window);
        Step(2);
    }
};

}  // namespace

TEST_F(PopupCoverTest, ATapOnAClosingPopupNeverReachesTheButtonBeneath) {
    const std::vector<Case> cases = {
        {"rule pop-up over Play, closed by Got it!", &UIType::BingoTimeYaZhu, &UIType::BingoRuluerUI,
         "BingoRuler/content/StartGame", "BingoYaZhuUI/BuyButton/PlayBinoNow", false},
        {"rule pop-up over Play, closing itself after 6 s", &UIType::BingoTimeYaZhu, &UIType::BingoRuluerUI,
         "BingoRuler/content/StartGame", "BingoYaZhuUI/BuyButton/PlayBinoNow", true},
        {"pack deal over a room", &UIType::Dating2UI, &UIType::DiscountUI, "DiscountUI/Content/Discount1/Close1",
         std::string(RoomItems) + "LevelItem3", false},
        {"quit pop-up over a room", &UIType::Dating2UI, &UIType::QuitUI, "QuitUI/Content/No",
         std::string(RoomItems) + "LevelItem2", false},
        {"rate pop-up over a room", &UIType::Dating2UI, &UIType::GameRateUI, "RateGameUI/Content/Later",
         std::string(RoomItems) + "LevelItem3", false},
        {"second rate pop-up over a room", &UIType::Dating2UI, &UIType::GameRateUI2, "RateGameUI2/Content/No",
         std::string(RoomItems) + "LevelItem2", false},
    };
    for (const Case& c : cases) {
        for (Timing timing : engine::AllClickTimings) {
            SCOPED_TRACE(std::string(c.name) + ", " + TimingName(timing));
            PlayerDataMannager::playerIntoLevelTimes(0);
            OpenHostAlone(*c.host, *c.popup);  // the bet screen opens the rule pop-up on a room's first visit
            if (!c.closesItself) UIManager::instance()->OpenUI(*c.popup);
            Advance(1.0);  // it has grown in
            engine::GameObject* popup = UIManager::instance()->FindWindow(*c.popup);
            ASSERT_NE(popup, nullptr);
            const auto at = ScreenCenter(Root + c.button);
            ASSERT_TRUE(at.has_value());
            engine::Button* beneath = ButtonBeneath(*at, *popup);
            ASSERT_NE(beneath, nullptr) << "the pop-up's button lies over a button";
            ASSERT_EQ(beneath->gameObject().Path(), Root + c.beneath);
            int reached = 0;
            beneath->onClick.AddListener([&reached] { ++reached; });

            if (c.closesItself) {
                // 6 s after its start it begins to shrink away.
                engine::Transform& content = *popup->transform().Find("content");
                for (int i = 0; i < 300 && content.localScale.x > 0.95f; ++i) Step(1);
                ASSERT_LT(content.localScale.x, 0.95f);
            } else {
                Click(timing, *at);
            }
            // The player goes on tapping where the button was, single and double taps, until the pop-up has gone.
            for (int i = 0; i < 40 && UIManager::instance()->FindWindow(*c.popup); ++i) {
                if (i % 2 == 0)
                    Click(timing, *at);
                else
                    DoubleClick(timing, *at);
            }
            EXPECT_EQ(UIManager::instance()->FindWindow(*c.popup), nullptr) << "the pop-up has closed";
            EXPECT_EQ(reached, 0) << "no tap went through the pop-up";

            // With the pop-up gone, the same tap reaches the button beneath.
            Step(2);
            Click(timing, *at);
            EXPECT_EQ(reached, 1);
            UIManager::instance()->CloseAll();
            Step(3);
        }
    }
}
