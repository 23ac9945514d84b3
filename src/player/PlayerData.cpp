/*
 * Reads the current level here, so the header needs no PlayerGlobalData.h.
 */
#include "player/PlayerData.h"

#include "player/PlayerGlobalData.h"

std::int32_t PlayerData::CurrentLevel() {
    return PlayerGlobalData::PlayerCurrentLevel();
}
