/*
 * Checks how the room table is parsed, cached and used for unlocking, bets, puzzles and jackpots.
 * Most tests write a table into a temporary assets folder, point the resources at it and forget
 * the player state, so that the next getter loads the new text. Parsing is all or nothing: one bad
 * room rejects the table and the getters fall back to their empty answers. Values that change
 * during play are kept apart from the table, in stored maps keyed by room number that start from
 * the table or from zero.
 */
#include "player/RoomTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "PlayerFixture.h"
#include "engine/core/Resources.h"

namespace {

// Runs the hub against a room table of the test's own, in a temporary assets folder.
class RoomTableTest : public playertest::PlayerFixture {
protected:
    // The resource root is global, so it goes back to the shipped assets, or later tests would
    // look in this test's temporary folder.
    ~RoomTableTest() override { engine::Resources::SetRoot(BINGO_ASSETS_DIR); }

    // Replaces the table in use. The unnamed stream closes at the end of its statement, so the
    // file is complete before anything reads it. Forgetting the state comes last because tables
    // already cached would otherwise go on answering.
    void UseRoomTable(const std::string& text) {
        const auto folder = dataDir / "assets";
        std::filesystem::create_directories(folder / "GameData");
        std::ofstream(folder / "GameData" / "GameLevelData.json") << text;
        engine::Resources::SetRoot(folder);
        playertest::ForgetPlayerState();
    }

    // Builds one valid room as JSON text. Overrides must start with a comma and are added behind
    // the defaults, so an overridden key appears twice and the tests depend on the later value
    // winning.
    static std::string Room(const std::string& overrides = "") {
        std::string room =
            R"({"unlocklevel":1,"hasJackpot":true,"paytype":2,"jackpot":1000,"boundspool":200,)"
            R"("spritetype":"0,1,2","spritecomplishreward":10,"yazhulevel":[100,200])";
        return room + overrides + "}";
    }
};

}  // namespace

TEST_F(RoomTableTest, TheShippedTableHoldsEveryRoomWithItsRules) {
    ASSERT_EQ(PlayerGlobalData::GetLevelCount(), 16);
    EXPECT_FALSE(console.Contains(engine::LogType::Warning, "Room table"));
    const std::map<int, std::string> themed{
        {2, "Pirate"}, {4, "GoldMiner"}, {6, "ThreePigs"}, {8, "EgyptianDiamonds"}, {16, "Gift"}};
    // Starting at 0 makes the first comparison demand at least 1; from then on each room must open
    // at a higher level than the one before.
    int previousUnlock = 0;
    for (int room = 1; room <= 16; ++room) {
        SCOPED_TRACE(room);
        const Hashtable* entry = PlayerDataMannager::GetGameDataByGameLevel(room);
        ASSERT_NE(entry, nullptr);
        const bool isThemed = themed.count(room) > 0;
        EXPECT_EQ(entry->at("theme"), isThemed ? themed.at(room) : "VdioBingo");
        EXPECT_EQ(PlayerDataMannager::IsSpecilLevel(room), isThemed)
            << "themed rooms plan one bingo per card";
        EXPECT_GT(PlayerGlobalData::GetUnlockLevel(room), previousUnlock);
        previousUnlock = PlayerGlobalData::GetUnlockLevel(room);
        EXPECT_GE(entry->at("yazhulevel").size(), 2u);
    }
    EXPECT_EQ(PlayerGlobalData::GetUnlockLevel(1), 1) << "the first room is open from the start";
    EXPECT_EQ(PlayerDataMannager::GetGameDataByGameLevel(17), nullptr);
    EXPECT_EQ(PlayerGlobalData::GetLevelDataBylevel(0), nullptr);
}

