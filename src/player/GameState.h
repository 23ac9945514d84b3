#pragma once
// The state of a round, held by the game-data hub (PlayerDataMannager::gameState). Every write posts
// message 103 (ProjectMessage::OnGameMainStateChange) with the state before the write.

#include <cstdint>

#include "engine/core/Fields.h"

enum class GameState : std::int32_t {
    Stop = 0,
    PlayIng = 1,
    Init = 2,
    GameOver = 3,
    AutoSelect = 4,  // never set by the game flow
};
ENGINE_ENUM(GameState, Stop, PlayIng, Init, GameOver, AutoSelect)
