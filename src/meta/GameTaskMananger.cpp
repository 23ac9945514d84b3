/*
 * Holds the progress of each quest by table row id and moves it from running to finished as
 * reports arrive, and back to running when its day or week ends. OutInit loads the rows and the
 * stored map, UpdateByTaskType counts into the map, and CheckCompleteAllQuest then derives the
 * group quests from it. Changes are made in questCache and written out a frame later, except in
 * ReInitTask, which writes at once because it reads the text straight back.
 */
#include "meta/GameTaskMananger.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/render/Sprite.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/TableDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "player/StoredText.h"
#include "shared/JsonHelper.h"
#include "shared/TimeHelper.h"

using ClientServerLib::JsonHelper;
using ClientServerLib::TimeHelper;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Stored times come back from their offset as UTC; windows are local calendar days.
DateTime AsLocal(DateTime time) {
    return time.Kind() == engine::DateTimeKind::Utc ? time.ToLocalTime() : time;
}

// Drops the time of day, then adds one day: 14:30 on the 3rd gives 00:00 on the 4th.
DateTime NextLocalMidnight(DateTime now) {
    return now.Date().AddTicks(TimeSpan::TicksPerDay);
}

}  // namespace

// ---- windows ----

DateTime GameTaskMananger::GetStartTime(QuestGroupType type, DateTime now) {
    if (type == QuestGroupType::Weekly) return TimeHelper::GetWeekStartTime(now);
    return now.Date();
}

// Counts the days since the start: a daily quest is over at 1, while a weekly one still runs at 6
// and is over at 7.
bool GameTaskMananger::CheckTaskIsOutTime(QuestGroupType type, DateTime startTime) {
    const int days = TimeHelper::GetIntervalDay(AsLocal(startTime), DateTime::Now());
    return days >= (type == QuestGroupType::Weekly ? 7 : 1);
}

// At 23:59:30 this gives 86400 - 86370 = 30. Dropped fractions make the timer fire up to a second
// after midnight rather than before it, and at exactly 00:00:00 the result is a full day, not 0,
// so a re-arm does not fire again at once.
float GameTaskMananger::GetNextResetTime() {
    const DateTime now = DateTime::Now();
    const int secondsOfDay = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    return static_cast<float>(24 * 3600 - secondsOfDay);
}

std::shared_ptr<const engine::Sprite> GameTaskMananger::LoadTaskTypeIcon(QuestType type) {
    // The number is the fallback name, kept when the enum listing has no entry for the type.
    std::string name = std::to_string(static_cast<int>(type));
    for (const auto& entry : engine::EnumValuesOf<QuestType>())
        if (entry.value == type) name = std::string(entry.name);
    return ResourceManager::instance()->LoadAsset<engine::Sprite>(
        "Sprite", std::string(PlayerGlobalData::taskTypeIconpath) + name);
}

// ---- start, load and reset ----

void GameTaskMananger::OutInit() {
    if (isInit) return;
    isInit = true;
    // Without rows InitAllTask returns early and questCache stays unset, so reports, saves and the
    // midnight test do nothing.
    if (auto rows = TableDataMannager::Instance()->GetTableRowDatas<GameTaskConfig>()) taskConfigs = *rows;
    InitAllTask();
    ArmReInit();
}

// Nothing stored gives an empty map. Text that can't be decoded is passed to KeepDamaged before a
// later save replaces it under the key, and gives nullopt.
std::optional<GameTaskMananger::QuestMap> GameTaskMananger::ReadStoredQuests() const {
    const std::string text = StoredText::Read(taskSaveKey);
    if (text.empty()) return QuestMap{};
    std::string error;
    if (auto quests = JsonHelper::NewDecodeJosn<QuestMap>(text, &error)) {
        for (auto it = quests->begin(); it != quests->end();) {
            if (it->second)
                ++it;
            else
                it = quests->erase(it);  // a null entry holds no progress
        }
        return quests;
    }
    StoredText::KeepDamaged(taskSaveKey, text, error);
    return std::nullopt;
}

void GameTaskMananger::InitAllTask() {
    if (taskConfigs.empty()) return;
    // The map is built anew from the stored text, so an item pointer fetched before this call no
    // longer belongs to the cache; fetch it again by id.
    questCache = ReadStoredQuests().value_or(QuestMap{});
    for (const auto& row : taskConfigs) {
        // The lookup inserts a null pointer for an id not stored yet, and the test below fills it.
        // Stored ids without a table row are left in the map and saved back.
        std::shared_ptr<QuestSaveItem>& quest = (*questCache)[row->id];
        if (!quest) {
            quest = std::make_shared<QuestSaveItem>();
            quest->id = row->id;
        }
        switch (quest->state) {
            case QuestState::None:
                quest->Start(row->groupBy);
                break;
            case QuestState::InProgress:
            case QuestState::WaitReSet:
                // Inside its window the quest keeps its count; past it, it starts again even if it
                // was unfinished.
                if (CheckTaskIsOutTime(row->groupBy, quest->startTime)) quest->Start(row->groupBy);
                break;
            case QuestState::Finish:
            case QuestState::Fail:
                break;  // a reward not taken waits, whatever the day
        }
    }
    // Moves the limit to the coming midnight; left in the past, it would make Update reload on
    // every frame.
    nextResetTime = NextLocalMidnight(DateTime::Now());
    SaveTaskData();
}

