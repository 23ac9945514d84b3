/*
 * Checks the balance, round, tool stock, number draw and call speed code of PlayerDataMannager
 * against small fixed cases. Balance and state changes queue messages that a probe component
 * receives on later frames, so those tests act first, step some frames and then compare the
 * received list in order. Tool changes live in memory and reach the stored preferences when a save
 * is asked for, which is why the tests look at both the getter and the stored text. The values are
 * static and shared by the tests, so the base fixture forgets them before and after each one.
 */
#include "player/PlayerDataMannager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PlayerFixture.h"
#include "framework/AppConst.h"

using playertest::flushes;

namespace {

class GameDataHubTest : public playertest::PlayerFixture {
protected:
    // One test turns debug on. A destructor runs even when a test ends early, so the flag cannot
    // leak into the next one.
    ~GameDataHubTest() override { AppConst::IsDebug = false; }
};

using Received = std::vector<std::pair<int, std::string>>;

}  // namespace

// From 3000 coins and 30 diamonds, 3000 - 500 + 100 gives 2600 and 30 + 7 gives 37. The last
// change passes false and adds no message, yet its amount is in the saved record.
TEST_F(GameDataHubTest, BalanceChangesPostTheOldBalanceAndSaveTheRecordOnce) {
    auto& probe = Probe();
    // The three changes share one frame, so their save requests end in a single flush.
    InFrame([] {
        PlayerDataMannager::ChangeCoin(-500, true);
        PlayerDataMannager::ChangeDiamon(7, true);
        PlayerDataMannager::ChangeCoin(100, false);
    });
    EXPECT_EQ(PlayerGD::r().CoinCount, 2600);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 37);
    Step(3);
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(probe.received, (Received{{1, "3000"}, {20, "30"}}));
    EXPECT_NE(Stored(PlayerGD::SaveKey).find("\"CoinCount\":2600,\"DiamonCount\":37,"), std::string::npos);
}

TEST_F(GameDataHubTest, RoundStatePostsThePreviousStateEvenWhenUnchanged) {
    auto& probe = Probe();
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Init);
    PlayerDataMannager::gameState(GameState::PlayIng);
    PlayerDataMannager::gameState(GameState::PlayIng);
    PlayerDataMannager::gameState(GameState::GameOver);
    // Init is 2, PlayIng 1 and GameOver 3. The second write, PlayIng over PlayIng, gives the
    // middle entry.
    Step(4);
    // The handler sees the state stored last and the state before each write.
    EXPECT_EQ(probe.received, (Received{{103, "2 now 3"}, {103, "1 now 3"}, {103, "1 now 3"}}));
}

TEST_F(GameDataHubTest, ResetOnGameStartOpensARoundAtInit) {
    auto& probe = Probe();
    PlayerDataMannager::gameState(GameState::GameOver);
    PlayerDataMannager::TatalBetNumber = 40;
    PlayerDataMannager::UserIsGetBigJiangDiao = true;
    PlayerDataMannager::getBoxForNowBureau = PlayerDataMannager::nowBureauGetPuzzle = 2;
    PlayerDataMannager::nowBureauBetWin = 9;
    PlayerDataMannager::ResetOnGameStart();
    EXPECT_EQ(PlayerDataMannager::CardCount, 2);
    EXPECT_EQ(PlayerDataMannager::TatalBetNumber, 0);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Init);
    EXPECT_FALSE(PlayerDataMannager::UserIsGetBigJiangDiao);
    EXPECT_EQ(PlayerDataMannager::getBoxForNowBureau + PlayerDataMannager::nowBureauGetPuzzle +
                  PlayerDataMannager::nowBureauBetWin,
              0);
    Step(3);
    // The first entry is the test's own move from Init (2) to GameOver (3), the second the reset's
    // move back from 3. Both arrive after the reset, hence "now 2".
    EXPECT_EQ(probe.received, (Received{{103, "2 now 2"}, {103, "3 now 2"}}));
}

