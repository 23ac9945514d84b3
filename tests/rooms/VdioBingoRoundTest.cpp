// Whole classic video-bingo rounds on the fake clock, driven by taps where the player sees things.

#include "rooms/VdioBingoGameUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "VdioRoundFixture.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIType.h"
#include "rooms/ClassVideoBingoPlaneCtrl.h"
#include "rooms/VdioBingoSetUICtrl.h"
#include "round/ToolsPowerUICtrl.h"

namespace {

// Fixture for full rounds: VdioRoundFixture supplies the clock steps, taps and card helpers, and
// this class adds counts over the recorded state messages. WatchState() has to run before
// GameOvers() or RepeatedGameOvers(), because both read through probe, which is null until then.
class VdioBingoRoundTest : public VdioRoundFixture {
protected:
    // The state messages delivered so far, as "previous now current".
    playertest::MessageProbe* probe = nullptr;
    void WatchState() { probe = &Probe(); }
    // Counts entries into state 3 from a different state: "1 now 3" counts, while "3 now 3" is
    // excluded by its prefix and left to RepeatedGameOvers(). Keeping the two apart lets a test
    // tell a round that ended once from one that wrote its end twice.
    int GameOvers() const {
        return static_cast<int>(
            std::count_if(probe->received.begin(), probe->received.end(), [](const auto& m) {
                return m.first == ProjectMessage::OnGameMainStateChange && m.second.ends_with("now 3") &&
                       !m.second.starts_with("3 ");
            }));
    }
    int RepeatedGameOvers() const {
        return static_cast<int>(
            std::count_if(probe->received.begin(), probe->received.end(), [](const auto& m) {
                return m.first == ProjectMessage::OnGameMainStateChange && m.second == "3 now 3";
            }));
    }
    static bool SummaryShown() {
        return UIManager::instance()->FindWindow(UIType::BingoTimeSumary);
    }
};

}  // namespace

TEST_F(VdioBingoRoundTest, TheCountdownLeadsIntoBallsShownSpokenAndMarkedOnTheBoard) {
    VdioBingoGameUICtrl* screen = OpenRound();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(Tools(), nullptr);
    ASSERT_NE(Reading(), nullptr);
    EXPECT_EQ(screen->callNumbers.size(), 29u);
    // A set drops duplicates, so an equal size proves that all 29 numbers differ. The whole list
    // exists as soon as the screen opens, before a ball is called.
    EXPECT_EQ(std::set<int>(screen->callNumbers.begin(), screen->callNumbers.end()).size(), 29u);

    Advance(3.6);  // mid-countdown
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Init);
    EXPECT_TRUE(Shoot("rooms-round-countdown"));
    // Only the remainder is advanced, so the clock stands at exactly ToFirstBall and one ball has
    // been called.
    Advance(ToFirstBall - 3.6);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::PlayIng);
    ASSERT_EQ(Caller().aleryCallNumbers.size(), 1u);
    const int first = Caller().aleryCallNumbers[0];
    EXPECT_EQ(first, screen->callNumbers[0]);

    Advance(1.2);  // the voice and the board colour come 1 s after the ball is shown
    // Ball numbers start at 1 and the board's cells at 0, hence first - 1.
    engine::Text* cell = Reading()->panelNumbers()[first - 1].Get();
    ASSERT_NE(cell, nullptr);
    // Each colour covers fifteen numbers. Ball 15 gives 14 / 15 = 0 and ball 16 gives 15 / 15 = 1;
    // without the - 1, ball 15 would take the next group's colour.
    EXPECT_EQ(cell->color, VdioBingoReadingUICtrl::panelNumberShowColor[(first - 1) / 15]);
    EXPECT_EQ(engine::GameObject::Find("Canvas/UIRoot")->GetComponentInChildren<engine::Text>() != nullptr,
              true);
}

