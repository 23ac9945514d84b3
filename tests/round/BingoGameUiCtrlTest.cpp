#include "round/BingoGameUiCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "RoundFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIManager.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "round/BingoTimeGird.h"
#include "round/BingoToolUiCtrl.h"
#include "round/CallNumberManager.h"
#include "shared/RandomHelper.h"
#include "support/round/RoundStandInCtrl.h"

namespace {

// The caller is a singleton that outlives a test, so it is cleared on both sides; balls or a
// running state left behind would leak into the next round. Auto daub is off by default so that
// just the daubs a test makes show up.
class ScreenTest : public roundtest::RoundUiFixture {
protected:
    ScreenTest() {
        RegisterRoundStandIn();
        PlayerGlobalData::gameNowPlayLevel = 1;
        PlayerDataMannager::vdioBingoIsAutoSelectNumber(0);
        CallNumberManager::instance()->Claern();
    }
    ~ScreenTest() override { CallNumberManager::instance()->Claern(); }

    // Opens the stand-in round's game screen (the router's opens the room screen of the layer above) with
    // `cards` cards and steps its first frame.
    BingoGameUiCtrl& Open(int cards) {
        // The card count is set first because the screen builds its cards from it while opening.
        PlayerDataMannager::CardCount = cards;
        UIManager::instance()->OpenUI(RoundStandInGame);
        Step(1);
        BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Steps until play has begun (the countdown has run).
    void UntilPlaying() {
        // Gives up after 300 frames, which is 10 s at 1/30 s a frame. The final drain delivers the
        // state change, so the screen has reacted to the start of play when this returns.
        for (int i = 0; i < 300 && PlayerDataMannager::gameState() != GameState::PlayIng; ++i) Step(1);
        Drain();
    }
    bool Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return Screenshot(folder / ("round-" + name + ".png"));
    }
    // The index counts from 0, while the card's own PanalId counts from 1.
    static BingoGamePlaneCtrl& Card(BingoGameUiCtrl& screen, int index) {
        return *screen.Panels[static_cast<std::size_t>(index)].Get();
    }
    static int CompletePatterns(BingoGamePlaneCtrl& card) {
        return static_cast<int>(card.GetBingShapeByState(1).size());
    }
};

}  // namespace

TEST_F(ScreenTest, CardsComeTwoToAPageWithTheirPlannedCounts) {
    const int playedBefore = PlayerGlobalData::playerPlayNowlevelTimes();
    BingoGameUiCtrl& screen = Open(4);
    ASSERT_EQ(screen.Panels.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Card(screen, i).PanalId, i + 1);
        EXPECT_EQ(Card(screen, i).TargetBingoCount, 1) << "a room's first rounds plan one bingo a card";
    }
    EXPECT_EQ(screen.PanelMaxPage, 2);
    EXPECT_EQ(PlayerGlobalData::playerPlayNowlevelTimes(), playedBefore + 1);
    // IsNowPage takes a card index, not a page number: cards 0 and 1 are on the first page, cards
    // 2 and 3 on the second.
    EXPECT_TRUE(screen.IsNowPage(0) && screen.IsNowPage(1));
    EXPECT_FALSE(screen.IsNowPage(2) || screen.IsNowPage(3));
    EXPECT_EQ(screen.callNumbers.size(), 29u);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Init);
}

