#pragma once
// Windows of the layers above that the round's screens open: the charge window on a tab, the how-to-play
// pop-up, the level-up dialog, the finished-quest pop-ups and the new-room pop-up. The layers that own them
// set the hooks when they register their components; until then each opens its window by type and goes on
// when it closes, or at once when its template is missing (the resources log it), so a chain never stalls.
// Main thread only.

#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/GameAsset.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

struct RoundWindows {
    using Done = std::function<void()>;

    static constexpr std::string_view ChargeType = "GameChargeUICtrl";
    static constexpr std::string_view RulerType = "BingoRulerUICtrl";

    // Set by the layers above.
    static inline std::function<void(std::int32_t gems, std::int32_t level, Done onClose)> showLevelUp;
    static inline std::function<void(Done done)> checkNewTaskFinish;
    // answer: 1 Continue, 2 Lobby, after the pop-up has closed.
    static inline std::function<void(std::int32_t room, std::function<void(int answer)> answer)>
        showNewThemeOpen;

    // The charge window on tab 0 coins, 1 gems or 2 power-ups.
    static void ShowCharge(std::int32_t tab);
    // The how-to-play pop-up of a demo level; an automatic one closes itself.
    static void ShowHowToPlay(std::int32_t level, bool isAuto);
    static void ShowPlayerLevelUpUI(std::int32_t gems, std::int32_t level, Done onClose);
    static void CheckNewTaskFinish(Done done);
    static void ShowNewThemeOpen(std::int32_t room, std::function<void(int answer)> answer);

    // Opens the window and applies settings to its first component of the registered type (when it has one).
    // Answers the window, or null when none opened.
    static engine::GameObject* OpenWith(const GameAsset& asset, std::string_view typeName,
                                        const nlohmann::json& settings);
    // Opens the window and runs done when it closes; at once when it cannot be opened.
    static void OpenThen(const GameAsset& asset, Done done);
};
