/*
 * Building a World registers the components, clears the player's state, raises the canvas and its
 * UI root, runs two frames and then sets the level; destroying it clears the player's state again,
 * so that one benchmark's player does not carry over into the next.
 */
#pragma once
// The headless world the lobby's benchmarks start from: a 1280x720 canvas, the scheduler running and a player
// of a given level past the tutorial.
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "framework/SchudleManger.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIKitSetup.h"
#include "lobby/DatingUICtrl.h"
#include "lobby/LobbyComponents.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"

namespace lobbybench {

inline void ForgetPlayerState() {
    PlayerMemory::Forget();
    DatingUICtrl::ResetForTests();
}

// Also called without a World by the main-road benchmarks, which build a harness of their own for
// each run.
inline void RegisterLobby() {
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterLobbyComponents();
}

struct World {
    explicit World(int level) : harness(BINGO_ASSETS_DIR) {
        RegisterLobby();
        ForgetPlayerState();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot", &canvas);
        root.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
        SchudleManger::instance();
        TipUIManagerCtrl::instance();
        TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
        harness.Step(2);
        PlayerGlobalData::PlayerCurrentLevel(level);
    }
    ~World() { ForgetPlayerState(); }
    // Members are destroyed after the destructor's body, so the player's state is forgotten while
    // the harness still exists.
    engine::Harness harness;
};

}  // namespace lobbybench
