/*
 * Exercises the quest manager against a settable clock: reports raise the counts of matching daily
 * and weekly quests, a quest finishes at its target, and the end of its day or week starts it
 * again unless its reward is still waiting. Progress is held in live items and written as one JSON
 * text on a later frame, so tests that look at the stored text step some frames first. Game time
 * and the wall clock can be moved apart, which is how a sleeping app is played out.
 */
#include "meta/GameTaskMananger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/core/Prefs.h"
#include "engine/render/Sprite.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Quest ids of the table in assets/GameData/ExcleTable/Sources/GameTaskConfig.json.
constexpr int DailyRounds = 1;     // PlayAnyRound, target 3
constexpr int DailyDaubs = 2;      // DaubTiles, target 60
constexpr int DailyDouble = 5;     // DoubleBingo, target 1
// Its count is the number of finished quests among 1 to 5, so it finishes at 5.
constexpr int DailyAll = 6;        // CompleteAll
constexpr int WeeklyRounds = 101;  // PlayAnyRound, target 30
constexpr int WeeklyTriple = 104;  // TripleBingo, target 3

class QuestTest : public metatest::MetaUiFixture {
protected:
    // Local time is UTC+8, so stored times carry an offset and local midnight is not UTC midnight.
    QuestTest() { SetLocalNow(DateTime(2026, 3, 16, 23, 50, 0)); }  // a Monday

    // The local kind matters: 23:50 at UTC+8 is 15:50 UTC, whereas the same digits taken as UTC
    // would be 07:50 of the next local day.
    void SetLocalNow(DateTime local) {
        clock->SetLocalOffset(TimeSpan(8, 0, 0));
        clock->SetUtcNow(DateTime::SpecifyKind(local, DateTimeKind::Local));
    }
    GameTaskMananger& Start() {
        GameTaskMananger& quests = *GameTaskMananger::instance();
        quests.OutInit();
        return quests;
    }
    // Gives the manager's live item, so tests also set count and state through it.
    std::shared_ptr<QuestSaveItem> Quest(int id) {
        return GameTaskMananger::instance()->GetQuestSaveItemById(id);
    }
    std::vector<int> NewFinishIds() {
        std::vector<int> ids;
        for (const auto& finished : GameTaskMananger::instance()->GetNewFinish())
            ids.push_back(finished.A->id);
        return ids;
    }
    // Counts the writes of the stored progress.
    int WritesOver(int frames) {
        // Compares the text once a frame: two writes within one frame count as one, and a write of
        // the same text is not seen.
        int writes = 0;
        std::string last = Stored("GameTaskMannagerKey");
        for (int i = 0; i < frames; ++i) {
            Step(1);
            const std::string now = Stored("GameTaskMannagerKey");
            if (now != last) ++writes;
            last = now;
        }
        return writes;
    }
};

}  // namespace