TEST_F(GameDataHubTest, TheFirstStockHoldsTwoOfEachCountedTool) {
    // Null here and set after the counts below: the first read builds the stock.
    EXPECT_EQ(PlayerDataMannager::allToolsData(), nullptr);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AddBall_1), 2);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Puzzle), -1);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AddTime), 0);
    // Nine tools at 2 each make 18; the -1 read for uncounted types does not lower the sum.
    EXPECT_EQ(PlayerDataMannager::GetAllToolsCount(), 18);
    EXPECT_NE(PlayerDataMannager::allToolsData(), nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerDataMannager::PlayerGameToolsDataKey))
        << "loading stores nothing";
}

TEST_F(GameDataHubTest, ToolChangesSpreadOverTiersAndNeverGoBelowZero) {
    // RarePower stands for a group: its 10 is split as 4, 3 and 3 over tools that start at 2,
    // giving 6, 5 and 5.
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::RarePower, 10, true);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AddBall_1), 6);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::ZhuanShi), 5);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AutoSelect1), 5);
    const Hashtable stored = Hashtable::parse(Stored("PlayerGameToolsData"));
    EXPECT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored.at("NULL"), -1);

    // 2 - 5 would be -3 and is held at 0.
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Bingo, -5, false);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Bingo), 0);
    EXPECT_EQ(Hashtable::parse(Stored("PlayerGameToolsData")).at("Bingo"), 2) << "not saved without isSave";

    const std::string before = Stored("PlayerGameToolsData");
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Diamond, 3, true);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Diamond), -1);
    EXPECT_NE(Stored("PlayerGameToolsData"), before) << "the stock is still stored, with Bingo at 0 now";

    // AddTime is not in the first stock, so this adds an entry, and the restart shows that it
    // comes back from the file.
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::AddTime, 4, true);
    Restart();
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AddTime), 4);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Bingo), 0);
}

TEST_F(GameDataHubTest, ToolChangesPostNoMessageOfTheirOwn) {
    auto& probe = Probe();
    InFrame([] {
        PlayerDataMannager::ChangeToolsCount(BingoNodeType::EpicPower, 6, true);
        PlayerDataMannager::ChangeToolsCount(BingoNodeType::Xp, -1, true);
    });
    Step(3);
    EXPECT_TRUE(probe.received.empty());
    // The first 18, plus 6 spread over the group, minus 1.
    EXPECT_EQ(PlayerDataMannager::GetAllToolsCount(), 23);
}

TEST_F(GameDataHubTest, AnUnreadableStockIsKeptAsideAndTheFirstStockUsed) {
    // Valid JSON, but an array cannot map tool keys to counts. The text survives under the same
    // key with ".damaged" added.
    engine::Prefs::SetString("PlayerGameToolsData", "[1,2,3]");
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Box), 2);
    EXPECT_EQ(Stored("PlayerGameToolsData.damaged"), "[1,2,3]");
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "PlayerGameToolsData"));
}

TEST_F(GameDataHubTest, ToolKeysMapBothWays) {
    EXPECT_EQ(PlayerDataMannager::ToolsTypeToKey(BingoNodeType::Coin), "AddCoin");
    EXPECT_EQ(PlayerDataMannager::ToolsTypeToKey(BingoNodeType::EpicPower), "NULL");
    EXPECT_EQ(PlayerDataMannager::ToolsKeyToType("AddXp"), BingoNodeType::Xp);
    EXPECT_EQ(PlayerDataMannager::ToolsKeyToType("AutoSelect4"), BingoNodeType::AutoSelect4);
    // The way back loses information: EpicPower becomes "NULL", and "NULL" becomes None.
    EXPECT_EQ(PlayerDataMannager::ToolsKeyToType("NULL"), BingoNodeType::None);
    EXPECT_EQ(PlayerDataMannager::ToolsKeyToType("Coin"), BingoNodeType::None);
}

