/*
 * Checks the stored player values, level arithmetic, text formatting and per-room maps of
 * PlayerGlobalData. Plain values are read from and written to the preferences under fixed key
 * texts, while the per-room play counts pass through a map cached in memory. A test that plants
 * stored text by hand must therefore drop that cache before reading. Per-room getters take no room
 * argument and answer for gameNowPlayLevel, so the tests set it first and set it again after a
 * restart.
 */
#include "player/PlayerGlobalData.h"

#include <gtest/gtest.h>

#include "PlayerFixture.h"

using playertest::flushes;

namespace {

class PlayerGlobalsTest : public playertest::PlayerFixture {};

}  // namespace

TEST_F(PlayerGlobalsTest, MissingKeysReadTheirDefaultsAndWritesUseTheKeyTexts) {
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 1);
    EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 0);
    EXPECT_EQ(PlayerGlobalData::SpecilBounsCount(), 6);
    EXPECT_EQ(PlayerGlobalData::playerNowPassGamelevel(), 1);
    EXPECT_EQ(PlayerGlobalData::isInstallFirstNoAds(), 1);
    EXPECT_EQ(PlayerGlobalData::gameRateState(), 0);

    PlayerGlobalData::playTimes(3);
    PlayerGlobalData::gameRateLastLevel(5);
    PlayerGlobalData::isInstallFirstNoAds(7);
    // The key texts are spelled out because they are the names under which existing saves hold the
    // values; a changed text would make a saved value read as its default.
    EXPECT_EQ(engine::Prefs::GetInt("playerPalyBingoTimeTimes"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("playerGameRateLastKey"), 5);
    EXPECT_EQ(PlayerGlobalData::isInstallFirstNoAds(), 0) << "anything but 1 reads 0";
    EXPECT_EQ(flushes, 0) << "plain writes are not flushed";
}

TEST_F(PlayerGlobalsTest, ExperienceNeededFollowsTheLevelTable) {
    struct Case {
        int level, need;
    };
    // The need is 200 at level 1, 500 at level 2, 1000 at 3 and 7, and 1500 from 8 on. Levels
    // below 1 match no step and also get 1500.
    for (Case c : {Case{1, 200}, Case{2, 500}, Case{3, 1000}, Case{7, 1000}, Case{8, 1500}, Case{40, 1500},
                   Case{0, 1500}, Case{-3, 1500}}) {
        SCOPED_TRACE(c.level);
        PlayerGlobalData::PlayerCurrentLevel(c.level);
        EXPECT_EQ(PlayerGlobalData::levelUpNeedSpinTimes(), c.need);
    }
    PlayerGlobalData::PlayerCurrentLevel(2);
    PlayerGlobalData::PlayerXpNumber(250);
    // -1 means the stored experience: 250 of the 500 needed at level 2 is 0.5. A given amount is
    // not capped, so 750 gives 1.5.
    EXPECT_FLOAT_EQ(PlayerGlobalData::GetLevelProgress(-1), 0.5f);
    EXPECT_FLOAT_EQ(PlayerGlobalData::GetLevelProgress(750), 1.5f);
    EXPECT_EQ(PlayerGlobalData::GetLevelUpReward(3), 250);
}

TEST_F(PlayerGlobalsTest, AmountsAreGroupedOnlyFromTenToTheGroupSize) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    // With groups of three, separators start at 1000. Negative amounts stay ungrouped, and the
    // last case is the largest 64-bit value, which must not overflow on the way.
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{100000, "100,000"},
                   Case{1234567, "1,234,567"}, Case{-5000, "-5000"},
                   Case{9223372036854775807, "9,223,372,036,854,775,807"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(PlayerGlobalData::GetMonoyString(c.amount, ',', 3), c.text);
    }
    // A group size of 0 means no grouping and must not end in a division by zero or an endless
    // loop.
    EXPECT_EQ(PlayerGlobalData::GetMonoyString(123456, ' ', 0), "123456");
    EXPECT_EQ(PlayerGlobalData::GetMonoyString(123456, '.', 2), "12.34.56");
}

TEST_F(PlayerGlobalsTest, BigNumbersAndFractionsFormatAsTheScreensShowThem) {
    struct Case {
        int number;
        const char* text;
    };
    // Both limits are exclusive: exactly 1000 has no unit yet, and exactly 1000000 still counts in
    // k.
    for (Case c : {Case{-7, "-7"}, Case{1000, "1000"}, Case{1500, "1.50k"}, Case{1000000, "1000.00k"},
                   Case{2500000, "2.50M"}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PlayerGlobalData::GetBigNumberString(c.number, "f2"), c.text);
    }
    EXPECT_EQ(PlayerGlobalData::GetBigNumberString(1500, "F0"), "2k");
    // Gives the fraction with its point but without the leading zero, to stand behind a whole
    // number drawn separately; a whole amount or zero digits gives an empty text.
    EXPECT_EQ(PlayerGlobalData::GetMoneyFloatUnit(3.0f, 1), "");
    EXPECT_EQ(PlayerGlobalData::GetMoneyFloatUnit(2.5f, 1), ".5");
    EXPECT_EQ(PlayerGlobalData::GetMoneyFloatUnit(12.25f, 2), ".25");
    EXPECT_EQ(PlayerGlobalData::GetMoneyFloatUnit(2.5f, 0), "");
}

