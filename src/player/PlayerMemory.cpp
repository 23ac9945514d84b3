/*
 * Empties five in-memory stores together, so that no cached value outlives the stored data it was
 * read from.
 */
#include "player/PlayerMemory.h"

#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/TouristGuideStateStore.h"

void PlayerMemory::Forget() {
    PlayerData::Clearn();
    PlayerGD::Clearn();
    PlayerGlobalData::ResetForTests();
    PlayerDataMannager::ResetForTests();
    TouristGuideStateStore::Clearn();
}
