#pragma once
// The room router: the one place that opens the lobby, a room's bet screen and the game screen, and closes
// the lobby when a room is entered. Windows belong to UIManager. The lobby's controllers are added by their
// registered type names, so this layer does not depend on the lobby's. Scene singleton; main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Fields.h"
#include "framework/GameAsset.h"
#include "framework/SingleObject.h"

namespace engine {
class GameObject;
}

// Which screens the router opens; VdioBingo from the start and never changed. Its name selects the section of
// the how-to-play rule data.
enum class GamePalyType : std::int32_t {
    None = 0,
    BingoTime = 1,
    VdioBingo = 2,
    Pirate = 3,
    Pirate2 = 4,
    pirate3 = 5,
    pirate4 = 6
};
ENGINE_ENUM(GamePalyType, None, BingoTime, VdioBingo, Pirate, Pirate2, pirate3, pirate4)

class GameTypeMannager : public SingleObject<GameTypeMannager> {
public:
    // Called with the opened window's object.
    using WindowCallback = std::function<void(engine::GameObject* window)>;

    static inline GamePalyType gamePlayType = GamePalyType::VdioBingo;
    // The lobby controller and the room-map controller, by registered type name, in the order they are added.
    static constexpr std::array<std::string_view, 2> lobbyControllerTypes{"DatingUICtrl",
                                                                          "DaTingPlayerLevelCtrl"};
    static constexpr std::string_view gameMainName = "VdioBingoGame";

    // Opens the lobby window and adds each lobby controller it lacks (types not registered yet are skipped).
    // The callback is not used.
    void OpenDating(WindowCallback callback = {});
    // Destroys the lobby's controllers, then closes the lobby window, destroying it or hiding it.
    void CloseDating(bool isDestroyObj);
    // Opens the bet screen (for the BingoTime and VdioBingo play types), handing its window to the callback,
    // then closes and destroys the lobby. The room is not used: the lobby has set gameNowPlayLevel.
    void OpenGameMianByLevel(std::int32_t room, WindowCallback callback = {});
    // Points the game screen's window entry at gameMainPath + "VdioBingoGame" and opens it (BingoTimeMainGame
    // for the BingoTime play type), handing its window to the callback.
    void OpenBingoMainGame(WindowCallback callback = {});
    static std::string_view GetGameMainPathByLevel(std::int32_t) { return gameMainName; }
    // The game screen's window entry as OpenBingoMainGame opens it (to close the same window).
    static const GameAsset& VdioBingoMainGameAsset();
};
