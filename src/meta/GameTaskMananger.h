#pragma once
// Quest progress by quest type: the daily and weekly quests of the table "GameTaskConfig", restarted when
// their day or week is over, counted from the round's reports, a group's complete-all quest finished when
// every other quest of the group is, the quests just finished collected for the summary and the lobby, and
// everything stored under "GameTaskMannagerKey". A scene singleton that lives for the run; main thread only.
//
// Windows are tested at the one-time start, at the re-arm just after each local midnight (scheduled, and also
// noticed on the first frame past midnight, so a suspension across midnight resets on time) and before every
// report, so progress made after midnight counts in the new day.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/GameTaskConfig.h"
#include "framework/SingleObject.h"
#include "meta/QuestSaveItem.h"
#include "shared/CTuple.h"

namespace engine {
class Sprite;
}

class GameTaskMananger : public SingleObject<GameTaskMananger> {
public:
    using QuestMap = std::map<std::int32_t, std::shared_ptr<QuestSaveItem>>;
    using FinishedQuest =
        ClientServerLib::CTuple<std::shared_ptr<GameTaskConfig>, std::shared_ptr<QuestSaveItem>>;

    static constexpr std::string_view taskSaveKey = "GameTaskMannagerKey";
    // The scheduler key of the deferred write; several saves in one frame give one write.
    static constexpr int SaveJob = 0x4D455401;
    static constexpr int CompleteAllJob = 0x4D455402;  // UpdateCompleteAllQuest's deferred check

    // The one-time start (the lobby calls it each time it opens): reads the table, loads and resets, arms the
    // midnight re-arm. Nothing after the first call in a run.
    void OutInit();
    // Adds count to every running quest of the type; a quest reaching its target finishes and is announced.
    void UpdateByTaskType(QuestType type, int count, bool isCheckAll = true);
    void CheckCompleteAllQuest();
    void UpdateCompleteAllQuest(bool isAsync);
    std::shared_ptr<QuestSaveItem> GetQuestSaveItemById(std::int32_t id) const;
    bool QuestIsFinish(const GameTaskConfig& config) const;
    std::vector<FinishedQuest> GetNewFinish() const { return newFinish; }
    void ClearnNewFinish() { newFinish.clear(); }
    void SaveTaskData();

    const std::vector<std::shared_ptr<GameTaskConfig>>& TaskConfigs() const { return taskConfigs; }
    bool IsInit() const { return isInit; }

    static engine::DateTime GetStartTime(QuestGroupType type, engine::DateTime now);
    static bool CheckTaskIsOutTime(QuestGroupType type, engine::DateTime startTime);
    static std::shared_ptr<const engine::Sprite> LoadTaskTypeIcon(QuestType type);
    // Seconds from now to the next local midnight: 24 h less the time of day in whole seconds.
    static float GetNextResetTime();

    void Update() override;

private:
    void InitAllTask();
    void ReInitTask();
    void ArmReInit();
    void WriteTaskData();
    std::optional<QuestMap> ReadStoredQuests() const;

    std::optional<QuestMap> questCache;
    bool isInit = false;
    std::vector<std::shared_ptr<GameTaskConfig>> taskConfigs;
    std::vector<FinishedQuest> newFinish;
    engine::DateTime nextResetTime;  // local; the first midnight after the last load and reset
};
