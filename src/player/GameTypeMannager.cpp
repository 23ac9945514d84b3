/*
 * Opens and closes the lobby, bet and game windows through UIManager, choosing the bet and game
 * screens by gamePlayType. OpenDating completes the lobby window with its controllers and
 * CloseDating takes them off again; OpenGameMianByLevel ends by closing the lobby.
 * VdioBingoMainGameAsset points the game screen's entry at its current path before
 * OpenBingoMainGame opens it.
 */
#include "player/GameTypeMannager.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/PlayerGlobalData.h"

namespace {

// Passes over components that are no longer alive, so a destroyed controller still in the list
// counts as missing and OpenDating adds a new one.
engine::Component* FindByTypeName(const engine::GameObject& window, std::string_view typeName) {
    for (int i = 0; i < window.componentCount(); ++i) {
        engine::Component* component = window.GetComponentAt(i);
        if (component && component->IsAlive() && component->TypeName() == typeName) return component;
    }
    return nullptr;
}

// Points a window entry at path. The window list may keep its entries constant; then a copy under the same
// bundle key carries the path.
template <class Entry>
const GameAsset& PointAt(Entry& entry, const std::string& path) {
    if constexpr (!std::is_const_v<Entry>) {
        entry.assetName = path;
        return entry;
    } else {
        // Initialised once and shared by later calls, so a reference returned earlier shows the
        // newest path too.
        static GameAsset copy = entry;
        copy.assetName = path;
        return copy;
    }
}

}  // namespace

void GameTypeMannager::OpenDating(WindowCallback) {
    UIManager::instance()->OpenUI(UIType::Dating2UI, {}, [](engine::GameObject* window) {
        if (!window) return;
        for (std::string_view typeName : lobbyControllerTypes) {
            if (!engine::ComponentRegistry::Find(typeName)) continue;  // the lobby has not registered it
            if (!FindByTypeName(*window, typeName)) window->AddComponent(typeName);
        }
    });
}

void GameTypeMannager::CloseDating(bool isDestroyObj) {
    UIManager* windows = UIManager::instance();
    if (engine::GameObject* window = windows->FindWindow(UIType::Dating2UI)) {
        // The controllers go first: a window that is only hidden would otherwise keep them.
        for (std::string_view typeName : lobbyControllerTypes)
            if (engine::Component* controller = FindByTypeName(*window, typeName))
                engine::Destroy(controller);
    }
    windows->Close(UIType::Dating2UI, isDestroyObj);
}

void GameTypeMannager::OpenGameMianByLevel(std::int32_t, WindowCallback callback) {
    if (gamePlayType == GamePalyType::BingoTime || gamePlayType == GamePalyType::VdioBingo) {
        UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu, {}, [callback](engine::GameObject* window) {
            // The callback is empty by default, and calling an empty std::function throws.
            if (callback) callback(window);
        });
    }
    CloseDating(true);
}

const GameAsset& GameTypeMannager::VdioBingoMainGameAsset() {
    return PointAt(UIType::VdioBingoMainGame,
                   std::string(PlayerGlobalData::gameMainPath) + std::string(gameMainName));
}

void GameTypeMannager::OpenBingoMainGame(WindowCallback callback) {
    const GameAsset& game = VdioBingoMainGameAsset();
    auto opened = [callback](engine::GameObject* window) {
        if (callback) callback(window);
    };
    // The other play types open nothing and leave the callback uncalled.
    if (gamePlayType == GamePalyType::VdioBingo)
        UIManager::instance()->OpenUI(game, {}, opened);
    else if (gamePlayType == GamePalyType::BingoTime)
        UIManager::instance()->OpenUI(UIType::BingoTimeMainGame, {}, opened);
}
