#pragma once
// The fixture of the lobby-layer tests: the player layer's UI fixture with every layer's components
// registered, the lobby's per-run statics put back, the round values cleared, and helpers to open the lobby
// through the room router and to look at what the player sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/AppConst.h"
#include "framework/CanSaveEventManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "lobby/DaTingPlayerLevelCtrl.h"
#include "lobby/DatingUICtrl.h"
#include "lobby/LobbyComponents.h"
#include "lobby/WelcomeUICtrl.h"
#include "net/AdsSuperManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerFixture.h"
#include "player/StartMain.h"

namespace lobbytest {

class LobbyFixture : public playertest::PlayerUiFixture {
protected:
    LobbyFixture() {
        RegisterLobbyComponents();
        DatingUICtrl::ResetForTests();
        // A returning player, who accepted the terms on an earlier start; the main road starts as a new one.
        engine::Prefs::SetInt(WelcomeUICtrl::isAcceptPrivateKey, 1);
    }
    ~LobbyFixture() override { DatingUICtrl::ResetForTests(); }

    // Start-up as the executable does it: the first scene brings its own canvas, ads go through the ads
    // manager, registration is answered offline, and the player is new (the terms not yet accepted).
    void UseRealStartUp() {
        StartMain::services.initAds = [] { AdsSuperManager::instance()->Init(); };
        StartMain::services.isInterAdLoaded = [] { return AdsSuperManager::instance()->InterAdIsLoad(); };
        StartMain::services.loadInterAd = [] { AdsSuperManager::instance()->LoadInterAd(); };
        StartMain::services.postRegister = [](StartMain::ReplyCallback reply) { reply(false, "offline"); };
        engine::DestroyImmediate(engine::GameObject::Find("Canvas"));
        engine::Prefs::DeleteKey(WelcomeUICtrl::isAcceptPrivateKey);
    }
    // Opens the lobby as the router does and runs its first frames (Start, the marker's placement).
    void OpenLobby(int frames = 4) {
        GameTypeMannager::instance()->OpenDating();
        Step(frames);
    }
    // The lobby's cloud with a frame to spare: its sequence starts once the cloud has cleared.
    static constexpr double CloudSeconds = 1.1;
    // Opens the lobby and lets the cloud clear, so the first step of its queue has run.
    void EnterLobby() {
        OpenLobby(2);
        Advance(CloudSeconds);
    }
    // A player who never answered the tutorial prompt says No to it, as the lobby asks first.
    void DeclineTutorialPrompt() {
        const char* no = "Canvas/UIRoot/TouristGuide7/Content/No";
        Advance(CloudSeconds + 0.5);
        if (engine::GameObject::Find(no)) {
            Tap(no);
            Advance(1);
        }
    }
    static engine::GameObject* Window(const GameAsset& asset) {
        return UIManager::instance()->FindWindow(asset);
    }
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = Window(asset);
        return window && window->activeInHierarchy();
    }
    // The object at path is on screen (and, for a button, takes a press).
    static bool Shown(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    static bool Interactable(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        auto* button = Shown(path) ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
    static DaTingPlayerLevelCtrl* Map() { return DaTingPlayerLevelCtrl::instance.Get(); }
    static DatingUICtrl* Lobby() { return DatingUICtrl::instance.Get(); }
    static std::string ItemPath(int room) {
        return "Canvas/UIRoot/DaTing/Content/GameSelect/GameLevels/Viewport/GameLevelContent/"
               "LevelItemLists/" +
               std::string(room == 1 ? "LevelItem" : "LevelItem" + std::to_string(room));
    }
    // Every lobby visit after the tutorial offers a pack deal before the rest of the lobby's queue runs; its
    // close button ends it.
    void ClosePackDeal() {
        for (int pack = 1; pack <= 3; ++pack) {
            const std::string close = "Canvas/UIRoot/DiscountUI/Content/Discount" + std::to_string(pack) +
                                      "/Close" + std::to_string(pack);
            if (engine::GameObject::Find(close)) {
                EXPECT_TRUE(Tap(close)) << close;
                Advance(1);
            }
        }
        EXPECT_FALSE(engine::GameObject::Find("Canvas/UIRoot/DiscountUI")) << "the pack deal has closed";
    }
    // Where the screens are drawn for a person to look at.
    bool Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return Screenshot(folder / ("lobby-" + name + ".png"));
    }
};

}  // namespace lobbytest