TEST_F(ScreenTest, TheRoundStartPlacesItemsThenPlayBegins) {
    BingoGameUiCtrl& screen = Open(2);
    // Together with the next wait this brackets the moment when items appear: none after about 1.2
    // s, present by about 1.5 s.
    Advance(1.2f);
    EXPECT_EQ(Card(screen, 0).GetNodesByType(BingoNodeType::Coin).size(), 0u) << "items wait for the fade-in";
    Advance(0.3f);
    for (int i = 0; i < 2; ++i) {
        BingoGamePlaneCtrl& card = Card(screen, i);
        const auto coins = card.GetNodesByType(BingoNodeType::Coin).size();
        EXPECT_TRUE(coins == 1 || coins == 2);
        EXPECT_FALSE(card.GetNodesByType(BingoNodeType::Xp).empty());
        EXPECT_FALSE(card.PanelCanOpretion) << "no daubs before the countdown";
    }
    UntilPlaying();
    EXPECT_TRUE(screen.IsAllowChangePage);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Card(screen, i).PanelCanOpretion);
        EXPECT_EQ(Card(screen, i).Grid()->GetNode(2, 2)->itemState, ItemState::Selected) << "the free centre";
        // The free centre is daubed by the round itself and must not add a bingo.
        EXPECT_EQ(Card(screen, i).BingoCount, 0);
    }
    EXPECT_FALSE(CallNumberManager::instance()->isStop);
    EXPECT_EQ(CallNumberManager::instance()->willCallNumbers, screen.callNumbers);
}

TEST_F(ScreenTest, TheRoundStatePausesAndResumesTheCaller) {
    Open(2);
    UntilPlaying();
    CallNumberManager* caller = CallNumberManager::instance();
    caller->SetCallSpeed(5);
    // Starts the wait for the next ball from zero, so the 60 frames below account for the whole
    // value checked after the pause.
    caller->changeNumberTimeFlage = 0;
    Step(60);  // 2 s counted
    const auto called = caller->aleryCallNumbers.size();
    PlayerDataMannager::gameState(GameState::Stop);
    Drain();
    EXPECT_TRUE(caller->isStop);
    // Five seconds in the pause, long enough to show that no ball slips out.
    Step(150);
    EXPECT_EQ(caller->aleryCallNumbers.size(), called);
    PlayerDataMannager::gameState(GameState::PlayIng);
    Drain();
    EXPECT_FALSE(caller->isStop);
    const float counted = caller->changeNumberTimeFlage;
    EXPECT_GT(counted, 1.9f) << "the time waited before the pause still counts";

    caller->Stop();
    PlayerDataMannager::gameState(GameState::Init);
    // The caller resumes when play returns from Stop, not on each change to PlayIng. It was
    // stopped by hand here, so a resume from Init would show as isStop turning false.
    PlayerDataMannager::gameState(GameState::PlayIng);  // from Init: the caller is left alone
    Drain();
    EXPECT_TRUE(caller->isStop);
    PlayerDataMannager::gameState(GameState::GameOver);
    Drain();
    EXPECT_TRUE(caller->isStop);
}

TEST_F(ScreenTest, ACallSpeedChangeSetsTheInterval) {
    Open(1);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    // The new level reaches the running caller through this message. A higher level means a
    // shorter wait: level 4 gives 4 s between balls and level 2 gives 6 s.
    MessageManger::SendMessage(ProjectMessage::OnCallNumberSpeechChange);
    Drain();
    EXPECT_FLOAT_EQ(CallNumberManager::instance()->callNumberIntarval, 4.0f);
    PlayerDataMannager::systemyCallNumberSpeedLevel(2);
    MessageManger::SendMessage(ProjectMessage::OnCallNumberSpeechChange);
    Drain();
    EXPECT_FLOAT_EQ(CallNumberManager::instance()->callNumberIntarval, 6.0f);
}