TEST_F(PlayerGlobalsTest, RemainingTimeCountsDownAndRestsAtZero) {
    const engine::DateTime start = engine::DateTime::Now();
    // 1:02:03 has passed, so 4:00:00 leaves 2:57:57. One day and 2:03:04 leaves a day and 1:01:01,
    // shown without the day, and 1:00:00 is already over.
    clock->Advance(engine::TimeSpan(1, 2, 3));
    EXPECT_EQ(PlayerGlobalData::GetShengYuTime(engine::TimeSpan(4, 0, 0), start), "02:57:57");
    EXPECT_EQ(PlayerGlobalData::GetShengYuTime(engine::TimeSpan(1, 2, 3, 4), start), "01:01:01")
        << "whole days are dropped";
    EXPECT_EQ(PlayerGlobalData::GetShengYuTime(engine::TimeSpan(1, 0, 0), start), "00:00:00");
    EXPECT_EQ(PlayerGlobalData::GetShengYuTime(engine::TimeSpan(4, 0, 0), start.ToUniversalTime()),
              "02:57:57")
        << "a start of another kind is the same instant";
    EXPECT_EQ(PlayerGlobalData::TotalCanGetSpecilBounsTime(), engine::TimeSpan(4, 0, 0));
    // Asked twice to show that the total does not grow from call to call.
    EXPECT_EQ(PlayerGlobalData::TotalCanGetSpecilBounsTime(), engine::TimeSpan(4, 0, 0));
}

TEST_F(PlayerGlobalsTest, InstallTimeForNowMeasuresFromTheRecordAndSchedulesItsSave) {
    // The record must exist before the clock moves, as the time is measured from it.
    InFrame([] { PlayerGD::r(); });
    clock->Advance(engine::TimeSpan(49, 0, 0));
    engine::TimeSpan since;
    InFrame([&] { since = PlayerGlobalData::playerInstallTimeForNow(); });
    EXPECT_GE(since.TotalHours(), 49.0);
    // The upper bound leaves 0.1 hour for the clock time the frames themselves add.
    EXPECT_LT(since.TotalHours(), 49.1);
    // InFrame has ended its own frame, so the save scheduled for the next one runs here.
    Step(1);
    EXPECT_NE(Stored(PlayerGD::SaveKey), "");
}

TEST_F(PlayerGlobalsTest, PlayCountIsKeptPerRoomAndAnUnchangedValueWritesNothing) {
    PlayerGlobalData::gameNowPlayLevel = 3;
    EXPECT_EQ(PlayerGlobalData::playerPlayNowlevelTimes(), 0);
    // Room 3 already reads 0, so writing 0 changes nothing and no key appears.
    PlayerGlobalData::playerPlayNowlevelTimes(0);
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerGlobalData::playerPlayCurrentLevelTimeskey));

    PlayerGlobalData::playerPlayNowlevelTimes(2);
    PlayerGlobalData::gameNowPlayLevel = 5;
    PlayerGlobalData::playerPlayNowlevelTimes(1);
    EXPECT_EQ(Stored(PlayerGlobalData::playerPlayCurrentLevelTimeskey), R"({"3":2,"5":1})");

    Restart();
    PlayerGlobalData::gameNowPlayLevel = 3;
    EXPECT_EQ(PlayerGlobalData::playerPlayNowlevelTimes(), 2);
    engine::Prefs::SetString(PlayerGlobalData::playerPlayCurrentLevelTimeskey, "garbage");
    // Without dropping the cached map, the getter would still answer 2 and the planted text would
    // go unread.
    PlayerGlobalData::ResetForTests();
    EXPECT_EQ(PlayerGlobalData::playerPlayNowlevelTimes(), 0) << "an unreadable map starts empty";

    // Stored values read through the framework's JSON conversions: numeric text, halves to even.
    engine::Prefs::SetString(PlayerGlobalData::playerPlayCurrentLevelTimeskey, R"({"3":"4","5":2.5,"6":3.5})");
    PlayerGlobalData::ResetForTests();
    // 2.5 becomes 2 and 3.5 becomes 4; room 5 tells this apart from rounding halves up, which
    // would give 3.
    for (auto [room, count] : {std::pair{3, 4}, std::pair{5, 2}, std::pair{6, 4}}) {
        PlayerGlobalData::gameNowPlayLevel = room;
        EXPECT_EQ(PlayerGlobalData::playerPlayNowlevelTimes(), count) << room;
    }
}

TEST_F(PlayerGlobalsTest, LastBetLevelIsRememberedPerRoomForThisRunOnly) {
    PlayerGlobalData::gameNowPlayLevel = 2;
    // -1 stands for no bet yet in this room, which keeps it apart from index 0.
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), -1);
    PlayerGlobalData::lastYaZhuLevel(3);
    PlayerGlobalData::gameNowPlayLevel = 4;
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), -1);
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), 3);
    Restart();
    PlayerGlobalData::gameNowPlayLevel = 2;
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), -1);
}

TEST_F(PlayerGlobalsTest, RoundWinningsResetTogether) {
    PlayerGlobalData::getCoinForNowBureau = 10;
    PlayerGlobalData::getXpForNowBureau = 20;
    PlayerGlobalData::getZhuanShiForNowBureau = 30;
    PlayerGlobalData::ResetOnGameStart();
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau + PlayerGlobalData::getXpForNowBureau +
                  PlayerGlobalData::getZhuanShiForNowBureau,
              0);
}
