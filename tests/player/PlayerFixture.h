#pragma once
// The fixtures of the player-layer tests: the engine's headless harness (temporary data folder, fake clock,
// seeded engine Random), the player layer's statics, caches and settings put back before and after each test,
// the game's shared generator seeded, the message bus drained, and small probes for saves and posted
// messages. PlayerUiFixture adds the media layer, the UI kit, this layer's components and the scene's
// Canvas/UIRoot.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIKitSetup.h"
#include "player/PlayerComponents.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "player/StartMain.h"
#include "player/TouristGuideStateStore.h"
#include "shared/RandomHelper.h"

namespace playertest {

// Counts the flushes of the stored preferences (each record save flushes once).
inline int flushes = 0;
inline void CountFlush() {
    ++flushes;
}

// Forgets the player layer's loaded records, caches and in-memory values.
inline void ForgetPlayerState() {
    PlayerMemory::Forget();
}

// Records the value-change messages as (id, payload as text).
class MessageProbe : public engine::Component {
public:
    std::vector<std::pair<int, std::string>> received;

    static void DeclareHandlers(engine::HandlerList<MessageProbe>& list) {
        using ClientServerLib::InnerMsgHanderAttribute;
        list.Public("OnBalance", &MessageProbe::OnBalance,
                    InnerMsgHanderAttribute(std::vector<int>{ProjectMessage::PlayerCoinCountChange,
                                                             ProjectMessage::PlayerDiamonCountChange}));
        list.Public("OnState", &MessageProbe::OnState,
                    InnerMsgHanderAttribute(ProjectMessage::OnGameMainStateChange));
        list.Public("OnTools", &MessageProbe::OnTools,
                    InnerMsgHanderAttribute(ProjectMessage::PlayerPowerDataChange));
    }
    void OnTools(int id, const std::any&) { received.emplace_back(id, "tools"); }
    void OnBalance(int id, std::int64_t before) { received.emplace_back(id, std::to_string(before)); }
    void OnState(int id, GameState before) {
        received.emplace_back(id, std::to_string(static_cast<int>(before)) + " now " +
                                      std::to_string(static_cast<int>(PlayerDataMannager::gameState())));
    }
};

// Runs its action once, in its Update: code that runs as the game's per-frame code does.
class FrameAction : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        if (!action) return;
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

// The settings start-up changes, put back after each test.
struct SavedSettings {
    decltype(AppConst::ServersIps) servers = AppConst::ServersIps;
    std::string serverIp = AppConst::ServerIp, webServerIp = AppConst::WebServerIp,
                resServerIp = AppConst::ResServerIp;
    int serverPort = AppConst::ServerPort, webServerPort = AppConst::WebServerPort,
        resServerPort = AppConst::ResServerPort;
    GameChannel channel = AppConst::Channel;
    bool isOpenLevel = AppConst::IsOpenLevel, isDebug = AppConst::IsDebug,
         openHeartBet = AppConfigs::OpenHeartBet;

    ~SavedSettings() {
        AppConst::ServersIps = servers;
        AppConst::ServerIp = serverIp;
        AppConst::WebServerIp = webServerIp;
        AppConst::ResServerIp = resServerIp;
        AppConst::ServerPort = serverPort;
        AppConst::WebServerPort = webServerPort;
        AppConst::ResServerPort = resServerPort;
        AppConst::Channel = channel;
        AppConst::IsOpenLevel = isOpenLevel;
        AppConst::IsDebug = isDebug;
        AppConfigs::OpenHeartBet = openHeartBet;
        StartMain::services = {};
        engine::CommandLine::SetCurrent({});
    }
};

template <class Base>
class PlayerFixtureOf : public Base {
protected:
    PlayerFixtureOf() {
        ForgetPlayerState();
        ClientServerLib::RandomHelper::Seed(20240601);
        while (MessageManger::QueuedCount() > 0)
            MessageManger::instance()->Update();  // left by an earlier test
        SchudleManger::instance();
        this->Step(2);  // the scheduler's passes are running, as they are long before any player code
        flushes = 0;
        engine::Prefs::SetBeforeRenameHook(&CountFlush);
    }
    ~PlayerFixtureOf() override {
        engine::Prefs::SetBeforeRenameHook(nullptr);
        ForgetPlayerState();
    }

    // Runs action inside the next frame's Updates, then ends that frame: a call "next frame" runs on the next
    // Step.
    void InFrame(std::function<void()> action) {
        engine::GameObject::Create("InFrame").AddComponent<FrameAction>().action = std::move(action);
        this->Step(1);
    }

    MessageProbe& Probe() {
        MessageProbe& probe = engine::GameObject::Create("Probe").AddComponent<MessageProbe>();
        MessageManger::instance()->AddEvent(&probe);
        return probe;
    }
    // A restart as far as the player layer sees one: everything in memory is forgotten, the stored
    // preferences are read back from their file.
    void Restart() {
        engine::Prefs::Save();
        ForgetPlayerState();
        engine::Prefs::Open(this->dataDir);
    }
    static std::string Stored(std::string_view key) { return engine::Prefs::GetString(key, ""); }

private:
    SavedSettings savedSettings;
};

using PlayerFixture = PlayerFixtureOf<engine::Fixture>;

class PlayerUiFixture : public PlayerFixtureOf<engine::UiFixture> {
protected:
    PlayerUiFixture() {
        RegisterUIKit();
        RegisterPlayerComponents();
        engine::Canvas& canvas = CreateCanvas("Canvas");
        uiRoot = &CreateRect("UIRoot", canvas.gameObject(), {0, 0}, {1280, 720});
    }
    engine::GameObject* uiRoot = nullptr;
};

}  // namespace playertest
