/*
 * Plays the end of a round: puts chosen winnings into the static round values, opens the summary
 * window and checks what reaches the player's records. The records are credited while the window
 * opens, and the pay-out chain that follows only displays that, apart from the gems of the
 * puzzle's reward pop-up. So the tests that measure gains take their starting balances before
 * opening. Further tests cover adverts, the announcement of a new room and leaving the window. The
 * last one runs the summary in child processes that kill themselves at chosen moments, then reads
 * their saved data back.
 */
#include "round/BingoTimeSumaryCtrl.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CanSaveEventManager.h"
#include "framework/ProjectDefine.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerFixture.h"
#include "round/RoundComponents.h"

namespace {

// What a round won, as the game screen leaves it in the round values.
struct RoundResult {
    const char* name;
    // Gems for bingos are bet times bingos, 50 * 3 = 150, whatever the number of cards; cards
    // enters the stake, so 5 a card on 3 cards costs 15.
    int bet = 0, cards = 2, bingos = 0;
    int cellGems = 0, betWin = 0, coins = 0;
    bool jackpotWon = false;
    std::int64_t jackpot = 0;
    // Level 1 takes 200 experience: 250 from zero leads to level 2 with 50 left, and 50 already
    // there plus 150 lands on level 2 with exactly 0.
    int xp = 0, level = 1, levelXp = 0;
    // Pieces add to those placed before. With a picture of six, 4 + 10 = 14 completes it once and
    // leaves 8, which stay collected even though that is more than six.
    int pieces = 0, collected = 0;
    // A box holds 150 to 399 coins drawn at random, so two of them are checked as a range, 300 to
    // 798.
    int boxes = 0;
};

struct Expected {
    std::int64_t gems = 0;       // added to the balance when the summary opens
    std::int64_t popupGems = 0;  // added by the puzzle's reward pop-up on the way
    std::int64_t coinsMin = 0, coinsMax = 0;
    int level = 1, levelXp = 0;
    int collected = 0, completions = 0;
    std::int64_t jackpotAfter = -1;  // -1: not checked
};

class SummaryTest : public playertest::PlayerUiFixture {
protected:
    SummaryTest() {
        RegisterRoundComponents();
        TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
        PlayerGlobalData::gameNowPlayLevel = 1;
        PlayerDataMannager::InitUnlockedLevelData();  // as the lobby does: room 1 is no new room
    }

    // The two resets come first, since they clear round values that are set below. A round without
    // a jackpot amount leaves the stored one alone, and rows that win no jackpot do not check it.
    static void Apply(const RoundResult& r) {
        PlayerDataMannager::ResetOnGameStart();
        PlayerGlobalData::ResetOnGameStart();
        PlayerDataMannager::PerBitCardCount = r.bet;
        PlayerDataMannager::CardCount = r.cards;
        PlayerDataMannager::getAllBingoCount = r.bingos;
        PlayerGlobalData::getZhuanShiForNowBureau = r.cellGems;
        PlayerDataMannager::nowBureauBetWin = r.betWin;
        PlayerGlobalData::getCoinForNowBureau = r.coins;
        PlayerDataMannager::UserIsGetBigJiangDiao = r.jackpotWon;
        if (r.jackpot) PlayerDataMannager::DaJiangNumber(r.jackpot);
        PlayerGlobalData::getXpForNowBureau = r.xp;
        PlayerGlobalData::PlayerCurrentLevel(r.level);
        PlayerGlobalData::PlayerXpNumber(r.levelXp);
        PlayerDataMannager::nowBureauGetPuzzle = r.pieces;
        PlayerDataMannager::ThisLevelCollectPuzzleCount(r.collected);
        PlayerDataMannager::getBoxForNowBureau = r.boxes;
    }
    BingoTimeSumaryCtrl* Open() {
        UIManager::instance()->OpenUI(UIType::BingoTimeSumary);
        Step(1);
        return BingoTimeSumaryCtrl::instance.Get();
    }
    // Runs the chain to its end, confirming reward pop-ups as a player would.
    void PayOut(BingoTimeSumaryCtrl* summary, double limit = 60) {
        // The time is simulated, in steps of a quarter second. On reaching the limit the loop just
        // ends, so a test that depends on the end of the chain has to ask IsPaidOut itself.
        for (double t = 0; t < limit && summary && !summary->IsPaidOut(); t += 0.25) {
            Advance(0.25);
            for (const char* button :
                 {"Canvas/UIRoot/ShowRewardCoinUI/Content/Sure", "Canvas/UIRoot/PlayerUpLevel/Content/OkButton"})
                if (engine::GameObject::Find(button)) Tap(button);
            summary = BingoTimeSumaryCtrl::instance.Get();
        }
    }
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = UIManager::instance()->FindWindow(asset);
        return window && window->activeInHierarchy();
    }
    bool Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return Screenshot(folder / ("round-" + name + ".png"));
    }
};

}  // namespace