TEST_F(GameDataHubTest, AverageAllocGivesTheRemainderToTheFirstParts) {
    struct Case {
        int all, count;
        std::vector<std::int32_t> parts;
    };
    // Division truncates toward zero and the remainder is handed out one unit at a time from the
    // front: 10 over 3 is 3 each with 1 left, -10 is -3 each with -1 left. The parts add up to the
    // whole amount.
    for (const Case& c : {Case{10, 3, {4, 3, 3}}, Case{-10, 3, {-4, -3, -3}}, Case{2, 3, {1, 1, 0}},
                          Case{0, 2, {0, 0}}, Case{9, 1, {9}}, Case{-1, 4, {-1, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.all) + " over " + std::to_string(c.count));
        EXPECT_EQ(PlayerDataMannager::AverageAlloc(c.all, c.count), c.parts);
    }
    // A count of zero or less gives no list at all, so a caller must test the result before using
    // it.
    EXPECT_FALSE(PlayerDataMannager::AverageAlloc(5, 0));
    EXPECT_FALSE(PlayerDataMannager::AverageAlloc(5, -2));
}

TEST_F(GameDataHubTest, CallSpeedLevelsGiveTheirIntervals) {
    struct Case {
        int level;
        float seconds;
    };
    // Levels 1 to 5 give 8 minus the level in seconds; 0 and 6 lie outside the bar and give 1.
    for (Case c : {Case{1, 7}, Case{2, 6}, Case{3, 5}, Case{4, 4}, Case{5, 3}, Case{0, 1}, Case{6, 1}}) {
        SCOPED_TRACE(c.level);
        PlayerDataMannager::systemyCallNumberSpeedLevel(c.level);
        EXPECT_EQ(PlayerDataMannager::callNumberSpeedToTime(), c.seconds);
    }
    // Starts above the 7 seconds of level 1 so that the first comparison holds.
    float slower = 8;
    for (int level = 1; level <= 5; ++level) {
        PlayerDataMannager::systemyCallNumberSpeedLevel(level);
        EXPECT_LT(PlayerDataMannager::callNumberSpeedToTime(), slower) << "every step of the bar calls faster";
        slower = PlayerDataMannager::callNumberSpeedToTime();
    }
    AppConst::IsDebug = true;
    PlayerDataMannager::systemyCallNumberSpeedLevel(5);
    EXPECT_EQ(PlayerDataMannager::callNumberSpeedToTime(), 1);
    // Debug is still on, but level 3 keeps its normal 5 seconds, unlike level 5 just above.
    engine::Prefs::DeleteKey("systemyCallNumberSpeedLevel");
    EXPECT_EQ(PlayerDataMannager::callNumberSpeedToTime(), 5) << "the default level is 3";
}

TEST_F(GameDataHubTest, NumberDrawsAreDistinctAndLeaveTheRestOfTheRangeInThePool) {
    const auto column = PlayerDataMannager::CreateNumbersForRange(16, 31, 5, true);
    ASSERT_EQ(column.size(), 5u);
    std::set<std::int32_t> seen(column.begin(), column.end());
    EXPECT_EQ(seen.size(), 5u);
    // The upper bound is excluded: 16 to 30 are 15 numbers, so drawing 5 leaves 10 in the pool.
    EXPECT_TRUE(std::all_of(column.begin(), column.end(), [](int n) { return n >= 16 && n < 31; }));
    EXPECT_EQ(PlayerDataMannager::canUseNumbers.size(), 10u);
    for (int n : column)
        EXPECT_EQ(
            std::count(PlayerDataMannager::canUseNumbers.begin(), PlayerDataMannager::canUseNumbers.end(), n),
            0);

    // Asking for 20 out of 15 numbers returns the 15, with no repeats to fill the gap.
    const auto all = PlayerDataMannager::CreateNumbersForRange(1, 16, 20, true);
    EXPECT_EQ(std::set<std::int32_t>(all.begin(), all.end()).size(), 15u);
    EXPECT_TRUE(PlayerDataMannager::CreateNumbersForRange(1, 76, 0, true).empty());
}
