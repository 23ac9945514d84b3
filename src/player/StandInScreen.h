#pragma once
// The stand-in game window (template "Prefabs/Bingo2/GameType/VdioBingoGame") until the round brings its own:
// a title, the player's balance and a button back to the lobby. The "lobby" and "bet" forms are kept for
// templates of other builds. Button actions run on the next frame, outside the click of a window they may
// close. Owned by its window; main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"  // complete: the registry reads these settings through the field table
#include "engine/ui/Text.h"

class StandInScreen : public engine::Component {
public:
    std::string screen;                     // "lobby", "bet" or "game"
    engine::Ref<engine::Text> info;         // shows the player's balance
    engine::Ref<engine::Button> primary;    // lobby: enter room 1; bet: play; game: back to the lobby
    engine::Ref<engine::Button> secondary;  // bet: back to the lobby

    ENGINE_FIELDS(StandInScreen, screen, info, primary, secondary)

    void Start() override;

    // What the buttons do, callable without a click.
    void OnPrimary();
    void OnSecondary();
};
