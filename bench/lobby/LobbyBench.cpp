// The lobby's costs. Opening the lobby with every room of the room table, from the router's open to the frame
// after its Start (items, locks, the queue): goal under 5 ms. The main road headless at fixed 1/30 s steps
// (start-up, the lobby, room 1, the bet, a whole round with auto-daub, the summary, back to the lobby):
// goal under 0.5 s of CPU; the same road with a screenshot of each screen, first in the program so that
// its peak resident memory is that of a fresh process (goal under 60 MB). Drawing the settled lobby at
// 1280x720, last.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
#include "meta/QuestFinishUICtrl.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "player/StartMain.h"
#include "round/BingYaZhuaCtrl.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/BingoTimeSumaryCtrl.h"

#include "../ResidentMemory.h"
#include "LobbyWorld.h"

namespace {

using namespace lobbybench;

// Steps frames until done holds, at most limit seconds of game time; whether it came to hold.
template <class Done>
bool RunUntil(engine::Harness& harness, Done done, double limit = 30) {
    for (double t = 0; t < limit; t += 1.0 / 30) {
        if (done()) return true;
        harness.Step(1);
    }
    return done();
}

bool LobbyShows() {
    return UIManager::instance()->FindWindow(UIType::Dating2UI) != nullptr;
}

// The main road from a fresh start to the lobby after one round, `shoot` called on each screen as it
// settles; empty when the lobby came back, else the step where the road broke.
std::string PlayMainRoad(engine::Harness& harness, const std::function<void(const char*)>& shoot) {
    engine::SceneManager::LoadScene("Start");
    TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    harness.Step(1);
    shoot("start");
    if (!RunUntil(harness, [] { return DaTingPlayerLevelCtrl::instance && !DatingUICtrl::isShowLoading; }))
        return "the lobby never opened";
    harness.Advance(7);
    shoot("lobby");
    DaTingPlayerLevelCtrl* map = DaTingPlayerLevelCtrl::instance.Get();
    if (!map) return "the lobby's map went";
    map->OpenLevel(1);
    if (!RunUntil(harness, [] { return BingYaZhuaCtrl::instance && BingYaZhuaCtrl::instance->CanBet(); }))
        return "the bet screen never took a bet";
    harness.Advance(1.5);
    shoot("bet");
    BingYaZhuaCtrl* bet = BingYaZhuaCtrl::instance.Get();
    if (!bet) return "the bet screen went";
    bet->OnCickStartGame();
    // The round itself, auto-daubed, to its game over and the summary that pays it out; a level reached and a
    // quest finished on the way are acknowledged as the player would, each once.
    bool gameOver = false;
    engine::Ref<QuestFinishUICtrl> questClosed;
    int playing = 0;  // frames in play
    const bool paid = RunUntil(
        harness,
        [&] {
            if (PlayerDataMannager::gameState() == GameState::GameOver) gameOver = true;
            // The bonus-pool tip of the first diamond collected pauses the round until it is closed.
            if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance();
                overlay && PlayerDataMannager::gameState() == GameState::Stop)
                overlay->OnClickStartNow();
            if (engine::GameObject* up = UIManager::instance()->FindWindow(UIType::BingoTimePayerUpLevel))
                if (auto* levelUp = up->GetComponentInChildren<PlayerLeveUpUICtrl>()) levelUp->OnOkButtonClick();
            if (engine::GameObject* quest = UIManager::instance()->FindWindow(UIType::QuestFinishUI))
                if (auto* finished = quest->GetComponentInChildren<QuestFinishUICtrl>();
                    finished && finished != questClosed.Get()) {
                    questClosed = finished;
                    finished->OnCloseButtonClick();
                }
            if (PlayerDataMannager::gameState() == GameState::PlayIng && ++playing == 30 * 20) shoot("round");
            return BingoTimeSumaryCtrl::instance && BingoTimeSumaryCtrl::instance->IsPaidOut();
        },
        600);
    if (!gameOver) return "the round never reached its game over";
    if (!paid) return "the summary never paid the round out";
    shoot("summary");
    BingoTimeSumaryCtrl* summary = BingoTimeSumaryCtrl::instance.Get();
    if (!summary) return "the summary went";
    summary->OnClickLobbyBtn();
    if (!RunUntil(harness, LobbyShows)) return "the lobby did not come back";
    harness.Advance(2);
    shoot("lobby-again");
    return LobbyShows() ? "" : "the lobby went again";
}

// Main roads, each from a fresh harness and player; `shoot` as PlayMainRoad takes it.
void PlayMainRoads(benchmark::State& state, const std::function<void(engine::Harness&, const char*)>& shoot) {
    RegisterLobby();
    StartMain::services.postRegister = [](StartMain::ReplyCallback reply) { reply(false, "offline"); };
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<engine::Harness>(BINGO_ASSETS_DIR);
        ForgetPlayerState();
        state.ResumeTiming();

        const std::string broken = PlayMainRoad(*harness, [&](const char* screen) { shoot(*harness, screen); });

        state.PauseTiming();
        AccountDataManager::Close(false);
        harness.reset();
        ForgetPlayerState();
        state.ResumeTiming();
        if (!broken.empty()) {
            state.SkipWithError(broken.c_str());
            return;
        }
    }
}

// Each screen of the road drawn off screen to a PNG, as `--screenshot` does, in a process that has drawn
// nothing before: registered first, once. The pictures go to $BINGO_BENCH_SHOTS when it names a folder, to
// be looked at; else into the run's own data folder, which goes with it.
void BM_MainRoadHeadlessWithAScreenshotOfEachScreen(benchmark::State& state) {
    bench::ResetPeakResident();
    const char* keep = std::getenv("BINGO_BENCH_SHOTS");
    int shots = 0;
    PlayMainRoads(state, [&shots, keep](engine::Harness& harness, const char* screen) {
        const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : harness.dataDir;
        if (harness.Screenshot(folder / (std::string(screen) + ".png"))) ++shots;
    });
    state.counters["peak_rss_MB"] = bench::PeakResidentMegabytes();
    state.counters["screenshots"] = shots;
}
BENCHMARK(BM_MainRoadHeadlessWithAScreenshotOfEachScreen)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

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

void BM_MainRoadHeadless(benchmark::State& state) {
    bench::ResetPeakResident();
    PlayMainRoads(state, [](engine::Harness&, const char*) {});
    state.counters["peak_rss_MB"] = bench::PeakResidentMegabytes();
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