TEST_F(VdioBingoRoundTest, ATapOnACalledNumberDaubsAndOneNotYetCalledIsWrong) {
    OpenRound();
    Advance(ToFirstBall + 1.5);
    // May be null, since the balls called so far need not be on card 0. That is why the correct
    // daub is checked only if a cell was found, while the wrong one is asserted.
    BingoGirdNode* right = FindCell(0, true);
    BingoGirdNode* wrong = FindCell(0, false);
    ASSERT_NE(wrong, nullptr);
    ASSERT_TRUE(TapCell(wrong));
    EXPECT_EQ(wrong->itemState, ItemState::UnSelected) << "a number not called yet is a wrong daub";
    // Checked before the second tap, because LastOneShot() holds just the latest sound and a
    // correct daub may replace it.
    EXPECT_EQ(SoundManager::instance()->LastOneShot().ends_with("daub_wrong"), true);
    if (right) {
        ASSERT_TRUE(TapCell(right));
        EXPECT_EQ(right->itemState, ItemState::Selected);
    }
}

// Runs the same closing checks after each way of ending a round. An ASSERT that fails inside a
// path's lambda returns from that lambda alone, so the checks in the loop still run, with the
// path's name in the trace.
TEST_F(VdioBingoRoundTest, EveryEndPathEndsTheRoundOnceEvenWhenPressedTwice) {
    struct Path {
        const char* name;
        std::function<void()> end;
    };
    // The end countdown lasts 45 s, so 46 s lets it run out with no input.
    const std::vector<Path> paths = {
        {"the end countdown runs out", [this] { Advance(46); }},
        {"the end button",
         [this] {
             Advance(3.2);
             ASSERT_TRUE(TapPart("Canvas/UIRoot/VdioBingoGame/ToolsUI/GameTime/EndButton"));
             // The clock does not move between the two taps, so the second one lands while the
             // first is still taking effect.
             ASSERT_TRUE(TapPart("Canvas/UIRoot/VdioBingoGame/ToolsUI/GameTime/EndButton"));
         }},
        {"the rocket",
         [this] {
             Advance(3.2);
             ASSERT_TRUE(TapPart("Canvas/UIRoot/VdioBingoGame/Reading/HuoJianEffect/HuoJian"));
             ASSERT_TRUE(TapPart("Canvas/UIRoot/VdioBingoGame/Reading/BuyHuoJian/content/Buy"));
             VdioBingoGameUICtrl::Instance()->UseHuoJian();  // a second rocket on cards already ending
             Advance(6);
         }},
        {"game over called twice",
         [] {
             VdioBingoGameUICtrl::Instance()->DoGameOver();
             VdioBingoGameUICtrl::Instance()->DoGameOver();
         }},
        {"the tutorial's end twice",
         [] {
             VdioBingoGameUICtrl::Instance()->EndGuide(8);
             VdioBingoGameUICtrl::Instance()->EndGuide(8);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Taken anew for each path, before the round opens: the count of one game over below holds
        // per path, not for the sum of the paths.
        WatchState();
        OpenRound();
        Advance(ToFirstBall);
        CallAllBalls();
        path.end();
        // One more game over on top of the path's own, if the screen still exists. void() gives
        // both arms of the conditional the same type.
        VdioBingoGameUICtrl::Instance() ? VdioBingoGameUICtrl::Instance()->DoGameOver() : void();
        Advance(1);
        EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
        Advance(5);
        EXPECT_EQ(GameOvers(), 1);
        EXPECT_EQ(RepeatedGameOvers(), 0) << "no second game over wrote the state again";
        EXPECT_TRUE(SummaryShown());
        EXPECT_EQ(Screen(), nullptr) << "the screen closed after the summary opened";
        // Clears the windows, the summary included, so that the next path opens its round on an
        // empty UI.
        UIManager::instance()->CloseAll();
        Step(2);
    }
}

TEST_F(VdioBingoRoundTest, EarlyEndNeedsFiveBingosOnEveryCardWithoutJackpotAndAllThirteenWithIt) {
    // Row 0, row 4, column 0 and column 4: corners and four lines, five bingos.
    const auto five = Lines({0, 4}, {0, 4});
    struct Case {
        const char* name;
        int room;
        bool fullFirstCard;  // all 13 patterns on card 0
        bool secondCardFive;
        bool ends;
    };
    // The five-bingo rule looks at both cards: one card at five does not end the round. In the
    // jackpot room five on both is not enough, yet a single full card ends it although card 1 has
    // no daubs.
    for (Case c : {Case{"no jackpot, both cards at 5", 2, false, true, true},
                   Case{"no jackpot, one card at 5", 2, false, false, false},
                   Case{"jackpot room, both cards at 5", 1, false, true, false},
                   Case{"jackpot room, a card with all 13", 1, true, false, true}}) {
        SCOPED_TRACE(c.name);
        PlayAsClassicRoom(2);
        OpenRound(2, c.room);
        Advance(ToFirstBall);
        // All five rows cover the whole card, which completes 5 rows, 5 columns, 2 diagonals and
        // the corners: 13 patterns.
        DaubCells(0, c.fullFirstCard ? Lines({0, 1, 2, 3, 4}, {}) : five);
        if (c.secondCardFive) DaubCells(1, five);
        Advance(3.5);
        EXPECT_EQ(PlayerDataMannager::gameState() == GameState::GameOver, c.ends);
        EXPECT_EQ(PlayerDataMannager::UserIsGetBigJiangDiao, c.fullFirstCard);
        if (!c.fullFirstCard) {
            // Both rooms reach this line with five bingos on card 0, so the room alone decides:
            // room 2 expects the card locked, room 1 expects it still open to daubs.
            EXPECT_EQ(Card(0)->PanelCanOpretion, c.room == 1)
                << "locked at 4 or more, never in a jackpot room";
        }
        UIManager::instance()->CloseAll();
        Step(2);
    }
}

TEST_F(VdioBingoRoundTest, AnExtraBallFromACellDuringTheEndCountdownStartsAFreshOne) {
    VdioBingoGameUICtrl* screen = OpenRound();
    Advance(ToFirstBall);
    CallAllBalls();
    ASSERT_TRUE(screen->IsWaitingFinish());
    Advance(20);
    // 45 - 20 leaves about 25 s, which shows that the countdown was really running before the
    // extra ball stops it.
    EXPECT_LT(screen->WaitRemaining(), 26);
    screen->ToolsAddBingoNumber(1);
    EXPECT_FALSE(screen->IsWaitingFinish()) << "the countdown stops for the new ball";
    EXPECT_EQ(screen->callNumbers.size(), 30u);
    Advance(0.6);
    EXPECT_EQ(Caller().aleryCallNumbers.size(), 30u) << "called 0.5 s later";
    Step(3);
    ASSERT_TRUE(screen->IsWaitingFinish());
    EXPECT_GT(screen->WaitRemaining(), 44) << "a fresh 45 s";
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::PlayIng);
}

TEST_F(VdioBingoRoundTest, ThreeExtraBallsAreNewNumbersTheFirstCalledAfterTheBanner) {
    VdioBingoGameUICtrl* screen = OpenRound();
    Advance(ToFirstBall);
    CallAllBalls();
    Advance(3.2);  // the end-countdown look with the add-ball button
    ASSERT_NE(Tools()->addBallButton(), nullptr);
    // A copy, not a reference: the purchase appends to callNumbers, and the new entries must be
    // compared with the list as it was.
    const std::vector<std::int32_t> before = screen->callNumbers;
    auto center = engine::UiSystem::ScreenCenterOf(*Tools()->addBallButton());
    ASSERT_TRUE(center);
    TapPoint(*center);
    Advance(0.35);  // the offer grows in
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/Reading/BuyAddBall/content/Buy"));
    EXPECT_FALSE(screen->IsWaitingFinish());
    Advance(1.1);
    ASSERT_EQ(screen->callNumbers.size(), 32u);
    // The 29 original numbers fill indexes 0 to 28, so the bought ones are at 29, 30 and 31.
    for (std::size_t i = 29; i < 32; ++i)
        EXPECT_EQ(std::count(before.begin(), before.end(), screen->callNumbers[i]), 0)
            << "a number not yet in the list";
    EXPECT_TRUE(Reading()->panelNumberIsShow()) << "the board comes back";
    Advance(1.1);  // the ready-go banner
    EXPECT_EQ(Caller().aleryCallNumbers.size(), 30u) << "the first is called at once";
    // Two intervals for the two remaining balls, plus 0.2 s of margin: 30 + 2 = 32.
    Advance(PlayerDataMannager::callNumberSpeedToTime() * 2 + 0.2);
    EXPECT_EQ(Caller().aleryCallNumbers.size(), 32u) << "the others at the interval";
    Step(3);
    EXPECT_TRUE(screen->IsWaitingFinish()) << "a fresh countdown after the last";
    // The add-ball button is offered once a round.
    screen->AddNumberBall(0);
    CallAllBalls();
    Advance(3.2);
    // The && turns a missing button and a hidden one into the same false, so either satisfies the
    // check.
    EXPECT_EQ(Tools()->addBallButton() && Tools()->addBallButton()->activeSelf(), false);
}

TEST_F(VdioBingoRoundTest, TheSixthBallPushesTheOldestOffTheRail) {
    OpenRound();
    Advance(ToFirstBall);
    // These five calls come on top of the ball already called at ToFirstBall, so the rail is full
    // when its size is checked.
    for (int i = 0; i < 5; ++i) {
        Caller().DoCallNumber();
        Step(2);
    }
    Advance(2.5);  // each ball reaches the rail 2 s after it is shown
    ASSERT_EQ(Tools()->ballContainer().size(), 5u);
    // New balls enter at the front, so back() is the oldest. The Ref turns false once its object
    // is destroyed, which the last check relies on.
    engine::Ref<engine::GameObject> oldest = Tools()->ballContainer().back();
    Caller().DoCallNumber();
    Advance(2.2);
    EXPECT_EQ(Tools()->ballContainer().size(), 5u);
    EXPECT_TRUE(oldest) << "still moving to its sixth place";
    // 2.2 + 1.1 = 3.3 s since the call: 2 s for the new ball to reach the rail and 1 s until the
    // pushed-out one is destroyed.
    Advance(1.1);
    EXPECT_FALSE(oldest) << "destroyed 1 s after it left the rail";
}

TEST_F(VdioBingoRoundTest, LeavingDuringTheCountdownLeavesNothingOfTheRoundRunning) {
    OpenRound();
    Advance(3.5);  // the 3-2-1 countdown is running
    Caller().Claern();
    UIManager::instance()->Close(GameTypeMannager::VdioBingoMainGameAsset());
    GameTypeMannager::instance()->OpenDating();
    // Long enough for a leftover countdown to call balls, if one had survived the exit.
    Advance(80);
    EXPECT_TRUE(Caller().aleryCallNumbers.empty()) << "no ball of the abandoned round";
    EXPECT_NE(PlayerDataMannager::gameState(), GameState::GameOver);
    EXPECT_NE(PlayerDataMannager::gameState(), GameState::PlayIng);
    EXPECT_FALSE(SoundManager::instance()->LastOneShot().ends_with("round_over"));
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(VdioBingoRoundTest, BackToTheLobbyFromTheSettingsAbandonsAPlayingRound) {
    OpenRound();
    Advance(ToFirstBall + 2);
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/ToolsUI/menu"));
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Stop);
    // Read while the settings hold the round in Stop, so any ball called during the next 120 s
    // would show as a difference.
    const std::size_t called = Caller().aleryCallNumbers.size();
    Advance(0.5);
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoSetUI/Content/ReturnGame"));
    Advance(120);
    EXPECT_EQ(Caller().aleryCallNumbers.size(), called);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Stop);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(VdioBingoRoundTest, TheSettingsPauseTheEndCountdownAndTheRoundNeverEndsUnderThem) {
    VdioBingoGameUICtrl* screen = OpenRound();
    Advance(ToFirstBall);
    CallAllBalls();
    // Uses 40 of the 45 s and leaves about 5. The 30 s under the settings would end the round if
    // the countdown kept running, and the 6 s after closing them are just enough to finish it.
    Advance(40);
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/ToolsUI/menu"));
    Advance(30);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Stop) << "no game over under the settings";
    EXPECT_TRUE(screen->IsWaitingFinish());
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoSetUI/Content/CloseButton"));
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::PlayIng);
    Advance(6);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver)
        << "the rest of the 45 s ran after the pause";
}