TEST_F(ScreenTest, SwipesTurnThePagesAndWrapAround) {
    BingoGameUiCtrl& screen = Open(4);
    screen.GusturePageChange(-100);
    EXPECT_EQ(screen.PanelCurrentPage, 1) << "no paging before play";
    UntilPlaying();
    struct Case {
        float swipe;
        int page;
        float position;
    };
    // Negative swipes go forward and positive ones back, both wrapping: from page 1, -100 leads to
    // 2, -100 wraps to 1, and 100 wraps back to 2. A swipe of 0 also turns the page, from 2 to 1.
    // The scroll position runs from 1 at the top, page 1, to 0 at the bottom, page 2.
    for (Case c : {Case{-100, 2, 0.0f}, Case{-100, 1, 1.0f}, Case{100, 2, 0.0f}, Case{0, 1, 1.0f}}) {
        SCOPED_TRACE(c.swipe);
        screen.GusturePageChange(c.swipe);
        EXPECT_EQ(screen.PanelCurrentPage, c.page);
        EXPECT_FALSE(screen.IsAllowChangePage);
        screen.GusturePageChange(c.swipe);  // locked while the page turns
        EXPECT_EQ(screen.PanelCurrentPage, c.page);
        // Half a second outlasts the page turn, after which the lock is open and the scroll has
        // settled.
        Advance(0.5f);
        EXPECT_TRUE(screen.IsAllowChangePage);
        auto* scroll = screen.transform()
                           .Find("GameContent/CardScrollRect")
                           ->gameObject()
                           .GetComponent<engine::ScrollRect>();
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 0.01);
    }
    EXPECT_TRUE(screen.IsNowPage(0));
}

TEST_F(ScreenTest, OnePageStaysAtTheTop) {
    BingoGameUiCtrl& screen = Open(2);
    UntilPlaying();
    const engine::Vector3 before = Card(screen, 0).Grid()->GetNode(0, 0)->pos;
    // With a single page the turn still takes the lock and releases it, but it leads back to page
    // 1, so neither the page nor the cards move.
    screen.GusturePageChange(-100);
    EXPECT_EQ(screen.PanelCurrentPage, 1);
    EXPECT_FALSE(screen.IsAllowChangePage);
    Advance(0.5f);
    EXPECT_TRUE(screen.IsAllowChangePage);
    const engine::Vector3 after = Card(screen, 0).Grid()->GetNode(0, 0)->pos;
    EXPECT_NEAR(after.y, before.y, 0.01) << "the cards stay where they were";
}

TEST_F(ScreenTest, TheRoundTotalCountsBigCardsByTheirPatterns) {
    using T = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // Each pair is one card. Counts up to 4 count in full, 5 and 12 are cut to 4, and 13 counts as
    // 13, which makes 27 here. A count of 14 gives 13 when the second number is 1 and nothing when
    // it is 0.
    EXPECT_EQ(BingoGameUiCtrl::RoundBingoTotal(T{{2, 0}, {4, 0}, {5, 2}, {12, 0}, {13, 0}}),
              2 + 4 + 4 + 4 + 13);
    EXPECT_EQ(BingoGameUiCtrl::RoundBingoTotal(T{{14, 0}}), 0) << "13 patterns and a special bingo";
    EXPECT_EQ(BingoGameUiCtrl::RoundBingoTotal(T{{14, 1}}), 13);
    // The limit of 4 applies to each card, not to the round: three cards with 2 add up to 6.
    EXPECT_EQ(BingoGameUiCtrl::RoundBingoTotal(T{{2, 0}, {2, 0}, {2, 0}}), 6);
}

TEST_F(ScreenTest, ThePoolsFirstDiamondLiesOnALaterBall) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        ClientServerLib::RandomHelper::Seed(seed);
        struct Case {
            int collected;
            bool tutorialDone;
            bool placed;
        };
        // The diamond needs both conditions: guide 3 finished and none collected yet. The second
        // case fails on the 4 collected, the third on the guide.
        for (Case c : {Case{0, true, true}, Case{4, true, false}, Case{0, false, false}}) {
            TouristGuideManager::SetTouristGuideState(3, c.tutorialDone ? 1 : -1);
            PlayerDataMannager::playerGameDiamonCount(c.collected);
            BingoGameUiCtrl& screen = Open(2);
            // Past the moment when the round start places its items.
            Advance(1.6f);
            BingoGamePlaneCtrl::Cells diamonds = screen.GetNodesByType(BingoNodeType::Diamond);
            EXPECT_EQ(diamonds.size(), c.placed ? 1u : 0u);
            if (c.placed && !diamonds.empty()) {
                const auto& balls = screen.callNumbers;
                auto at = std::find(balls.begin(), balls.end(), diamonds[0]->number);
                ASSERT_NE(at, balls.end());
                // The list counts from 0, so the diamond's number is called as the sixth ball or
                // later.
                EXPECT_GE(at - balls.begin(), 5);
            }
            // Closes the round and gives it two frames to go away, so the next case opens a new
            // screen instead of finding the old one.
            screen.CloseUI();
            Step(2);
        }
    }
}

