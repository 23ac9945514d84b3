#pragma once
// Windows of the layers above that the round's screens open by window type: the charge window on a tab and
// the how-to-play pop-up. Their components are set up by name through their template settings before they
// start, so this layer needs none of their types. A window whose template is missing is logged by the
// resources and opens nothing. Main thread only.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/GameAsset.h"

namespace engine {
class GameObject;
}

struct RoundWindows {
    static constexpr std::string_view ChargeType = "GameChargeUICtrl";
    static constexpr std::string_view RulerType = "BingoRulerUICtrl";

    // The charge window on tab 0 coins, 1 gems or 2 power-ups.
    static void ShowCharge(std::int32_t tab);
    // The how-to-play pop-up of a demo level; an automatic one closes itself.
    static void ShowHowToPlay(std::int32_t level, bool isAuto);
    // Opens the window and applies settings to its first component of the registered type (when it has one).
    // Answers the window, or null when none opened.
    static engine::GameObject* OpenWith(const GameAsset& asset, std::string_view typeName,
                                        const nlohmann::json& settings);
};