TEST_F(VdioBingoRoundTest, TheBackButtonClosesTheLiveScreenAndStopsItsRound) {
    OpenRound();
    Advance(ToFirstBall + 1);
    // Taken before the tap, since the window can't be looked up by name once it has closed; the
    // Ref then shows that the object itself is gone.
    engine::Ref<engine::GameObject> window(
        UIManager::instance()->FindWindow(GameTypeMannager::VdioBingoMainGameAsset()));
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/ToolsUI/BackHome"));
    Advance(1.2);
    EXPECT_FALSE(window);
    const std::size_t called = Caller().aleryCallNumbers.size();
    Advance(30);
    EXPECT_EQ(Caller().aleryCallNumbers.size(), called);
}

TEST_F(VdioBingoRoundTest, TheFirstRoundIsTheTutorialWithFourBallsAndNoQuests) {
    engine::Prefs::DeleteKey(TouristGuideStateStore::touritstGuideDataKey);
    TouristGuideStateStore::Clearn();
    // Switched on first, so that finding 0 later proves the tutorial turned it off.
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    VdioBingoGameUICtrl* screen = OpenRound();
    Advance(ToFirstBall + 1.2);
    const auto& numbers = Card(0)->PanelNumber();
    // The tutorial's balls are read from the card itself. Index 12, the free centre, is skipped:
    // 10, 11, 13 and 14 are the other cells of column 2, so four balls complete it.
    const std::vector<std::int32_t> expected{numbers[14], numbers[13], numbers[11], numbers[10]};
    EXPECT_EQ(PlayerDataMannager::vdioBingoIsAutoSelectNumber(), 0) << "auto-daub is off for the tutorial";
    for (int step = 3; step <= 6; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Tap("Canvas/UIRoot/TouristGuide3/Arrow/Button"));
        Advance(3.2);
    }
    EXPECT_EQ(Caller().aleryCallNumbers, expected);
    EXPECT_EQ(Card(0)->BingoCount, 1) << "column 2 with the free centre";
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), TouristGuideCode::FinishTorist);
    screen->EndGuide(8);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
    EXPECT_EQ(VdioBingoGameUICtrl::taskValueUpdates, (std::array<int, 5>{})) << "no quest report";
    // A minute with no fifth ball shows that calling has stopped for good.
    Advance(60);
    EXPECT_EQ(Caller().aleryCallNumbers.size(), 4u);
}