TEST_F(SummaryTest, ThePayOutChainCreditsWhatTheRoundWon) {
    // Rows name only the fields they change; the rest keep their defaults. Gem sources add up: 2 *
    // 2 for bingos plus 5 from cells is 9, and 2 * 2 plus a side bet of 10 is 14. The jackpot
    // joins the round's coins, 100 + 900 = 1000; 5,000,000,000 exceeds 2^32, so a 32-bit step on
    // the way would show.
    const std::vector<std::pair<RoundResult, Expected>> cases{
        {{"nothing won"}, {}},
        {{.name = "50 a card times 3 bingos", .bet = 50, .bingos = 3}, {.gems = 150}},
        {{.name = "gem cells and bingos", .bet = 2, .bingos = 2, .cellGems = 5}, {.gems = 9}},
        {{.name = "side bet alone", .betWin = 40}, {.gems = 40}},
        {{.name = "side bet with bingos", .bet = 2, .bingos = 2, .betWin = 10}, {.gems = 14}},
        {{.name = "jackpot", .coins = 100, .jackpotWon = true, .jackpot = 900},
         {.coinsMin = 1000, .coinsMax = 1000, .jackpotAfter = 0}},
        {{.name = "jackpot past 32 bits", .jackpotWon = true, .jackpot = 5'000'000'000},
         {.coinsMin = 5'000'000'000, .coinsMax = 5'000'000'000, .jackpotAfter = 0}},
        {{.name = "experience within the level", .xp = 120, .level = 1, .levelXp = 30},
         {.level = 1, .levelXp = 150}},
        {{.name = "250 experience at level 1", .xp = 250}, {.level = 2, .levelXp = 50}},
        {{.name = "exactly what is missing", .xp = 150, .levelXp = 50}, {.level = 2, .levelXp = 0}},
        {{.name = "two pieces", .pieces = 2}, {.collected = 2}},
        {{.name = "ten pieces with four of six placed", .pieces = 10, .collected = 4},
         {.popupGems = 10, .collected = 8, .completions = 1}},
        {{.name = "two boxes", .boxes = 2}, {.coinsMin = 300, .coinsMax = 798}},
    };
    for (const auto& [round, expected] : cases) {
        SCOPED_TRACE(round.name);
        // Static state outlives a pass. Closing the windows and clearing the instance makes sure
        // that the summary found by Open belongs to this row, and the puzzle starts again with no
        // completions.
        UIManager::instance()->CloseAll();
        BingoTimeSumaryCtrl::instance = {};
        PlayerDataMannager::SetFinishPuzzleTimes(0, 1);
        PlayerDataMannager::PuzzleCollectIsFinish(0);
        Apply(round);
        const std::int64_t gems = PlayerGD::r().DiamonCount, coins = PlayerGD::r().CoinCount;
        BingoTimeSumaryCtrl* summary = Open();
        ASSERT_NE(summary, nullptr);
        // All of it is in the records as the summary opens; the chain only shows it.
        const auto credited = [&, &expected = expected](std::int64_t popupGems, const char* when) {
            // Called twice: with 0 right after opening, when the puzzle's pop-up has not paid yet,
            // and with its gems once the chain is done.
            SCOPED_TRACE(when);
            EXPECT_EQ(PlayerGD::r().DiamonCount - gems, expected.gems + popupGems);
            EXPECT_GE(PlayerGD::r().CoinCount - coins, expected.coinsMin);
            EXPECT_LE(PlayerGD::r().CoinCount - coins, expected.coinsMax);
            EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), expected.level);
            EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), expected.levelXp);
            EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), expected.collected);
            EXPECT_EQ(PlayerDataMannager::GetFinishPuzzleTimes(1), expected.completions);
            if (expected.jackpotAfter >= 0) {
                EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), expected.jackpotAfter);
            }
        };
        credited(0, "opened");
        // The box coins are random, so the range alone could let a second payment of a small draw
        // pass; comparing with the amount at opening catches it.
        const std::int64_t coinsAtOpen = PlayerGD::r().CoinCount;
        PayOut(summary);
        ASSERT_TRUE(summary->IsPaidOut());
        credited(expected.popupGems, "shown");
        EXPECT_EQ(PlayerGD::r().CoinCount, coinsAtOpen) << "the boxes' coins were drawn and paid once";
    }
}

