/*
 * Checks how the player records are loaded, changed and saved. r() gives a record for reading and
 * loads it from its stored text when needed; w() gives it for writing and also queues a save for
 * the next frame. Clearn drops the loaded record, so the next r() reads the stored text again. The
 * tests make their writes inside InFrame and then step one frame, because a save can be seen only
 * after that step. The flushes counter shows how often the file itself was written.
 */
#include "player/PlayerDataBase.h"

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "player/StoredText.h"
#include "shared/JsonHelper.h"

using playertest::flushes;

namespace {

class PlayerRecordTest : public playertest::PlayerFixture {};

// Level is not a field of the stored record. GetBaseInfo fills it from PlayerGlobalData at the
// time of the call.
struct BaseInfo {  // the shape of the network layer's UserBaseInfo
    std::string UniqueId, GameId, Name, HeadPic;
    int Level = 0;
    int UserType = 0;
};

}  // namespace

TEST_F(PlayerRecordTest, FirstReadGivesTheDefaultsAndWritesNothing) {
    const PlayerGD& gd = PlayerGD::r();
    EXPECT_EQ(gd.CoinCount, 3000);
    EXPECT_EQ(gd.DiamonCount, 30);
    EXPECT_TRUE(gd.CanNotifications);
    EXPECT_FALSE(gd.IsBuyRemoveAd);
    EXPECT_EQ(PlayerData::r().Gender, 1);
    EXPECT_EQ(PlayerData::r().UserType, 1);
    // Gives a save that was queued by mistake time to run, so the empty texts below prove that r()
    // queues none.
    Step(3);
    EXPECT_EQ(Stored(PlayerGD::SaveKey), "");
    EXPECT_EQ(Stored(PlayerData::SaveKey), "");
    EXPECT_EQ(flushes, 0);
}

