/*
 * Binds each type name to its class, so ComponentRegistry can find it by that string.
 */
#include "player/PlayerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/GameTypeMannager.h"
#include "player/StartMain.h"

void RegisterPlayerComponents() {
    engine::ComponentRegistry::Register<StartMain>("StartMain");
    engine::ComponentRegistry::Register<GameTypeMannager>("GameTypeMannager");
}