TEST_F(RoomTableTest, AMalformedTableYieldsNoRoomsAndOneWarning) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case breaks one rule, from the JSON itself through room numbering without gaps and
    // missing keys to value types and ranges.
    const std::vector<Case> cases{
        {"not JSON", "{\"1\": "},
        {"not an object", "[1,2]"},
        {"a gap", "{\"1\":" + Room() + ",\"3\":" + Room() + "}"},
        {"a key that is no room", "{\"1\":" + Room() + ",\"x\":" + Room() + "}"},
        {"a room that is no object", "{\"1\":5}"},
        {"a missing key", R"({"1":{"unlocklevel":1}})"},
        {"a text level", "{\"1\":" + Room(",\"unlocklevel\":\"1\"") + "}"},
        {"a number flag", "{\"1\":" + Room(",\"hasJackpot\":1") + "}"},
        {"an unknown puzzle type", "{\"1\":" + Room(",\"spritetype\":\"0,7\"") + "}"},
        {"a puzzle type that is no number", "{\"1\":" + Room(",\"spritetype\":\"0,,1\"") + "}"},
        {"one bet level", "{\"1\":" + Room(",\"yazhulevel\":[5]") + "}"},
        {"a bet of nothing", "{\"1\":" + Room(",\"yazhulevel\":[5,0]") + "}"},
        {"a negative jackpot", "{\"1\":" + Room(",\"jackpot\":-1") + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(RoomTable::Parse(c.text, error));
        EXPECT_FALSE(error.empty());

        UseRoomTable(c.text);
        // Warnings are counted per case, so those of the case before must go first.
        console.Clear();
        EXPECT_EQ(PlayerGlobalData::GetLevelCount(), 0);
        EXPECT_EQ(PlayerDataMannager::GetGameDataByGameLevel(1), nullptr);
        EXPECT_FALSE(PlayerGlobalData::GetLevelHasJackpot(1));
        EXPECT_EQ(PlayerGlobalData::GetUnlockLevel(1), -1);
        EXPECT_TRUE(PlayerDataMannager::GetNewOpenTheme().empty());
        EXPECT_TRUE(PlayerDataMannager::yaZhuLevel().empty());
        EXPECT_EQ(PlayerDataMannager::GetBigJingData(1), nullptr);
        // The getters above ask many times, yet each cache warns once: a rejected table is
        // remembered as empty, not parsed again on the next call.
        EXPECT_EQ(console.Count(engine::LogType::Warning, "Room table"), 2)
            << "once for each of the two caches";
    }
}

TEST_F(RoomTableTest, AnEmptyPuzzleListReadsAsTypeZero) {
    UseRoomTable("{\"1\":" + Room(",\"spritetype\":\"\"") + "}");
    EXPECT_EQ(PlayerDataMannager::NowLevelPuzzleType(), 0);
    EXPECT_EQ(PlayerDataMannager::GetPuzzleCount(-1), 6);
    // The default is written into the loaded table itself, so code reading the raw entry sees the
    // same type 0 as the getters.
    EXPECT_EQ(PlayerGlobalData::gameLevelData().at("1").at("spritetype"), "0");
}

TEST_F(RoomTableTest, ExtraKeysAndTextsAreAllowed) {
    std::string error;
    // Room 2 comes before room 1 in the text: the numbers must be complete, but their order is
    // free.
    const auto table = RoomTable::Parse(
        "{\"2\":" + Room(",\"title\":\"T\",\"theme\":\"Gift\",\"new\":[1]") + ",\"1\":" + Room() + "}",
        error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->size(), 2u);
    EXPECT_TRUE(RoomTable::Parse("{}", error)) << "no rooms at all is a table";
}

TEST_F(RoomTableTest, AMissingTableIsTriedAgainOnceItIsThere) {
    const auto folder = dataDir / "empty-assets";
    std::filesystem::create_directories(folder);
    engine::Resources::SetRoot(folder);
    playertest::ForgetPlayerState();
    // A missing file is not remembered, unlike a malformed one. The root changes below without a
    // ForgetPlayerState, and the next lookup must still find the table.
    EXPECT_EQ(PlayerDataMannager::GetGameDataByGameLevel(1), nullptr);
    engine::Resources::SetRoot(BINGO_ASSETS_DIR);
    EXPECT_NE(PlayerDataMannager::GetGameDataByGameLevel(1), nullptr);
}

TEST_F(RoomTableTest, BetLevelLookupKeepsTheFirstOfEquallyNearLevels) {
    UseRoomTable("{\"1\":" + Room() + ",\"2\":" + Room(",\"yazhulevel\":[100,180]") + "}");
    PlayerGlobalData::gameNowPlayLevel = 1;
    EXPECT_EQ(PlayerDataMannager::yaZhuLevel(), (std::vector<std::int32_t>{100, 200}));
    // 150 is 50 away from both 100 and 200, and the tie goes to the lower index. In room 2 the
    // distances are 50 and 30, so index 1 wins.
    EXPECT_EQ(PlayerDataMannager::GetYaZhulevelIndex(150), 0);
    EXPECT_EQ(PlayerDataMannager::GetYaZhulevelIndex(190), 1);
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerDataMannager::GetYaZhulevelIndex(150), 1);
    PlayerGlobalData::gameNowPlayLevel = 3;
    // The 0 here points at no level, because the list is empty; a caller must check the list
    // before indexing it.
    EXPECT_EQ(PlayerDataMannager::GetYaZhulevelIndex(150), 0) << "a room without levels";
}