TEST_F(ScreenTest, AnAutoDaubToolSpreadsItsDaubsAndIsTakenFromTheStock) {
    BingoGameUiCtrl& screen = Open(2);
    UntilPlaying();
    // No balls are called from here on, so the cells counted below change through the tool alone.
    CallNumberManager::instance()->Stop();
    // With the second card disabled, all three daubs have to land on the first: one free centre
    // plus three makes 4, while the second card keeps its 1.
    Card(screen, 1).PanelCanOpretion = false;
    const int stock = PlayerDataMannager::GetToolsCount(BingoNodeType::AutoSelect3);
    screen.GameUseTool(BingoNodeType::AutoSelect3);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AutoSelect3), stock - 1);
    auto daubed = [&](int i) {
        return Card(screen, i)
            .GetNodesByConditions({[](BingoGirdNode* c) { return c->itemState == ItemState::Selected; }})
            .size();
    };
    EXPECT_EQ(daubed(0), 1u) << "only the free centre so far";
    Advance(2.2f);  // 1 s delay and the 1 s flight
    EXPECT_EQ(daubed(0), 4u);
    EXPECT_EQ(daubed(1), 1u);

    // With no card left to take daubs the tool has no effect on the cells, yet it is still taken
    // from the stock, down to zero at the lowest.
    Card(screen, 0).PanelCanOpretion = false;
    screen.GameUseTool(BingoNodeType::AutoSelect3);
    Advance(2.2f);
    EXPECT_EQ(daubed(0), 4u);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AutoSelect3), std::max(stock - 2, 0));
}

TEST_F(ScreenTest, ARoundPlayedByTapsEndsWithItsBingoTotal) {
    PlayerDataMannager::systemyCallNumberSpeedLevel(5);  // 3 s a ball
    BingoGameUiCtrl& screen = Open(2);
    roundtest::RoundProbe& probe = Listen();
    UntilPlaying();
    std::size_t seen = 0;
    bool shot = false;
    // 29 balls at 3 s each take 87 s, about 2610 frames, so the limit of 6000 stops a round that
    // hangs without cutting a normal one short.
    for (int frame = 0; frame < 6000 && PlayerDataMannager::gameState() != GameState::GameOver; ++frame) {
        const auto balls = probe.Balls();
        // Handles each ball once: seen remembers how far the list has been worked through. The
        // false asks for cells that are not daubed yet, and their positions serve directly as tap
        // points.
        for (; seen < balls.size(); ++seen)
            for (int i = 0; i < 2; ++i)
                for (BingoGirdNode* cell : Card(screen, i).GetNodesByNumber(balls[seen], false))
                    TapPoint({cell->pos.x, cell->pos.y});
        if (!shot && seen >= 12) shot = Shoot("card-daubed");
        Step(1);
    }
    ASSERT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
    EXPECT_EQ(probe.Balls(), screen.callNumbers);
    int expected = 0;
    for (int i = 0; i < 2; ++i) {
        BingoGamePlaneCtrl& card = Card(screen, i);
        for (std::int32_t number : card.PanelNumber()) {
            const bool called = std::find(screen.callNumbers.begin(), screen.callNumbers.end(), number) !=
                                screen.callNumbers.end();
            if (called) {
                EXPECT_TRUE(card.GetNodesByNumber(number, false).empty()) << "every called number is daubed";
            }
        }
        // The sum below uses the plain limit of 4 a card, which does not hold for a card with 13
        // patterns, so such a card stops the test here.
        ASSERT_LT(CompletePatterns(card), 13);
        EXPECT_EQ(card.BingoCount, CompletePatterns(card));
        expected += std::min(CompletePatterns(card), 4);
    }
    EXPECT_EQ(PlayerDataMannager::getAllBingoCount, expected);
    EXPECT_GT(PlayerGlobalData::getXpForNowBureau, 0);
    Shoot("round-over");
}