TEST_F(PlayerRecordTest, ManyWritesInOneFrameGiveOneSaveOnTheNextFrame) {
    InFrame([] {
        // Each w() asks for a save, yet ten of them lead to one. The default of 3000 grows to
        // 3010.
        for (int i = 0; i < 10; ++i) PlayerGD::w().CoinCount += 1;
    });
    EXPECT_EQ(Stored(PlayerGD::SaveKey), "") << "nothing is written in the frame of the writes";
    Step(1);
    EXPECT_EQ(flushes, 1);
    auto stored = ClientServerLib::JsonHelper::FromJson<PlayerGD>(Stored(PlayerGD::SaveKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CoinCount, 3010);
    Step(3);
    EXPECT_EQ(flushes, 1) << "no further save without a further write";

    InFrame([] { PlayerGD::w().DiamonCount = 99; });
    Step(1);
    EXPECT_EQ(flushes, 2);
}

TEST_F(PlayerRecordTest, EachRecordHasItsOwnSaveAndOneFrameWritesThemOnce) {
    InFrame([] {
        PlayerData::w().Name = "G_123456";
        PlayerGD::w().CoinCount = 1;
    });
    Step(1);
    EXPECT_EQ(flushes, 1) << "both saves run in one frame; its end writes the file once";
    EXPECT_NE(Stored(PlayerData::SaveKey).find("\"Name\":\"G_123456\""), std::string::npos);
    // The comma after the 1 keeps a longer number such as 10 or 1000 from matching.
    EXPECT_NE(Stored(PlayerGD::SaveKey).find("\"CoinCount\":1,"), std::string::npos);
}

TEST_F(PlayerRecordTest, StoredTextKeepsTheFieldOrderAndNulls) {
    InFrame([] { PlayerData::w().GameId = "42"; });
    Step(1);
    const std::string text = Stored(PlayerData::SaveKey);
    // rfind from position 0 can match only at the very start, so this tests how the text begins.
    EXPECT_EQ(
        text.rfind("{\"UniqueId\":\"\",\"GameId\":\"42\",\"FromUniqueId\":null,\"InviteCode\":null,", 0), 0u)
        << text;
    EXPECT_NE(text.find("\"Age\":0,\"Gender\":1,\"Email\":null,\"Regplat\":null,\"RegTime\":\""),
              std::string::npos);
    EXPECT_NE(text.find("\"UserType\":1}"), std::string::npos);
    // Calling w() is enough to queue a save, even when no field is changed.
    InFrame([] { PlayerGD::w(); });
    Step(1);
    const std::string gd = Stored(PlayerGD::SaveKey);
    EXPECT_NE(gd.find("\"ShareDailyTime\":\"0001-01-01T00:00:00\""), std::string::npos) << gd;
    EXPECT_NE(gd.find("\"NewOpenTheemNotifis\":[]"), std::string::npos) << gd;
}

TEST_F(PlayerRecordTest, OlderAndNewerTextsLoadWithDefaultsForMissingKeys) {
    // Taken before the load, so that the install time, which the text lacks, can be shown to come
    // from the loading and not from a fixed default.
    const engine::DateTime before = engine::DateTime::Now();
    engine::Prefs::SetString(
        PlayerGD::SaveKey,
        R"({"CoinCount":77,"DiamonCount":5,"NewOpenTheemNotifis":[2,4],"SomethingNew":true})");
    const PlayerGD& gd = PlayerGD::r();
    EXPECT_EQ(gd.CoinCount, 77);
    EXPECT_EQ(gd.DiamonCount, 5);
    EXPECT_EQ(gd.NewOpenTheemNotifis, (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(gd.CanNotifications);
    EXPECT_GE(gd.playerInstallAppTime, before) << "a text without the install time gets the time of loading";
    // Missing and unknown keys do not count as damage, so no copy is put aside.
    EXPECT_EQ(Stored(std::string(PlayerGD::SaveKey) + std::string(StoredText::BackupSuffix)), "");
}

TEST_F(PlayerRecordTest, EachUnreadableRecordIsKeptAsideAndLoggedBeforeDefaultsReplaceIt) {
    // One text for each way to fail: cut off, not an object, text for a number, a number for a
    // bool, and a bare null.
    const char* texts[] = {"{\"CoinCount\":", "[1,2]", "{\"CoinCount\":\"lots\"}", "{\"IsBuyRemoveAd\":7}",
                           "null"};
    const std::string backup = std::string(PlayerGD::SaveKey) + ".damaged";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        // Without this, r() would go on returning the record loaded in the round before and never
        // look at the new text.
        PlayerGD::Clearn();
        console.Clear();
        engine::Prefs::SetString(PlayerGD::SaveKey, texts[i]);
        EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
        // A later damage never replaces an earlier kept copy.
        const std::string kept = i == 0 ? backup : backup + "." + std::to_string(i);
        EXPECT_EQ(Stored(kept), texts[i]);
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, "\"" + kept + "\""));
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, "prefs.json"));
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Stored(i == 0 ? backup : backup + "." + std::to_string(i)), texts[i]);
    // Loading defaults wrote nothing, so the stored text is still the last one, null. It equals
    // the copy under .damaged.4, so no .damaged.5 is made.
    PlayerGD::Clearn();
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
    EXPECT_FALSE(engine::Prefs::HasKey(backup + ".5")) << "the same damaged text read again is kept once";

    InFrame(
        [] { PlayerGD::w().CoinCount = 5; });  // the next save replaces the unreadable text; the backups stay
    Step(1);
    EXPECT_EQ(Stored(backup + ".4"), "null");
    EXPECT_EQ(ClientServerLib::JsonHelper::FromJson<PlayerGD>(Stored(PlayerGD::SaveKey))->CoinCount, 5);
}

