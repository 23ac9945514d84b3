// The video-bingo round as a player plays it: pointer events at the screen positions of what is shown, down one
// frame and up the next, both halves in one frame, and on a loaded machine whose frames take 100 ms.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "VdioRoundFixture.h"
#include "engine/input/Input.h"
#include "player/PlayerDataMannager.h"
#include "round/BingYaZhuaCtrl.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "framework/ui/UIType.h"

namespace {

constexpr const char* Game = "Canvas/UIRoot/VdioBingoGame/";

using Timing = engine::ClickTiming;

class RoundByPointerTest : public VdioRoundFixture, public ::testing::WithParamInterface<Timing> {
protected:
    RoundByPointerTest() { PlayerDataMannager::vdioBingoIsAutoSelectNumber(0); }

    void Click(engine::Vector2 point) { ClickAt(GetParam(), point); }
    // A vertical swipe: a frame for the press, one for the move and one for the release.
    void Swipe(engine::Vector2 from, engine::Vector2 to) { SwipeAt(GetParam(), from, to); }
    engine::Vector2 At(const std::string& path) {
        auto point = ScreenCenter(Game + path);
        EXPECT_TRUE(point.has_value()) << path;
        return point.value_or(engine::Vector2{});
    }
    void UntilPageTurned() {
        for (int i = 0; i < 60 && !Screen()->IsAllowChangePage; ++i) Step(1);
    }
    void UntilPlaying() {
        for (int i = 0; i < 400 && PlayerDataMannager::gameState() != GameState::PlayIng; ++i) Step(1);
    }
    static bool AutoDaubOn() { return PlayerDataMannager::vdioBingoIsAutoSelectNumber() == 1; }
};

}  // namespace

TEST_P(RoundByPointerTest, TheAutoDaubSwitchTakesEveryClickDuringTheCountdownAndInPlay) {
    ASSERT_NE(OpenRound(2), nullptr);
    Advance(1.1 + 1.5 + 1.0);  // the 3-2-1 countdown shows
    ASSERT_NE(PlayerDataMannager::gameState(), GameState::PlayIng) << "still counting down";
    const engine::Vector2 toggle = At("ToolsUI/AutoSelect");
    Click(toggle);
    EXPECT_TRUE(AutoDaubOn()) << "a click during the countdown";
    Click(toggle);
    EXPECT_FALSE(AutoDaubOn()) << "and the next one";
    UntilPlaying();
    ASSERT_EQ(PlayerDataMannager::gameState(), GameState::PlayIng);
    Click(toggle);
    EXPECT_TRUE(AutoDaubOn()) << "a click in play";

    // Two clicks within one frame switch it twice.
    PressAt(toggle);
    ReleaseAt(toggle);
    PressAt(toggle);
    ReleaseAt(toggle);
    SlowFrame(GetParam() == Timing::SlowFrames ? 0.1 : step);
    Step(1);
    EXPECT_TRUE(AutoDaubOn()) << "off and on again";
}

TEST_P(RoundByPointerTest, FourCardsArePagedByTheButtonsAndTheSwipeAndACellOfCardThreeIsDaubed) {
    PlayerDataMannager::systemyCallNumberSpeedLevel(5);
    ASSERT_NE(OpenRound(4), nullptr);
    UntilPlaying();
    VdioBingoGameUICtrl& screen = *Screen();
    ASSERT_TRUE(ScreenCenter(std::string(Game) + "ToolsUI/ChangeCard/TwoPage").has_value());

    Click(At("ToolsUI/ChangeCard/TwoPage/Page2"));
    EXPECT_EQ(screen.PanelCurrentPage, 2) << "the page button";
    UntilPageTurned();
    const engine::Vector2 middle = At("GameContent");
    Swipe(middle, middle + engine::Vector2{0, 200});
    EXPECT_EQ(screen.PanelCurrentPage, 1) << "a swipe up from page 2 wraps to page 1";
    UntilPageTurned();
    Swipe(middle, middle - engine::Vector2{0, 200});
    EXPECT_EQ(screen.PanelCurrentPage, 2) << "a swipe down goes back to page 2";
    UntilPageTurned();
    ASSERT_TRUE(screen.IsNowPage(2) && screen.IsNowPage(3));

    // A called number of card 3, clicked where the player sees it.
    BingoGirdNode* cell = nullptr;
    for (int frame = 0; frame < 3000 && !cell; ++frame)
        if (!(cell = FindCell(2, true))) Step(1);
    ASSERT_NE(cell, nullptr) << "a ball on card 3 was called";
    auto at = engine::UiSystem::ScreenCenterOf(cell->nodeObj->gameObject());
    ASSERT_TRUE(at.has_value());
    Click(*at);
    EXPECT_EQ(cell->itemState, ItemState::Selected) << "one click daubs it";
    if (GetParam() == Timing::SlowFrames) {
        Step(2);
        EXPECT_TRUE(Shoot("round-four-cards-card-3-daubed"));
    }
}

