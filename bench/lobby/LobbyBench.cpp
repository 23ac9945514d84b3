// The lobby's costs. Opening the lobby with every room of the room table, from the router's open to the frame
// after its Start (items, locks, the queue): goal under 5 ms. The main road headless at fixed 1/30 s steps
// (start-up, the lobby, room 1, the bet, a whole round with auto-daub, the summary, back to the lobby):
// goal under 0.5 s of CPU, with the process's peak resident memory (goal under 60 MB). Drawing the settled
// lobby at 1280x720, last, so the textures it loads are not in that peak.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "framework/AccountDataManager.h"
#include "framework/SchudleManger.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIKitSetup.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "lobby/DaTingPlayerLevelCtrl.h"
#include "lobby/DatingUICtrl.h"
#include "lobby/LobbyComponents.h"
#include "meta/PlayerLeveUpUICtrl.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "player/StartMain.h"
#include "round/BingYaZhuaCtrl.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/BingoTimeSumaryCtrl.h"

namespace {

void ForgetPlayerState() {
    PlayerMemory::Forget();
    DatingUICtrl::ResetForTests();
}

void RegisterLobby() {
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterLobbyComponents();
}

// A headless world with a 1280x720 canvas, the scheduler running and a player of `level` past the tutorial.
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
    engine::Harness harness;
};

void BM_OpenTheLobbyWithEveryRoom(benchmark::State& state) {
    World world(12);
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

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Steps frames until done holds, at most limit seconds of game time.
template <class Done>
void RunUntil(engine::Harness& harness, Done done, double limit = 30) {
    for (double t = 0; t < limit && !done(); t += 1.0 / 30) harness.Step(1);
}

void BM_MainRoadHeadless(benchmark::State& state) {
    RegisterLobby();
    StartMain::services.postRegister = [](StartMain::ReplyCallback reply) { reply(false, "offline"); };
    int rounds = 0;  // played to their game over
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<engine::Harness>(BINGO_ASSETS_DIR);
        ForgetPlayerState();
        state.ResumeTiming();

        engine::SceneManager::LoadScene("Start");
        TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
        PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
        RunUntil(*harness, [] { return DaTingPlayerLevelCtrl::instance && !DatingUICtrl::isShowLoading; });
        harness->Advance(7);
        if (DaTingPlayerLevelCtrl* map = DaTingPlayerLevelCtrl::instance.Get()) map->OpenLevel(1);
        RunUntil(*harness, [] { return BingYaZhuaCtrl::instance && BingYaZhuaCtrl::instance->CanBet(); });
        harness->Advance(1.5);
        if (BingYaZhuaCtrl* bet = BingYaZhuaCtrl::instance.Get()) bet->OnCickStartGame();
        // The round itself, auto-daubed, to its game over and the summary that pays it out; a level reached
        // on the way is acknowledged as the player would.
        bool gameOver = false;
        RunUntil(
            *harness,
            [&gameOver] {
                if (PlayerDataMannager::gameState() == GameState::GameOver) gameOver = true;
                // The bonus-pool tip of the first diamond collected pauses the round until it is closed.
                if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance();
                    overlay && PlayerDataMannager::gameState() == GameState::Stop)
                    overlay->OnClickStartNow();
                if (engine::GameObject* up = UIManager::instance()->FindWindow(UIType::BingoTimePayerUpLevel))
                    if (auto* levelUp = up->GetComponentInChildren<PlayerLeveUpUICtrl>())
                        levelUp->OnOkButtonClick();
                return BingoTimeSumaryCtrl::instance && BingoTimeSumaryCtrl::instance->IsPaidOut();
            },
            600);
        rounds += gameOver ? 1 : 0;
        if (BingoTimeSumaryCtrl* summary = BingoTimeSumaryCtrl::instance.Get()) summary->OnClickLobbyBtn();
        RunUntil(*harness, [] { return UIManager::instance()->FindWindow(UIType::Dating2UI) != nullptr; });
        harness->Advance(2);

        state.PauseTiming();
        AccountDataManager::Close(false);
        harness.reset();
        ForgetPlayerState();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainRoadHeadless)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Drawing the lobby at the reference size with the software renderer, after its opening tweens have settled.
void BM_DrawLobbyFrame1280x720(benchmark::State& state) {
    World world(12);
    GameTypeMannager::instance()->OpenDating();
    world.harness.Step(90);
    const engine::detail::RasterThreading savedThreads = engine::detail::GetRasterThreading();
    engine::detail::SetRasterThreading({static_cast<int>(state.range(0)), 1});
    engine::RenderTarget target(1280, 720);
    engine::Renderer::DrawFrame(target);
    for (auto _ : state) {
        engine::Renderer::DrawFrame(target);
        benchmark::DoNotOptimize(target.Surface());
    }
    GameTypeMannager::instance()->CloseDating(true);
    world.harness.Step(1);
    engine::detail::SetRasterThreading(savedThreads);
}
BENCHMARK(BM_DrawLobbyFrame1280x720)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
