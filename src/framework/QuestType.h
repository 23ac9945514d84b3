#pragma once
// Quest kinds, a 32-bit integer in the quest table's taskType column. The quest manager counts progress by it.

#include <cstdint>

#include "engine/core/Fields.h"

enum class QuestType : std::int32_t {
    PlayAnyRound = 0,
    DaubTiles = 1,
    PowerUpUse = 2,
    PlayJackpotRound = 3,
    SingleBingo = 4,
    DoubleBingo = 5,
    TripleBingo = 6,
    MegaBingo = 7,
    InviteFriends = 8,
    CompleteAll = 9,
};
ENGINE_ENUM(QuestType, PlayAnyRound, DaubTiles, PowerUpUse, PlayJackpotRound, SingleBingo, DoubleBingo, TripleBingo,
            MegaBingo, InviteFriends, CompleteAll)