INSTANTIATE_TEST_SUITE_P(Timings, RoundByPointerTest,
                         ::testing::ValuesIn(engine::AllClickTimings),
                         [](const auto& info) { return std::string(engine::ClickTimingName(info.param)); });

// ---- The bet screen's first click ----

namespace {

class BetScreenByPointerTest : public RoomsUiFixture {
protected:
    BetScreenByPointerTest() {
        for (int step = 1; step <= 8; ++step) TouristGuideManager::SetTouristGuideState(step, 1);
        PlayerGD::w().DiamonCount = 100;
        PlayerGlobalData::gameNowPlayLevel = 1;
    }
    // Opens the room's bet screen on its first visit, which shows how to play 1 s after the start.
    void OpenBetScreen() {
        PlayerDataMannager::playerIntoLevelTimes(0);
        UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu);
    }
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = UIManager::instance()->FindWindow(asset);
        return window && window->activeInHierarchy();
    }
    engine::Vector2 Play() {
        auto at = ScreenCenter("Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow");
        EXPECT_TRUE(at.has_value());
        return at.value_or(engine::Vector2{});
    }
};

}  // namespace

TEST_F(BetScreenByPointerTest, AFirstClickOnPlayOrHomeAsHowToPlayIsDueLeavesTheScreenWithoutIt) {
    // The frame in which the automatic how-to-play opens.
    OpenBetScreen();
    int due = 0;
    while (due < 100 && !IsShown(UIType::BingoRuluerUI)) {
        Step(1);
        ++due;
    }
    ASSERT_LT(due, 100);
    UIManager::instance()->CloseAll();
    Step(2);

    struct Case {
        const char* name;
        int framesBefore;  // frames run before the click's frame
        bool slow;         // the click's frame takes 100 ms
    };
    for (Case c : {Case{"a quick click in the frame it opens", due - 1, false},
                   Case{"a click on a 100 ms frame in which it opens", due - 1, true},
                   Case{"a click on 100 ms frames just before", due - 4, true}}) {
        SCOPED_TRACE(c.name);
        PlayerGD::w().DiamonCount = 100;
        OpenBetScreen();
        Step(c.framesBefore);
        const engine::Vector2 play = Play();
        PressAt(play);
        ReleaseAt(play);
        if (c.slow)
            SlowFrame(0.1);
        else
            Step(1);
        Advance(1.5);
        EXPECT_EQ(PlayerGD::r().DiamonCount, 100 - PlayerDataMannager::TatalBetNumber) << "Play took the stake";
        EXPECT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
        EXPECT_FALSE(IsShown(UIType::BingoRuluerUI)) << "no how-to-play over the round";
        UIManager::instance()->CloseAll();
        Step(2);
    }

    // Pressed before it opens, released over it: the click is Play's, and the round shows above the pop-up
    // until it closes itself.
    PlayerGD::w().DiamonCount = 100;
    OpenBetScreen();
    Step(due - 1);
    const engine::Vector2 play = Play();
    PressAt(play);
    Step(1);
    ASSERT_TRUE(IsShown(UIType::BingoRuluerUI));
    ReleaseAt(play);
    Step(1);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 100 - PlayerDataMannager::TatalBetNumber) << "Play took the stake";
    engine::GameObject* round = UIManager::instance()->FindWindow(GameTypeMannager::VdioBingoMainGameAsset());
    engine::GameObject* rules = UIManager::instance()->FindWindow(UIType::BingoRuluerUI);
    ASSERT_TRUE(round && rules);
    EXPECT_GT(round->transform().GetSiblingIndex(), rules->transform().GetSiblingIndex());
    Advance(7);
    EXPECT_FALSE(IsShown(UIType::BingoRuluerUI));
    UIManager::instance()->CloseAll();
    Step(2);

    // Home just before: the lobby comes, without how to play over it.
    OpenBetScreen();
    Step(due - 2);
    BingYaZhuaCtrl::instance->BackDating();
    Advance(3);
    EXPECT_FALSE(IsShown(UIType::BingoRuluerUI)) << "no how-to-play over the lobby";
}