TEST_F(RoomTableTest, PuzzleTypesFollowTheCompletionsAndRepeatTheLast) {
    UseRoomTable("{\"1\":" + Room() + "}");
    struct Case {
        int done, type, pieces;
    };
    // The completions index the list "0,1,2", and from the third on the index stays at the last
    // entry. Types 0, 1 and 2 have 6, 12 and 24 pieces.
    for (Case c : {Case{0, 0, 6}, Case{1, 1, 12}, Case{2, 2, 24}, Case{3, 2, 24}, Case{10, 2, 24}}) {
        SCOPED_TRACE(c.done);
        // -1 stands for the current room, which is why the getters below see the new count.
        PlayerDataMannager::SetFinishPuzzleTimes(c.done, -1);
        EXPECT_EQ(PlayerDataMannager::NowLevelPuzzleType(), c.type);
        EXPECT_EQ(PlayerDataMannager::GetPuzzleCount(-1), c.pieces);
    }
}

TEST_F(RoomTableTest, NewlyOpenedRoomsAreThoseReachedAndNotYetMarked) {
    // The unlock levels are 1, 3 and 2, out of room order, so the tests can tell room order from
    // unlock order.
    UseRoomTable("{\"1\":" + Room() + ",\"2\":" + Room(",\"unlocklevel\":3") +
                 ",\"3\":" + Room(",\"unlocklevel\":2") + "}");
    EXPECT_EQ(PlayerDataMannager::GetNewOpenTheme(), (std::vector<std::int32_t>{1}));
    PlayerDataMannager::InitUnlockedLevelData();
    EXPECT_TRUE(PlayerDataMannager::GetNewOpenTheme().empty());
    PlayerGlobalData::PlayerCurrentLevel(3);
    // Level 3 reaches both rooms. They come back by room number, although room 3 opens at a lower
    // level than room 2.
    EXPECT_EQ(PlayerDataMannager::GetNewOpenTheme(), (std::vector<std::int32_t>{2, 3}));
    PlayerDataMannager::SetLevelIsUnlocked(3, true);
    // Room 2 is missing from the map rather than stored as false; no entry counts as not yet
    // marked.
    EXPECT_EQ(Stored("playerUnlockLevelDataKey"), R"({"1":true,"3":true})");
    EXPECT_EQ(PlayerDataMannager::GetNewOpenTheme(), (std::vector<std::int32_t>{2}));
}

TEST_F(RoomTableTest, RoomRecordsStartFromTheTableAndAreStoredAtOnce) {
    UseRoomTable("{\"1\":" + Room() + ",\"2\":" + Room(",\"jackpot\":5000,\"boundspool\":300") + "}");
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 5000);
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), 300);
    EXPECT_EQ(PlayerDataMannager::PlayerStartGameCoinForDiamon(), 300);
    EXPECT_EQ(PlayerDataMannager::PlayerStartDajingNumber(), 5000);
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 0);
    EXPECT_EQ(PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(), "");
    // Reading was enough to create and store the record of room 2. Room 1 has none because nothing
    // has asked for it yet.
    EXPECT_EQ(Stored("gameDataBigJiangData"),
              R"({"2":{"jackpot":5000,"boundspool":300,"diamoncount":0,"firstgetdiamontime":""}})");

    // Larger than 32 bits can hold, so the jackpot must stay 64-bit through the setter, the JSON
    // text and the reload.
    PlayerDataMannager::DaJiangNumber(9000000000);
    PlayerDataMannager::playerGameDiamonCount(3);
    PlayerDataMannager::PlayerGameCoinForDiamon(450);
    PlayerDataMannager::PlayerGetFirstGetGameDiamonTime("638000000000000000");
    Restart();
    // The current room is kept in memory and lost in the restart, so it is set again before the
    // getters that depend on it.
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 9000000000);
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 3);
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), 450);
    EXPECT_EQ(PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(), "638000000000000000");
    // This first request for room 1 takes its 1000 from the table, untouched by the values of room
    // 2.
    EXPECT_EQ(PlayerDataMannager::GetDajiangNumber(1), 1000);
    EXPECT_EQ(PlayerDataMannager::GetBigJingData(7), nullptr) << "a room not in the table has no record";
}

