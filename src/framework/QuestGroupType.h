#pragma once
// Quest groups, a 32-bit integer in the quest table's groupBy column: daily quests restart each day, weekly ones
// each week.

#include <cstdint>

#include "engine/core/Fields.h"

enum class QuestGroupType : std::int32_t { Daily = 0, Weekly = 1 };
ENGINE_ENUM(QuestGroupType, Daily, Weekly)
