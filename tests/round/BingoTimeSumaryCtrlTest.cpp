#include "round/BingoTimeSumaryCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Button.h"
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
    int bet = 0, cards = 2, bingos = 0;
    int cellGems = 0, betWin = 0, coins = 0;
    bool jackpotWon = false;
    std::int64_t jackpot = 0;
    int xp = 0, level = 1, levelXp = 0;
    int pieces = 0, collected = 0;
    int boxes = 0;
};

struct Expected {
    std::int64_t gems = 0;  // added to the balance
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
         {.gems = 10, .collected = 8, .completions = 1}},
        {{.name = "two boxes", .boxes = 2}, {.coinsMin = 300, .coinsMax = 798}},
    };
    for (const auto& [round, expected] : cases) {
        SCOPED_TRACE(round.name);
        UIManager::instance()->CloseAll();
        BingoTimeSumaryCtrl::instance = {};
        PlayerDataMannager::SetFinishPuzzleTimes(0, 1);
        PlayerDataMannager::PuzzleCollectIsFinish(0);
        Apply(round);
        const std::int64_t gems = PlayerGD::r().DiamonCount, coins = PlayerGD::r().CoinCount;
        BingoTimeSumaryCtrl* summary = Open();
        ASSERT_NE(summary, nullptr);
        PayOut(summary);
        ASSERT_TRUE(summary->IsPaidOut());
        EXPECT_EQ(PlayerGD::r().DiamonCount - gems, expected.gems);
        EXPECT_GE(PlayerGD::r().CoinCount - coins, expected.coinsMin);
        EXPECT_LE(PlayerGD::r().CoinCount - coins, expected.coinsMax);
        EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), expected.level);
        EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), expected.levelXp);
        EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), expected.collected);
        EXPECT_EQ(PlayerDataMannager::GetFinishPuzzleTimes(1), expected.completions);
        if (expected.jackpotAfter >= 0) {
            EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), expected.jackpotAfter);
        }
    }
}

TEST_F(SummaryTest, TheJackpotStaysUntilItsCoinsAreCredited) {
    Apply({.name = "jackpot", .jackpotWon = true, .jackpot = 900});
    BingoTimeSumaryCtrl* summary = Open();
    EXPECT_EQ(summary->RoundCoins(), 900);
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 900) << "not zeroed before the credit";
    PayOut(summary);
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 0);
}

TEST_F(SummaryTest, EverySecondRoundOfARoomShowsAnInterstitial) {
    for (int plays : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(plays);
        PlayerGlobalData::playerPlayNowlevelTimes(plays);
        PlayerGD::w().IsBuyRemoveAd = false;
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
