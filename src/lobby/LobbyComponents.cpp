#include "lobby/LobbyComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "lobby/DaTingPlayerLevelCtrl.h"
#include "lobby/DatingUICtrl.h"
#include "rooms/RoomsComponents.h"

void RegisterLobbyComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRoomsComponents();
    // This layer's types: the lobby, its room map and pop-ups.
    engine::ComponentRegistry::Register<DatingUICtrl>("DatingUICtrl");
    engine::ComponentRegistry::Register<DaTingPlayerLevelCtrl>("DaTingPlayerLevelCtrl");
}