TEST_F(VdioBingoRoundTest, ScreenshotsMidRoundWithDaubsAndTheBoardOutAndAtGameOver) {
    OpenRound();
    Advance(ToFirstBall);
    for (int i = 0; i < 8; ++i) {
        Caller().DoCallNumber();
        Advance(0.4);
    }
    Advance(2.5);
    // Up to three daubs per card. FindCell() returns null when the card has no called number to
    // offer, and the loop then simply skips the tap.
    for (int card = 0; card < 2; ++card)
        for (int k = 0; k < 3; ++k)
            if (BingoGirdNode* cell = FindCell(card, true)) {
                ASSERT_TRUE(TapCell(cell));
            }
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/Reading/NumberShow/HiddenAndShow"));
    Advance(0.6);
    EXPECT_FALSE(Reading()->panelNumberIsShow());
    EXPECT_TRUE(Shoot("rooms-round-mid"));
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/Reading/NumberShow/HiddenAndShow"));
    Advance(0.6);
    EXPECT_TRUE(Reading()->panelNumberIsShow()) << "a second press brings the board back";

    CallAllBalls();
    Advance(3.2);
    EXPECT_TRUE(Shoot("rooms-round-end-countdown"));
    ASSERT_TRUE(Tap("Canvas/UIRoot/VdioBingoGame/ToolsUI/GameTime/EndButton"));
    Advance(1);
    EXPECT_TRUE(Shoot("rooms-round-game-over"));
    Advance(4);
    EXPECT_TRUE(Shoot("rooms-round-winnings-after"));
}
