// The lobby's costs. Opening the lobby with every room of the room table, from the router's open to the frame
// after its Start (items, locks, the queue): goal under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "framework/SchudleManger.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIKitSetup.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "lobby/DatingUICtrl.h"
#include "lobby/LobbyComponents.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

void ForgetPlayerState() {
    PlayerData::Clearn();
    PlayerGD::Clearn();
    PlayerGlobalData::ResetForTests();
    PlayerDataMannager::ResetForTests();
    DatingUICtrl::ResetForTests();
}

// A headless world with a 1280x720 canvas, the scheduler running and a player past the tutorial.
struct World {
    World() : harness(BINGO_ASSETS_DIR) {
        ForgetPlayerState();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot", &canvas);
        root.AddComponent<engine::RectTransform>().sizeDelta = {1280, 720};
        SchudleManger::instance();
        TipUIManagerCtrl::instance();
        TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
        harness.Step(2);
    }
    ~World() { ForgetPlayerState(); }
    engine::Harness harness;
};

void BM_OpenTheLobbyWithEveryRoom(benchmark::State& state) {
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterLobbyComponents();
    World world;
    PlayerGlobalData::PlayerCurrentLevel(12);
    for (auto _ : state) {
        GameTypeMannager::instance()->OpenDating();
        world.harness.Step(1);
        state.PauseTiming();
        GameTypeMannager::instance()->CloseDating(true);
        world.harness.Step(1);
        state.ResumeTiming();
    }
    state.counters["rooms"] = PlayerGlobalData::GetLevelCount();
}
BENCHMARK(BM_OpenTheLobbyWithEveryRoom)->Unit(benchmark::kMillisecond);

}  // namespace
