#include "lobby/LobbyComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "rooms/RoomsComponents.h"

void RegisterLobbyComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRoomsComponents();
    // This layer's types: the lobby, its room map and pop-ups.
}
