#pragma once
// The state of one quest in its day or week, a 32-bit integer in the stored progress.

#include <cstdint>

#include "engine/core/Fields.h"

enum class QuestState : std::int32_t {
    None = 0,  // never started
    InProgress = 1,
    Finish = 2,     // target reached, reward not taken
    Fail = 3,       // nothing sets it
    WaitReSet = 4,  // reward taken, waits for the next day or week
};
ENGINE_ENUM(QuestState, None, InProgress, Finish, Fail, WaitReSet)