TEST_F(ScreenTest, AutoDaubWaitsWhileTheRoundIsPausedAndCatchesUpOnResume) {
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    BingoGameUiCtrl& screen = Open(2);
    UntilPlaying();
    CallNumberManager* caller = CallNumberManager::instance();
    // Stops the automatic calling; the balls of this test come from DoCallNumber alone, so it is
    // known which numbers were called in the pause.
    caller->Stop();
    // A tip over the round pauses it; balls already on their way are still called.
    PlayerDataMannager::gameState(GameState::Stop);
    Drain();
    std::vector<std::pair<int, std::pair<int, int>>> waiting;  // card, cell of a number called in the pause
    // Calls until at least two undaubed cells are waiting, or 29 balls are out. Many balls match
    // neither card, and one ball can match both, so more than two cells may end up in the list.
    for (int i = 0; i < 29 && waiting.size() < 2; ++i) {
        caller->DoCallNumber();
        Drain();
        const std::int32_t ball = caller->aleryCallNumbers.back();
        for (int c = 0; c < 2; ++c)
            for (BingoGirdNode* cell : Card(screen, c).GetNodesByNumber(ball, false))
                waiting.push_back({c, {cell->hori, cell->vert}});
    }
    ASSERT_FALSE(waiting.empty());
    auto daubed = [&](const auto& w) {
        return Card(screen, w.first).Grid()->GetNode(w.second.first, w.second.second)->itemState ==
               ItemState::Selected;
    };
    for (const auto& w : waiting) EXPECT_FALSE(daubed(w)) << "nothing is daubed under the tip";

    PlayerDataMannager::gameState(GameState::PlayIng);
    // Delivering the state change is enough for the catching up: no frame is stepped between
    // resuming and the check.
    Drain();
    for (const auto& w : waiting) EXPECT_TRUE(daubed(w)) << "every number called in the pause is daubed";
}