// The top bar counts from the old balances up to what the records hold, stage by stage.
TEST_F(SummaryTest, TheTopBarCountsUpToTheCreditedBalances) {
    PlayerGD::w().CoinCount = 500;
    PlayerGD::w().DiamonCount = 70;
    Apply({.name = "gems, coins and a box", .bet = 5, .bingos = 2, .coins = 1000, .jackpotWon = true,
           .jackpot = 900, .boxes = 1});
    BingoTimeSumaryCtrl* summary = Open();
    const auto bar = [](const char* part) {
        return engine::GameObject::Find(std::string("Canvas/UIRoot/BingoTimeSummary/TopBar/") + part)
            ->GetComponent<engine::Text>()
            ->text;
    };
    EXPECT_EQ(bar("Coin/Count"), "500") << "the old balance, though the records hold the new one";
    EXPECT_EQ(bar("Diamond/Count"), "70");
    EXPECT_EQ(summary->RoundCoins(), 1900);
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 0) << "the jackpot restarts with its coins credited";
    PayOut(summary);
    // 70 and 5 * 2 gems for the bingos. The coins cannot be given as a number because of the
    // random box, so the text is compared with the formatted record and the record with its lower
    // bound, 500 + 1900 + 150 = 2550.
    EXPECT_EQ(bar("Diamond/Count"), "80");
    EXPECT_EQ(bar("Coin/Count"), PlayerGlobalData::GetMonoyString(PlayerGD::r().CoinCount));
    EXPECT_GE(PlayerGD::r().CoinCount, 500 + 1900 + 150);
}

// A side bet that is the round's only win is counted up on the summary, as it is credited.
TEST_F(SummaryTest, ASideBetAloneIsShown) {
    Apply({.name = "side bet alone", .betWin = 40});
    const std::int64_t gems = PlayerGD::r().DiamonCount;
    BingoTimeSumaryCtrl* summary = Open();
    Advance(summary->m_StartAddLerpTime + 0.5);
    engine::GameObject* row = engine::GameObject::Find("Canvas/UIRoot/BingoTimeSummary/Content/BetWinObj");
    ASSERT_TRUE(row && row->activeInHierarchy());
    EXPECT_EQ(row->transform().Find("BetWinCount")->gameObject().GetComponent<engine::Text>()->text, "40");
    EXPECT_EQ(PlayerGD::r().DiamonCount - gems, 40);
}

// The lifetime gem statistics take the round's winnings and stake once, when the summary opens.
TEST_F(SummaryTest, LifetimeGemStatisticsTakeTheRoundOnce) {
    PlayerDataMannager::playerEarnZhuanshiCountForGame(100);
    PlayerDataMannager::playerLostZhuanshiCountForGame(40);
    // Earned grows by 5 * 2 = 10, from 100 to 110, and the stake by 5 * 3 cards = 15, from 40 to
    // 55. A second booking while the chain plays would add either amount again.
    Apply({.name = "5 a card, 3 cards, 2 bingos", .bet = 5, .cards = 3, .bingos = 2});
    PayOut(Open());
    EXPECT_EQ(PlayerDataMannager::playerEarnZhuanshiCountForGame(), 110);
    EXPECT_EQ(PlayerDataMannager::playerLostZhuanshiCountForGame(), 55);
}

