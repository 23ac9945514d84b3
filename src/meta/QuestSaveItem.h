#pragma once
// The stored progress of one quest: its id, the progress (not capped at the target), its state and the local
// time at which its current day or week began. Written under its field names in this order.

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "framework/QuestGroupType.h"
#include "meta/QuestState.h"

struct QuestSaveItem {
    std::int32_t id = 0;
    std::int32_t count = 0;
    QuestState state = QuestState::None;
    engine::DateTime startTime;
    ENGINE_FIELDS(QuestSaveItem, id, count, state, startTime)

    // Starts the quest's current window: InProgress, count 0, the start of the day or week of now.
    void Start(QuestGroupType type);
};