TEST(BallColorTest, AColumnsNumbersShareTheirColour) {
    struct Case {
        std::int32_t number;
        BallColor color;
    };
    // Each colour covers one column of 15 numbers, so the pairs 15/16, 30/31, 45/46 and 60/61 test
    // the borders. Numbers below 1 fall into the first colour.
    for (Case c : {Case{-1, BallColor::BallRed}, Case{0, BallColor::BallRed}, Case{1, BallColor::BallRed},
                   Case{15, BallColor::BallRed}, Case{16, BallColor::BallBlue}, Case{30, BallColor::BallBlue},
                   Case{31, BallColor::BallPurple}, Case{45, BallColor::BallPurple},
                   Case{46, BallColor::BallYellow}, Case{60, BallColor::BallYellow},
                   Case{61, BallColor::BallGreen}, Case{75, BallColor::BallGreen}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(BingoToolUiCtrl::GetBallColor(c.number), c.color);
    }
}

TEST(ClockTest, MinutesUnpaddedAfterALeadingZeroAndTwoDigitSeconds) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    // 125 s are 2 minutes and 5 seconds, written "0" + "2" + ":" + "05". The leading zero is
    // always added, so 600 s give "010:00" and not "10:00".
    for (Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{45, "00:45"}, Case{59, "00:59"}, Case{60, "01:00"},
                   Case{125, "02:05"}, Case{600, "010:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(BingoToolUiCtrl::FormatTime(c.seconds), c.text);
    }
}

// ---- The round as a player plays it: pointer events at screen positions ----

namespace {

using Timing = engine::ClickTiming;

// WithParamInterface adds the timing parameter to a fixture that is already a test class;
// TestWithParam would bring in a second test base.
class PointerRoundTest : public ScreenTest, public ::testing::WithParamInterface<Timing> {
protected:
    void Click(engine::Vector2 point) { ClickAt(GetParam(), point); }
    // A vertical swipe: a frame for the press, one for the move and one for the release.
    void Swipe(engine::Vector2 from, engine::Vector2 to) { SwipeAt(GetParam(), from, to); }
    engine::Vector2 At(const std::string& path) {
        // A control that is missing or off screen is reported with its path, and the test goes on
        // with the point (0, 0), so later failures may just follow from this one.
        auto point = ScreenCenter("Canvas/UIRoot/RoundStandInGame/" + path);
        EXPECT_TRUE(point.has_value()) << path;
        return point.value_or(engine::Vector2{});
    }
    // Runs frames until the paging lock opens again.
    void UntilPageTurned(BingoGameUiCtrl& screen) {
        // Waits at most 60 frames, or 2 s. Callers check the page or the lock themselves, since
        // running out of frames is not reported here.
        for (int i = 0; i < 60 && !screen.IsAllowChangePage; ++i) Step(1);
    }
};

}  // namespace

TEST_P(PointerRoundTest, FourCardsArePagedByTheButtonsAndTheSwipeAndDaubedOnThePageShown) {
    PlayerDataMannager::systemyCallNumberSpeedLevel(5);
    BingoGameUiCtrl& screen = Open(4);
    roundtest::RoundProbe& probe = Listen();
    UntilPlaying();
    ASSERT_TRUE(ScreenCenter("Canvas/UIRoot/RoundStandInGame/ToolLayer/ChangeCard/TwoPage").has_value())
        << "four cards show the two-page buttons";

    // The page set as a whole is the button: its dots and the gap between them.
    struct Case {
        const char* where;
        int page;
    };
    // The dots do not select their own page; a click anywhere on the set goes to the next one.
    // That is why the Page1 dot leads from page 1 to page 2.
    for (Case c : {Case{"ToolLayer/ChangeCard/TwoPage/Page2", 2}, Case{"ToolLayer/ChangeCard/TwoPage", 1},
                   Case{"ToolLayer/ChangeCard/TwoPage/Page1", 2}}) {
        SCOPED_TRACE(c.where);
        Click(At(c.where));
        EXPECT_EQ(screen.PanelCurrentPage, c.page);
        UntilPageTurned(screen);
        ASSERT_TRUE(screen.IsAllowChangePage);
    }
    // The swipe works as well: up from page 2 wraps to page 1, down goes back to page 2.
    const engine::Vector2 middle = At("GameContent");
    Swipe(middle, middle + engine::Vector2{0, 200});
    EXPECT_EQ(screen.PanelCurrentPage, 1);
    UntilPageTurned(screen);
    Swipe(middle, middle - engine::Vector2{0, 200});
    EXPECT_EQ(screen.PanelCurrentPage, 2);
    UntilPageTurned(screen);
    EXPECT_TRUE(screen.IsNowPage(2) && screen.IsNowPage(3));
    EXPECT_FALSE(screen.IsNowPage(0));

    // A called number of card 3, tapped where the player sees it.
    BingoGamePlaneCtrl& third = Card(screen, 2);
    BingoGirdNode* daubed = nullptr;
    // 3000 frames are 100 s, longer than the 87 s it takes to call the round's 29 balls at this
    // speed.
    for (int frame = 0; frame < 3000 && !daubed; ++frame) {
        for (std::int32_t ball : probe.Balls())
            if (auto cells = third.GetNodesByNumber(ball, false); !cells.empty()) daubed = cells.front();
        if (!daubed) Step(1);
    }
    ASSERT_NE(daubed, nullptr) << "a ball on card 3 was called";
    const int h = daubed->hori, v = daubed->vert;
    Click({daubed->pos.x, daubed->pos.y});
    EXPECT_EQ(third.Grid()->GetNode(h, v)->itemState, ItemState::Selected) << "one click daubs it";
    // Taken for one timing only, as the other runs would write the same file again.
    if (GetParam() == Timing::OneFrame) {
        Step(2);
        EXPECT_TRUE(Shoot("four-cards-page-2-daubed"));
    }
}

TEST_P(PointerRoundTest, APageClickWhileThePageTurnsIsIgnoredAndTwoCardsHaveNoPageButtons) {
    // Three cards need a second page just as four do, so the page buttons are shown.
    BingoGameUiCtrl& screen = Open(3);
    UntilPlaying();
    const engine::Vector2 pages = At("ToolLayer/ChangeCard/TwoPage");
    Click(pages);
    ASSERT_EQ(screen.PanelCurrentPage, 2);
    if (GetParam() != Timing::SlowFrames) {  // two slow frames already outlast the turn
        Click(pages);
        EXPECT_EQ(screen.PanelCurrentPage, 2) << "the page is still turning";
    }
    UntilPageTurned(screen);
    Click(pages);
    EXPECT_EQ(screen.PanelCurrentPage, 1) << "page 2 of 2 goes back to page 1";
    // The old screen has to be gone before the next Open, which then builds a round with two cards
    // and a single page.
    UIManager::instance()->Close(RoundStandInGame);
    Step(1);

    Open(2);
    UntilPlaying();
    EXPECT_FALSE(ScreenCenter("Canvas/UIRoot/RoundStandInGame/ToolLayer/ChangeCard").has_value());
}

TEST_P(PointerRoundTest, TwoCellsClickedInQuickSuccessionAreBothDaubed) {
    PlayerDataMannager::systemyCallNumberSpeedLevel(5);
    BingoGameUiCtrl& screen = Open(2);
    roundtest::RoundProbe& probe = Listen();
    UntilPlaying();
    // Two called numbers on the first card.
    std::vector<BingoGirdNode*> cells;
    for (int frame = 0; frame < 6000 && cells.size() < 2; ++frame) {
        // Starts the search afresh in each frame; keeping the cells of the last pass would count
        // the same cell twice.
        cells.clear();
        for (std::int32_t ball : probe.Balls())
            for (BingoGirdNode* cell : Card(screen, 0).GetNodesByNumber(ball, false))
                if (cells.size() < 2) cells.push_back(cell);
        if (cells.size() < 2) Step(1);
    }
    ASSERT_EQ(cells.size(), 2u);
    // Positions and indices are copied before the first click, so the checks look the cells up
    // again in the grid and do not depend on the pointers.
    const engine::Vector2 a{cells[0]->pos.x, cells[0]->pos.y}, b{cells[1]->pos.x, cells[1]->pos.y};
    const std::pair<int, int> first{cells[0]->hori, cells[0]->vert}, second{cells[1]->hori, cells[1]->vert};
    // Each branch overlaps the two clicks as tightly as its timing allows. An input path that
    // keeps one press per frame, or ties a release to the newest press, would lose one of the
    // daubs.
    switch (GetParam()) {
        case Timing::TwoFrames:  // the second press comes in the frame of the first release
            PressAt(a);
            Step(1);
            ReleaseAt(a);
            PressAt(b);
            Step(1);
            ReleaseAt(b);
            Step(1);
            break;
        case Timing::OneFrame:  // both clicks within one frame
            PressAt(a);
            ReleaseAt(a);
            PressAt(b);
            ReleaseAt(b);
            Step(1);
            break;
        case Timing::SlowFrames:  // both clicks within one 100 ms frame, then another slow frame
            PressAt(a);
            ReleaseAt(a);
            PressAt(b);
            ReleaseAt(b);
            SlowFrame(0.1);
            break;
    }
    Step(2);
    BingoTimeGird* grid = Card(screen, 0).Grid();
    EXPECT_EQ(grid->GetNode(first.first, first.second)->itemState, ItemState::Selected);
    EXPECT_EQ(grid->GetNode(second.first, second.second)->itemState, ItemState::Selected);
}

// Runs each pointer test once per click timing. The generator puts the timing's name into the test
// name, so a failure shows which timing broke; googletest requires these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Timings, PointerRoundTest,
                         ::testing::ValuesIn(engine::AllClickTimings),
                         [](const auto& info) { return std::string(engine::ClickTimingName(info.param)); });