// Completing the room's picture: the first time pays gems through its pop-up, the second and the third add
// a bonus each, and the third finishes the room's puzzles.
TEST_F(SummaryTest, LaterPuzzleCompletionsAddABonusEach) {
    struct Case {
        int before;  // completions before the round
        int bonus;   // bonus count added
        int finished;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.before);
        UIManager::instance()->CloseAll();
        BingoTimeSumaryCtrl::instance = {};
        PlayerDataMannager::SetFinishPuzzleTimes(c.before, 1);
        PlayerDataMannager::PuzzleCollectIsFinish(0);
        PlayerGlobalData::SpecilBounsCount(6);
        // The picture's size depends on the room's puzzle type, so it is looked up rather than
        // fixed, with the type clamped to 0 to 4 as index. One piece short before the round plus
        // one won completes it exactly.
        const int pieces = PlayerDataMannager::PuzzleTypeToCountList[static_cast<std::size_t>(
            std::clamp(PlayerDataMannager::NowLevelPuzzleType(), 0, 4))];
        Apply({.name = "the last piece", .pieces = 1, .collected = pieces - 1});
        BingoTimeSumaryCtrl* summary = Open();
        EXPECT_EQ(PlayerGlobalData::SpecilBounsCount(), 6 + c.bonus) << "credited as it opens";
        PayOut(summary);
        ASSERT_TRUE(summary->IsPaidOut());
        EXPECT_EQ(PlayerGlobalData::SpecilBounsCount(), 6 + c.bonus) << "and only then";
        EXPECT_EQ(PlayerDataMannager::GetFinishPuzzleTimes(1), c.before + 1);
        EXPECT_EQ(PlayerDataMannager::PuzzleCollectIsFinish(), c.finished);
    }
}

TEST_F(SummaryTest, EverySecondRoundOfARoomShowsAnInterstitial) {
    for (int plays : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(plays);
        PlayerGlobalData::playerPlayNowlevelTimes(plays);
        PlayerGD::w().IsBuyRemoveAd = false;
        // 0 is even, so the first condition is what keeps an unplayed room free of adverts; of 0
        // to 4 only 2 and 4 give one.
        EXPECT_EQ(BingoTimeSumaryCtrl::CheckPlayInterAd(), plays > 0 && plays % 2 == 0);
        PlayerGD::w().IsBuyRemoveAd = true;
        EXPECT_FALSE(BingoTimeSumaryCtrl::CheckPlayInterAd());
    }
}

TEST_F(SummaryTest, ANewRoomIsAnnouncedOnceAndStoredAsAnEvent) {
    Apply({.name = "level 5", .level = 5});
    PlayerDataMannager::InitUnlockedLevelData();
    BingoTimeSumaryCtrl* summary = Open();
    PayOut(summary);
    CanSaveEventManager* events = CanSaveEventManager::instance();
    auto event = events->GetEvent(ProjectDefine::NewThemeOpenEvent, false, false);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->data, "2") << "the lowest room opened and not yet unlocked";
    // The room is also noted in the player's record of announced rooms, and the second round at
    // the same level must not add another event.
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, std::vector<std::int32_t>{2});

    Step(60);
    UIManager::instance()->CloseAll();
    Apply({.name = "again", .level = 5});
    PayOut(Open());
    EXPECT_EQ(events->GetEvents(ProjectDefine::NewThemeOpenEvent, false, false).size(), 1u)
        << "announced once";
}

TEST_F(SummaryTest, ContinueAndLobbyActOnce) {
    Apply({.name = "nothing"});
    BingoTimeSumaryCtrl* summary = Open();
    PayOut(summary);
    ASSERT_FALSE(summary->IsLeaving());
    ASSERT_TRUE(Tap("Canvas/UIRoot/BingoTimeSummary/Content/ContinueButton"));
    // The bet screen opens over the summary at once; what could still reach the summary is the new-room
    // pop-up's answer or a press in the same frame.
    summary->DoLobbyThing();
    summary->OnClickContiuneBtn();
    Advance(1.5);
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu)) << "the first press wins";
    EXPECT_FALSE(IsShown(UIType::Dating2UI));
    EXPECT_EQ(UIManager::instance()->FindWindow(UIType::BingoTimeSumary), nullptr);
}

TEST_F(SummaryTest, Screenshot) {
    Apply({.name = "a good round", .bet = 3, .bingos = 4, .coins = 1250, .xp = 80, .pieces = 3, .boxes = 1});
    BingoTimeSumaryCtrl* summary = Open();
    Advance(5.5);
    EXPECT_TRUE(Shoot("summary-paying"));
    PayOut(summary);
    Advance(0.5);
    EXPECT_TRUE(Shoot("summary"));
}

// ---- a kill during the summary ----
// The summary runs in a child process (this test binary again, with a filter) on a data folder of the
// parent's, and kills itself at one moment of the pay-out; the parent then reads the records back as a
// restart does.