TEST_F(PlayerRecordTest, ARecordStoredAsANumberIsKeptAsideAndWarnedAbout) {
    // The store holds a number where the record's text belongs. The copy put aside is its text
    // form, 42.
    engine::Prefs::SetInt(PlayerData::SaveKey, 42);
    EXPECT_EQ(PlayerData::r().UserType, 1) << "defaults";
    EXPECT_EQ(Stored(std::string(PlayerData::SaveKey) + ".damaged"), "42");
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "PlayerDataSavekey.damaged"));
    InFrame([] { PlayerData::w().Name = "G_1"; });
    Step(1);
    EXPECT_EQ(ClientServerLib::JsonHelper::FromJson<PlayerData>(Stored(PlayerData::SaveKey))->Name, "G_1");
    EXPECT_EQ(Stored("PlayerDataSavekey.damaged"), "42") << "the next save leaves the backup alone";
}

TEST_F(PlayerRecordTest, ClearnReloadsTheLastSaveAndDropsUnsavedChanges) {
    InFrame([] { PlayerGD::w().CoinCount = 500; });
    Step(1);
    PlayerGD::w().CoinCount = 900;  // not saved yet
    PlayerGD::Clearn();
    EXPECT_EQ(PlayerGD::r().CoinCount, 500);
}

// The save queued by w() is still due after Clearn has dropped the record. It must write neither
// the dropped 900 nor the defaults over the stored 500.
TEST_F(PlayerRecordTest, APendingSaveAfterClearnLeavesTheStoredRecordAlone) {
    InFrame([] { PlayerGD::w().CoinCount = 500; });
    Step(1);
    InFrame([] {
        PlayerGD::w().CoinCount = 900;
        PlayerGD::Clearn();
    });
    Step(1);
    EXPECT_EQ(ClientServerLib::JsonHelper::FromJson<PlayerGD>(Stored(PlayerGD::SaveKey))->CoinCount, 500);
}

TEST_F(PlayerRecordTest, RecordsSurviveARestart) {
    InFrame([] {
        PlayerData::w().GameId = "g-1";
        PlayerData::w().InviteCode = "ABC123";
        PlayerGD::w().DiamonCount = 12;
        PlayerGD::w().IsBuyRemoveAd = true;
        PlayerGD::w().NewOpenTheemNotifis.push_back(3);
    });
    // Read before the restart as the value to compare with. The clock then moves on two hours, so
    // an install time taken anew at loading would differ from it.
    const engine::DateTime installed = PlayerGD::r().playerInstallAppTime;
    Step(1);
    Restart();
    clock->Advance(engine::TimeSpan(2, 0, 0));
    EXPECT_EQ(PlayerData::r().GameId, "g-1");
    EXPECT_EQ(PlayerData::r().InviteCode, "ABC123");
    // A text that was never set comes back as unset and not as an empty string.
    EXPECT_FALSE(PlayerData::r().FromPeople.has_value());
    EXPECT_EQ(PlayerGD::r().DiamonCount, 12);
    EXPECT_TRUE(PlayerGD::r().IsBuyRemoveAd);
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, (std::vector<std::int32_t>{3}));
    // Compared in universal time, so that only the moment counts and not how its zone was stored.
    EXPECT_EQ(PlayerGD::r().playerInstallAppTime.ToUniversalTime(), installed.ToUniversalTime());
}

TEST_F(PlayerRecordTest, BaseInfoCarriesTheLevelStoredWhenItIsAsked) {
    PlayerData::w().GameId = "g-7";
    PlayerData::w().Name = "G_000001";
    PlayerData::w().HeadPic = "05";
    PlayerGlobalData::PlayerCurrentLevel(4);
    BaseInfo info = PlayerData::r().GetBaseInfo<BaseInfo>();
    EXPECT_EQ(info.GameId, "g-7");
    EXPECT_EQ(info.Name, "G_000001");
    EXPECT_EQ(info.HeadPic, "05");
    EXPECT_EQ(info.UserType, 1);
    EXPECT_EQ(info.Level, 4);
    // The second call must give 9, which shows that the level is read anew each time and not kept
    // from the first call.
    PlayerGlobalData::PlayerCurrentLevel(9);
    EXPECT_EQ(PlayerData::r().GetBaseInfo<BaseInfo>().Level, 9);
}