void GameTaskMananger::ArmReInit() {
    SchudleManger* schudle = SchudleManger::instance();
    const SchudleManger::Action reInit(this, &GameTaskMananger::ReInitTask);
    // A re-init can come from Update or a report while the timer is still pending, so the old one
    // is removed first and only one remains.
    schudle->UnSchudle(reInit);
    schudle->Schudle(reInit, GetNextResetTime(), this);
}

void GameTaskMananger::ReInitTask() {
    // Written directly, not through SaveTaskData: InitAllTask reads the text back in this same
    // call, and progress still waiting for the deferred write would be lost.
    if (questCache) engine::Prefs::SetString(taskSaveKey, JsonHelper::NewToJson(*questCache));
    InitAllTask();
    ArmReInit();
}

void GameTaskMananger::Update() {
    // The scheduler's clock stops while the app is suspended; the wall clock does not.
    if (isInit && questCache && DateTime::Now() >= nextResetTime) ReInitTask();
}

// ---- progress ----

void GameTaskMananger::UpdateByTaskType(QuestType type, int count, bool isCheckAll) {
    if (count == 0) return;
    if (isInit && questCache && DateTime::Now() >= nextResetTime) ReInitTask();
    bool any = false;
    for (const auto& row : std::vector(taskConfigs)) {
        if (row->taskType != type) continue;
        any = true;
        std::shared_ptr<QuestSaveItem> quest = GetQuestSaveItemById(row->id);
        if (!quest || quest->state != QuestState::InProgress) continue;
        // The count isn't capped: 3 of 5 plus a report of 4 gives 7 and finishes. Later reports
        // skip the quest because it is no longer InProgress.
        quest->count += count;
        if (quest->count >= row->targetCount) {
            quest->state = QuestState::Finish;
            newFinish.push_back({row, quest});
        }
    }
    if (!any) return;
    // Runs after the counting, so a quest finished by this very report already counts for its
    // group.
    if (isCheckAll) CheckCompleteAllQuest();
    SaveTaskData();
}

void GameTaskMananger::CheckCompleteAllQuest() {
    for (const auto& row : taskConfigs) {
        if (row->taskType != QuestType::CompleteAll) continue;
        int others = 0;
        int finished = 0;
        for (const auto& other : taskConfigs) {
            // Complete-all rows are left out of the tally, or they would wait for themselves.
            if (other->groupBy != row->groupBy || other->taskType == QuestType::CompleteAll) continue;
            ++others;
            if (QuestIsFinish(*other)) ++finished;
        }
        std::shared_ptr<QuestSaveItem> quest = GetQuestSaveItemById(row->id);
        if (!quest || quest->state != QuestState::InProgress) continue;
        // The count shows how many of the others are done, and the goal is their number, not the
        // row's targetCount: with four others, 3 keeps it running and 4 finishes it.
        quest->count = finished;
        if (finished == others) {
            quest->state = QuestState::Finish;
            newFinish.push_back({row, quest});
        }
    }
    SaveTaskData();
}

// True checks at once; false waits for the next frame. The key SaveJob + 1 has the value of
// CompleteAllJob, which keeps the check apart from the deferred write.
void GameTaskMananger::UpdateCompleteAllQuest(bool isAsync) {
    if (isAsync)
        CheckCompleteAllQuest();
    else
        SchudleManger::instance()->NextFrameCallOnce(
            SaveJob + 1, SchudleManger::Action(this, &GameTaskMananger::CheckCompleteAllQuest));
}

std::shared_ptr<QuestSaveItem> GameTaskMananger::GetQuestSaveItemById(std::int32_t id) const {
    if (!questCache) return nullptr;
    auto it = questCache->find(id);
    return it == questCache->end() ? nullptr : it->second;
}

// WaitReSet counts as well, so a quest that has moved on from Finish still supports its group's
// complete-all quest until it restarts.
bool GameTaskMananger::QuestIsFinish(const GameTaskConfig& config) const {
    std::shared_ptr<QuestSaveItem> quest = GetQuestSaveItemById(config.id);
    return quest && (quest->state == QuestState::Finish || quest->state == QuestState::WaitReSet);
}

// ---- storing ----

void GameTaskMananger::SaveTaskData() {
    // Before a load there is no map, and the stored text must not be replaced by nothing.
    if (!questCache) return;
    SchudleManger::instance()->NextFrameCallOnce(
        SaveJob, SchudleManger::Action(this, &GameTaskMananger::WriteTaskData));
}

void GameTaskMananger::WriteTaskData() {
    if (questCache) engine::Prefs::SetString(taskSaveKey, JsonHelper::NewToJson(*questCache));
}
