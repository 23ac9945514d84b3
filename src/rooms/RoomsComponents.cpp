#include "rooms/RoomsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "rooms/RoundWinningsUICtrl.h"
#include "rooms/VdioBingoSetUICtrl.h"
#include "rooms/VideoBingoPirateSpecilCtrl.h"
#include "round/RoundComponents.h"

void RegisterRoomsComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRoundComponents();
    // This layer's types: the video-bingo rooms, their overlays and rule panels.
    engine::ComponentRegistry::Register<VdioBingoSetUICtrl>("VdioBingoSetUICtrl");
    engine::ComponentRegistry::Register<RoundWinningsUICtrl>("RoundWinningsUICtrl");
    // The themed rooms: their screens, cards and room pieces.
    engine::ComponentRegistry::Register<VideoBingoPirateSpecilCtrl>("VideoBingoPirateSpecilCtrl");
}