TEST_F(RoomTableTest, ManyJackpotUpdatesInOneFrameAreStoredOnceOnTheNextFrame) {
    UseRoomTable("{\"1\":" + Room() + "}");
    InFrame([] {
        for (int i = 1; i <= 50; ++i) PlayerDataMannager::SaveDajiangNumber(1, 1000 + i);
        // The fifty calls share one pending save, which writes whatever the record holds when it
        // runs.
        EXPECT_EQ(SchudleManger::instance()->PendingFrameCount(), 1u);
    });
    EXPECT_EQ(Hashtable::parse(Stored("gameDataBigJiangData")).at("1").at("jackpot"), 1000)
        << "the record was stored when it was made, the updates wait";
    // Memory is ahead of the store at this point: 1050 here, 1000 there until the next frame.
    EXPECT_EQ(PlayerDataMannager::GetDajiangNumber(1), 1050);
    Step(1);
    EXPECT_EQ(Hashtable::parse(Stored("gameDataBigJiangData")).at("1").at("jackpot"), 1050);
    // Shows that the pending mark is cleared once a save has run; if it stayed set, this 7 would
    // not reach the store.
    InFrame([] { PlayerDataMannager::SaveDajiangNumber(1, 7); });
    Step(1);
    EXPECT_EQ(Hashtable::parse(Stored("gameDataBigJiangData")).at("1").at("jackpot"), 7);
    PlayerDataMannager::SaveDajiangNumber(9, 5);  // no such room: nothing at all
    EXPECT_EQ(SchudleManger::instance()->PendingFrameCount(), 0u);
}

TEST_F(RoomTableTest, JackpotStepsStayWithinTheirRange) {
    // Both start outside the expected range on the far side, so the first draw replaces them.
    int low = 1000, high = 0;
    for (int i = 0; i < 5000; ++i) {
        const int step = PlayerDataMannager::bigJiangAddPerSecode();
        low = std::min(low, step);
        high = std::max(high, step);
    }
    // Both ends can be drawn, 10 and 199. With 190 possible steps, 5000 draws make missing an end
    // very unlikely.
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 199);
}

TEST_F(RoomTableTest, PerRoomValuesAreStoredAsMapsOfRoomNumbers) {
    UseRoomTable("{\"1\":" + Room() + ",\"2\":" + Room() + "}");
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerDataMannager::PuzzleCollectIsFinish(), 0);
    PlayerDataMannager::PuzzleCollectIsFinish(1);
    PlayerDataMannager::ThisLevelCollectPuzzleCount(4);
    PlayerDataMannager::playerIntoLevelTimes(2);
    EXPECT_EQ(Stored("zizuZirpalyerCollectFinishSpriteBylevel"), R"({"2":1})");
    EXPECT_EQ(Stored("zizuZirplayerNowGetMapAllCount"), R"({"2":4})");
    // The getter compares with 1, so 2 reads as 0, like a room without an entry.
    PlayerDataMannager::PuzzleCollectIsFinish(2);
    EXPECT_EQ(PlayerDataMannager::PuzzleCollectIsFinish(), 0) << "only 1 reads as finished";
    Restart();
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), 4);
    EXPECT_EQ(PlayerDataMannager::playerIntoLevelTimes(), 2);
    PlayerGlobalData::gameNowPlayLevel = 1;
    EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), 0);

    // The key is not a room number, so the map as a whole is rejected: the count reads 0 and the
    // old text is kept aside.
    engine::Prefs::SetString("playerIntolevelTimeskey", R"({"two":1})");
    // The map may already be cached from the reads above, and the planted text is seen on a fresh
    // load.
    playertest::ForgetPlayerState();
    EXPECT_EQ(PlayerDataMannager::playerIntoLevelTimes(), 0);
    EXPECT_EQ(Stored("playerIntolevelTimeskey.damaged"), R"({"two":1})");
}