TEST_F(QuestTest, WindowsStartAtMidnightOrSundayAndEndByCalendarDays) {
    const DateTime monday(2026, 3, 16, 23, 50, 0, DateTimeKind::Local);
    EXPECT_EQ(GameTaskMananger::GetStartTime(QuestGroupType::Daily, monday),
              DateTime(2026, 3, 16, DateTimeKind::Local));
    const DateTime wednesday(2026, 3, 18, 9, 30, 15, 250, DateTimeKind::Local);
    // The week begins on Sunday: from Wednesday the 18th it goes back three days to the 15th.
    EXPECT_EQ(GameTaskMananger::GetStartTime(QuestGroupType::Weekly, wednesday),
              DateTime(2026, 3, 15, 0, 0, 0, 250, DateTimeKind::Local));  // the fraction of a second stays

    struct Case {
        QuestGroupType group;
        DateTime start;
        DateTime now;
        bool over;
    };
    // The end is exclusive. A week from Sunday the 15th still runs at 23:59:59 on the 21st and is
    // over at 00:00:00 on the 22nd.
    const Case cases[] = {
        {QuestGroupType::Daily, DateTime(2026, 3, 16), DateTime(2026, 3, 16, 23, 59, 59), false},
        {QuestGroupType::Daily, DateTime(2026, 3, 16), DateTime(2026, 3, 17, 0, 1, 0), true},
        {QuestGroupType::Weekly, DateTime(2026, 3, 15), DateTime(2026, 3, 21, 23, 59, 59), false},
        {QuestGroupType::Weekly, DateTime(2026, 3, 15), DateTime(2026, 3, 22, 0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        SetLocalNow(c.now);
        EXPECT_EQ(GameTaskMananger::CheckTaskIsOutTime(c.group,
                                                       DateTime::SpecifyKind(c.start, DateTimeKind::Local)),
                  c.over);
        // Read back from the stored text, the start is the UTC instant of local midnight.
        EXPECT_EQ(GameTaskMananger::CheckTaskIsOutTime(
                      c.group, DateTime::SpecifyKind(c.start, DateTimeKind::Local).ToUniversalTime()),
                  c.over);
    }
}

TEST_F(QuestTest, TheFirstStartStoresEveryQuestInTheGoldenForm) {
    Start();
    Step(2);  // saved on the next frame
    const std::string stored = Stored("GameTaskMannagerKey");
    const std::string daily = R"({"id":1,"count":0,"state":1,"startTime":"2026-03-16T00:00:00+08:00"})";
    // The 5 is the length of the opening brace, the quoted key and its colon.
    EXPECT_EQ(stored.substr(0, 5 + daily.size()), R"({"1":)" + daily) << stored;
    EXPECT_NE(stored.find(R"("101":{"id":101,"count":0,"state":1,"startTime":"2026-03-15T00:00:00+08:00"})"),
              std::string::npos)
        << stored;

    // A restart reads the same text back and writes it unchanged; an id the table no longer has stays.
    std::string withOld = stored;
    // Goes in just before the closing brace of the whole object, so the text stays valid JSON.
    withOld.insert(withOld.size() - 1,
                   R"(,"999":{"id":999,"count":4,"state":2,"startTime":"2026-03-10T00:00:00+08:00"})");
    engine::Prefs::SetString("GameTaskMannagerKey", withOld);
    GameTaskMananger* quests = GameTaskMananger::instance();
    // Destroyed at once rather than at a later point, so that Start gets a new manager that has to
    // read the stored text.
    engine::DestroyImmediate(quests);
    Start();
    Step(2);
    EXPECT_EQ(Stored("GameTaskMannagerKey"), withOld);
    EXPECT_EQ(Quest(999)->count, 4);
}

TEST_F(QuestTest, ProgressFinishesAtTheTargetAndTheCompleteAllFollows) {
    GameTaskMananger& quests = Start();
    quests.UpdateByTaskType(QuestType::DoubleBingo, 3);
    // The count is not cut to the target: a report of 3 against a target of 1 stays 3.
    EXPECT_EQ(Quest(DailyDouble)->count, 3);
    EXPECT_EQ(Quest(DailyDouble)->state, QuestState::Finish);
    quests.UpdateByTaskType(QuestType::DoubleBingo, 2);
    EXPECT_EQ(Quest(DailyDouble)->count, 3);           // finished quests take no more
    quests.UpdateByTaskType(QuestType::MegaBingo, 5);  // no quest of that type
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 0);
    EXPECT_EQ(Quest(DailyRounds)->count, 0);

    // The daily complete-all counts the other daily quests that are finished.
    EXPECT_EQ(Quest(DailyAll)->count, 1);
    // With DoubleBingo already done, these three reports bring the finished daily quests to four;
    // SingleBingo below is the fifth.
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 3);
    quests.UpdateByTaskType(QuestType::DaubTiles, 60);
    quests.UpdateByTaskType(QuestType::PowerUpUse, 5);
    EXPECT_EQ(Quest(DailyAll)->state, QuestState::InProgress);
    quests.UpdateByTaskType(QuestType::SingleBingo, 3);
    EXPECT_EQ(Quest(DailyAll)->count, 5);
    EXPECT_EQ(Quest(DailyAll)->state, QuestState::Finish);
    // Ids stand in the order of finishing; 6 comes last because the fifth quest's finish completes
    // it.
    EXPECT_EQ(NewFinishIds(), (std::vector<int>{5, 1, 2, 3, 4, 6}));
    EXPECT_EQ(Quest(WeeklyRounds)->count, 3);  // weekly quests of the same types counted too
    quests.ClearnNewFinish();
    EXPECT_TRUE(quests.GetNewFinish().empty());
}

TEST_F(QuestTest, TwoReportsInOneFrameGiveOneWrite) {
    GameTaskMananger& quests = Start();
    // Lets the first save go out, so that it is not counted below.
    Step(2);
    InFrame([&] {
        quests.UpdateByTaskType(QuestType::DaubTiles, 1);
        quests.UpdateByTaskType(QuestType::DaubTiles, 1);
    });
    EXPECT_EQ(WritesOver(3), 1);
    EXPECT_NE(Stored("GameTaskMannagerKey").find(R"("2":{"id":2,"count":2,)"), std::string::npos);
}

