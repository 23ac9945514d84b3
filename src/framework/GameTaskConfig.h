#pragma once
// One row of the quest table "GameTaskConfig" (assets GameData/ExcleTable), read by TableDataMannager; the
// rows are shared by every reader. The quest manager of the lobby counts progress against them.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "framework/BingoNodeType.h"
#include "framework/QuestGroupType.h"
#include "framework/QuestType.h"

struct GameTaskConfig {
    static constexpr std::string_view TableName = "GameTaskConfig";

    std::int32_t id = 0;  // quest id, the key of the stored progress
    QuestGroupType groupBy = QuestGroupType::Daily;
    QuestType taskType = QuestType::PlayAnyRound;
    std::string title;
    std::string descript;   // a format with {0} = targetCount
    std::string finishTip;  // a format with {0} = targetCount
    std::int32_t targetCount = 0;
    std::int32_t duration = 0;
    BingoNodeType rewardType = BingoNodeType::None;  // Coin pays coins, ZhuanShi gems
    std::int32_t rewardCount = 0;

    // The texts as shown: every "{0}" replaced by targetCount.
    std::string DescriptText() const { return WithTarget(descript); }
    std::string FinishTipText() const { return WithTarget(finishTip); }

    ENGINE_FIELDS(GameTaskConfig, id, groupBy, taskType, title, descript, finishTip, targetCount, duration,
                  rewardType, rewardCount)

private:
    std::string WithTarget(std::string text) const {
        for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
            text.replace(at, 3, std::to_string(targetCount));
        return text;
    }
};
