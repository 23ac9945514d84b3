// The player layer's costs: planning bingo counts for 10,000 cards, loading and saving both player records,
// and start-up to the lobby headless. Goal for start-up: under 100 ms of CPU from the first scene's load to
// the lobby window, the 0.5 s of game time it waits under the loading screen aside (headless frames take no
// wall time).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MediaSetup.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIKitSetup.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/PlayerComponents.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "shared/RandomHelper.h"

namespace {

// A headless world with the scheduler running and the player layer fresh.
struct World {
    World() : harness(BINGO_ASSETS_DIR) {
        PlayerMemory::Forget();
        ClientServerLib::RandomHelper::Seed(99);
        SchudleManger::instance();
        harness.Step(2);
    }
    ~World() { PlayerMemory::Forget(); }
    engine::Harness harness;
};

// 10,000 cards drawn from a room's plans after its first play, 500 plans in all, with their deferred saves.
void BM_PlanBingoCountsFor10kCards(benchmark::State& state) {
    World world;
    PlayerGlobalData::gameNowPlayLevel = 3;
    PlayerGlobalData::playerPlayNowlevelTimes(2);
    std::int64_t bingos = 0;
    for (auto _ : state) {
        for (int card = 0; card < 10'000; ++card) bingos += PlayerDataMannager::GetCardBingoCount(-1);
        PlayerDataMannager::SaveProbalityData();
    }
    benchmark::DoNotOptimize(bingos);
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_PlanBingoCountsFor10kCards)->Unit(benchmark::kMillisecond);

// The 20-slot plans alone: 500 plans are 10,000 cards.
void BM_Draw500Plans(benchmark::State& state) {
    ClientServerLib::RandomHelper::Seed(7);
    for (auto _ : state)
        for (int plan = 0; plan < 500; ++plan) benchmark::DoNotOptimize(PlayerDataMannager::GetLevelDatas(3));
}
BENCHMARK(BM_Draw500Plans)->Unit(benchmark::kMicrosecond);

// Both records read back from their stored texts (the first access of a run).
void BM_LoadBothRecords(benchmark::State& state) {
    World world;
    PlayerData::w().Name = "G_123456";
    PlayerGD::w().NewOpenTheemNotifis = {2, 4, 6};
    PlayerData::Save();
    PlayerGD::Save();
    for (auto _ : state) {
        PlayerData::Clearn();
        PlayerGD::Clearn();
        benchmark::DoNotOptimize(PlayerData::r().Name.size() + PlayerGD::r().NewOpenTheemNotifis.size());
    }
}
BENCHMARK(BM_LoadBothRecords)->Unit(benchmark::kMicrosecond);

// Both records written and the stored preferences flushed (twice, one flush per record, as the saves do).
void BM_SaveBothRecords(benchmark::State& state) {
    World world;
    PlayerData::w().Name = "G_123456";
    for (auto _ : state) {
        PlayerData::Save();
        PlayerGD::Save();
    }
}
BENCHMARK(BM_SaveBothRecords)->Unit(benchmark::kMicrosecond);

// From loading the first scene to the lobby window, headless, on a fresh data folder.
void BM_StartUpToTheLobby(benchmark::State& state) {
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterPlayerComponents();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        engine::SceneManager::LoadScene("Start");
        frames = 0;
        while (!UIManager::instance()->FindWindow(UIType::Dating2UI) && frames < 100) {
            world->harness.Step(1);
            ++frames;
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToTheLobby)->Unit(benchmark::kMillisecond);

}  // namespace