TEST_F(QuestTest, AFinishedRewardWaitsAcrossDaysAndATakenOneRestartsAtMidnight) {
    GameTaskMananger& quests = Start();
    quests.UpdateByTaskType(QuestType::DoubleBingo, 1);
    quests.UpdateByTaskType(QuestType::TripleBingo, 1);
    Quest(WeeklyTriple)->count = 1;
    step = 1;
    // Eleven minutes in one-second frames take 23:50 to 00:01 on the 17th.
    Advance(11 * 60);                                          // past midnight: the re-arm ran
    EXPECT_EQ(Quest(DailyDouble)->state, QuestState::Finish);  // its reward was not taken
    EXPECT_EQ(Quest(DailyDouble)->count, 1);
    EXPECT_EQ(Quest(DailyDaubs)->startTime.ToLocalTime(), DateTime(2026, 3, 17, DateTimeKind::Local));
    EXPECT_EQ(Quest(WeeklyTriple)->count, 1);  // the week goes on

    Quest(DailyDouble)->state = QuestState::WaitReSet;  // the quest window paid it
    quests.SaveTaskData();
    step = 60;  // a day in minute-long frames
    // From 00:01 this crosses the next midnight, now with the reward taken.
    Advance(24 * 3600);
    EXPECT_EQ(Quest(DailyDouble)->state, QuestState::InProgress);
    EXPECT_EQ(Quest(DailyDouble)->count, 0);
}

TEST_F(QuestTest, ASuspensionAcrossMidnightResetsOnTheFirstReport) {
    GameTaskMananger& quests = Start();
    quests.UpdateByTaskType(QuestType::DaubTiles, 10);
    // The app sleeps: the wall clock moves on, game time does not.
    clock->Advance(TimeSpan(0, 0, 20, 0));
    // The report has to check the day before it adds. Adding first would give 14, or lose the 4 in
    // the reset.
    quests.UpdateByTaskType(QuestType::DaubTiles, 4);
    EXPECT_EQ(Quest(DailyDaubs)->count, 4);  // the new day's progress is kept
    EXPECT_EQ(Quest(DailyDaubs)->startTime.ToLocalTime(), DateTime(2026, 3, 17, DateTimeKind::Local));
}

TEST_F(QuestTest, ASuspensionAcrossMidnightResetsOnTheFirstFrameAfterIt) {
    Start();
    GameTaskMananger::instance()->UpdateByTaskType(QuestType::DaubTiles, 10);
    clock->Advance(TimeSpan(0, 0, 20, 0));
    Step(1);
    EXPECT_EQ(Quest(DailyDaubs)->count, 0);
    Step(2);
    EXPECT_EQ(Stored("GameTaskMannagerKey").find(R"("2":{"id":2,"count":10,)"), std::string::npos);
}

TEST_F(QuestTest, AnUndecodableTextIsKeptAsideAndTheQuestsStartAfresh) {
    // Valid JSON, but the id is a word where a number belongs, so decoding is what fails.
    engine::Prefs::SetString("GameTaskMannagerKey", R"({"1":{"id":"one"}})");
    Start();
    EXPECT_EQ(Stored("GameTaskMannagerKey.damaged"), R"({"1":{"id":"one"}})");
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1) << console.Text();
    EXPECT_EQ(Quest(DailyRounds)->state, QuestState::InProgress);
    Step(2);
    EXPECT_EQ(Stored("GameTaskMannagerKey").substr(0, 5), R"({"1":)");
}

TEST_F(QuestTest, TheCompleteAllCountsFinishedAndPaidQuests) {
    GameTaskMananger& quests = Start();
    // States are set directly, without reports, so only the complete-all quest 106 shows up as
    // newly finished.
    for (int id : {101, 102, 103, 105}) Quest(id)->state = QuestState::Finish;
    quests.CheckCompleteAllQuest();
    EXPECT_EQ(Quest(106)->count, 4);
    EXPECT_EQ(Quest(106)->state, QuestState::InProgress);
    Quest(104)->state = QuestState::WaitReSet;
    quests.CheckCompleteAllQuest();
    EXPECT_EQ(Quest(106)->state, QuestState::Finish);
    EXPECT_EQ(NewFinishIds(), (std::vector<int>{106}));
}

TEST_F(QuestTest, TheMidnightDelayCountsWholeSeconds) {
    SetLocalNow(DateTime(2026, 3, 16, 23, 59, 59, 500));
    // The half second is dropped from the time of day: 86400 - 86399 gives 1, not 0.5.
    EXPECT_FLOAT_EQ(GameTaskMananger::GetNextResetTime(), 1.0f);
    SetLocalNow(DateTime(2026, 3, 16, 0, 0, 0));
    // Exactly at midnight the wait is a full day, not zero, which would be due again at once.
    EXPECT_FLOAT_EQ(GameTaskMananger::GetNextResetTime(), 86400.0f);
}

TEST_F(QuestTest, EveryQuestTypeHasItsIcon) {
    // Walks the enum itself, so a type added without an icon fails here under its own name.
    for (const auto& entry : engine::EnumValuesOf<QuestType>()) {
        SCOPED_TRACE(entry.name);
        EXPECT_NE(GameTaskMananger::LoadTaskTypeIcon(entry.value), nullptr);
    }
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}