namespace {

constexpr const char* KillAtVariable = "BINGO_SUMMARY_KILL_AT";      // seconds after the summary opens
constexpr const char* KillDataVariable = "BINGO_SUMMARY_KILL_DATA";  // the data folder
constexpr std::int64_t CoinsBefore = 500, GemsBefore = 70;

// Every pay-out at once: gems of bingos, gem cells and the side bet, coins with the jackpot, experience,
// pieces, two boxes.
const RoundResult KilledRound{.name = "everything",
                              .bet = 5,
                              .bingos = 3,
                              .cellGems = 4,
                              .betWin = 6,
                              .coins = 1000,
                              .jackpotWon = true,
                              .jackpot = 900,
                              .xp = 40,
                              .pieces = 2,
                              .collected = 1,
                              .boxes = 2};

// A suite name of its own lets the child be started with a filter that matches exactly one test.
class SummaryKillTest : public SummaryTest {};

}  // namespace

TEST_F(SummaryKillTest, ChildRunsTheSummaryUntilItIsKilled) {
    const char* at = std::getenv(KillAtVariable);
    const char* folder = std::getenv(KillDataVariable);
    // In an ordinary run the variables are unset and the test skips; going on would end the whole
    // test process with it.
    if (!at || !folder) GTEST_SKIP() << "run by AKillAtAnyStageLosesNothingAndPaysNothingTwice";
    engine::Prefs::Open(folder);
    PlayerGD::w().CoinCount = CoinsBefore;
    PlayerGD::w().DiamonCount = GemsBefore;
    Apply(KilledRound);
    PlayerDataMannager::playerEarnZhuanshiCountForGame(0);
    PlayerDataMannager::playerLostZhuanshiCountForGame(0);
    // Saved before the window opens, so whatever the restart finds beyond this state was written
    // by the summary itself.
    PlayerGD::Save();  // the records as the round left them
    Open();
    const double killAt = std::atof(at);
    // For 0.0 the loop does not run, and the kill comes right after the one frame stepped by Open.
    for (double t = 0; t < killAt; t += 0.1) Advance(0.1);
    // SIGKILL cannot be caught: no destructor, exit handler or late flush runs, so only what has
    // been written to the folder by now survives.
    raise(SIGKILL);
}

TEST_F(SummaryKillTest, AKillAtAnyStageLosesNothingAndPaysNothingTwice) {
    // Opened; count-ups; gems flying; coins flying; experience; pieces; first box; second box; done.
    for (const double at : {0.0, 1.0, 2.4, 3.6, 4.6, 6.0, 8.0, 12.0, 20.0}) {
        SCOPED_TRACE(at);
        const std::filesystem::path folder = dataDir / ("killed-at-" + std::to_string(at));
        std::filesystem::create_directories(folder);
        const pid_t child = fork();
        if (child == 0) {
            // Set after the fork, so the variables exist in the child alone and the child test
            // still skips when the parent process reaches it.
            setenv(KillAtVariable, std::to_string(at).c_str(), 1);
            setenv(KillDataVariable, folder.c_str(), 1);
            execl("/proc/self/exe", "test_round",
                  "--gtest_filter=SummaryKillTest.ChildRunsTheSummaryUntilItIsKilled",
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without the exit handlers copied from
            // the parent, and the plain exit status then fails the signal check below.
            _exit(127);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        // The restart.
        playertest::ForgetPlayerState();
        // The parent's player state is dropped before this folder is opened, so that the checks
        // read the saved records and not values still held in memory.
        engine::Prefs::Open(folder);
        PlayerGlobalData::gameNowPlayLevel = 1;
        // 70 + 15 + 4 + 6 = 95 gems. Coins lie between 500 + 1900 + 300 = 2700 and 3200, the
        // spread coming from the two boxes.
        EXPECT_EQ(PlayerGD::r().DiamonCount, GemsBefore + 5 * 3 + 4 + 6);
        EXPECT_GE(PlayerGD::r().CoinCount, CoinsBefore + 1900 + 2 * 150);
        EXPECT_LE(PlayerGD::r().CoinCount, CoinsBefore + 1900 + 2 * 400);
        EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 0);
        EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 1);
        EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 40);
        EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), 3);
        // The lifetime figure counts only the bingos' 5 * 3 = 15, not the gems of cells and side
        // bet; the stake is 5 for each of the default 2 cards.
        EXPECT_EQ(PlayerDataMannager::playerEarnZhuanshiCountForGame(), 15);
        EXPECT_EQ(PlayerDataMannager::playerLostZhuanshiCountForGame(), 10);
    }
    // Points the store back at the fixture's own folder; otherwise what follows would work on the
    // last child's records.
    playertest::ForgetPlayerState();
    engine::Prefs::Open(dataDir);
}
