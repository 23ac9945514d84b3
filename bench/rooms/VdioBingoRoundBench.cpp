// The video-bingo round headless: the first classic round of a fresh process (goal: under 35 ms of CPU, as the
// later ones), a whole round of 4 cards with auto-daub from the screen's opening to game over at fixed 1/30 s
// steps, classic and each themed room (goal: under 100 ms of CPU each), one steady frame of a round in play
// with every overlay live (goal: under 0.3 ms of logic), drawing that frame at 1280x720 with the software
// renderer (goal: under 8 ms), and the resident memory of 50 rounds drawn headless (goal: within 10 % of it
// after the first).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIKitSetup.h"
#include "framework/ui/UIManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "player/TouristGuideStateStore.h"
#include "rooms/RoomsComponents.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/CallNumberManager.h"
#include "shared/RandomHelper.h"

#include "../ResidentMemory.h"

namespace {

// The player's tap on what pauses a round by itself: the bonus-pool tip of the first diamond collected.
void DismissPauses() {
    if (PlayerDataMannager::gameState() != GameState::Stop) return;
    if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance()) overlay->OnClickStartNow();
}

// A headless world with the game's window root, the in-round tutorial done and auto-daub on.
struct World {
    World() : harness(BINGO_ASSETS_DIR) {
        engine::Console::SetEcho(false);
        engine::RegisterMedia();
        RegisterUIKit();
        RegisterRoomsComponents();
        PlayerMemory::Forget();
        ClientServerLib::RandomHelper::Seed(7);
        engine::Screen::SetSize(1280, 720);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot", &canvas);
        root.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
        SchudleManger::instance();
        harness.Step(2);
        TouristGuideStateStore::SetTouristGuideState(3, TouristGuideStateStore::FinishTorist);
        PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    }
    ~World() {
        PlayerMemory::Forget();
        engine::Console::SetEcho(true);
    }
    // The room's number in the room table picks its rules, as the lobby does. Not inlined, nor is
    // PlayToGameOver, so that a profiler can count a round's instructions alone (callgrind --toggle-collect).
    [[gnu::noinline]] void OpenRound(int room = 1) {
        PlayerGlobalData::gameNowPlayLevel = room;
        PlayerDataMannager::ResetOnGameStart();
        PlayerDataMannager::CardCount = 4;
        PlayerDataMannager::PerBitCardCount = 1;
        GameTypeMannager::instance()->OpenBingoMainGame();
    }
    engine::Harness harness;
};

// Plays the open round to its game over, tapping away what pauses it; its frames, or -1 when it never ended.
// Every `drawEvery`th frame is drawn into `target` when there is one.
[[gnu::noinline]] std::int64_t PlayToGameOver(World& world, engine::RenderTarget* target = nullptr,
                                              int drawEvery = 0) {
    for (std::int64_t frame = 0; frame < 100'000; ++frame) {
        if (PlayerDataMannager::gameState() == GameState::GameOver) return frame;
        world.harness.Step(1);
        DismissPauses();
        if (target && frame % drawEvery == 0) engine::Renderer::DrawFrame(*target);
    }
    return -1;
}

void CountPerRound(benchmark::State& state, const char* name, double count) {
    state.counters[name] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

// What the timed rounds did: their frames, how many of them laid out and hit-tested the UI, and the files
// loaded and images decoded inside them.
struct RoundCounts {
    std::int64_t frames = 0;
    std::uint64_t passes = engine::UiSystem::layoutPassCount();
    std::uint64_t raycasts = engine::UiSystem::raycastCount();
    std::uint64_t loads = engine::Resources::LoadCount();
    std::uint64_t decodes = engine::Texture::DecodeCount();

    void Report(benchmark::State& state) const {
        CountPerRound(state, "frames", static_cast<double>(frames));
        CountPerRound(state, "layouts", static_cast<double>(engine::UiSystem::layoutPassCount() - passes));
        CountPerRound(state, "raycasts", static_cast<double>(engine::UiSystem::raycastCount() - raycasts));
        CountPerRound(state, "loads", static_cast<double>(engine::Resources::LoadCount() - loads));
        CountPerRound(state, "decodes", static_cast<double>(engine::Texture::DecodeCount() - decodes));
    }
};

// Whole rounds of the room; with a mouse resting over the window, UI changes hit-test it again.
void PlayWholeRounds(benchmark::State& state, int room, bool mouseOverWindow) {
    World world;
    if (mouseOverWindow) engine::Input::FeedMouseMove({640, 360});
    RoundCounts counts;
    for (auto _ : state) {
        world.OpenRound(room);
        const std::int64_t frames = PlayToGameOver(world);
        if (frames < 0) {
            state.SkipWithError("the round never reached its game over");
            break;
        }
        counts.frames += frames;
        state.PauseTiming();
        UIManager::instance()->CloseAll();
        world.harness.Step(2);
        state.ResumeTiming();
    }
    counts.Report(state);
    if (mouseOverWindow) engine::Input::FeedMouseLeave();
}

// The first classic round of the process: what it loads and lays out for the first time (templates, the
// clips' headers, sprites' headers, the layout of every new part) is what later rounds find cached. Registered
// first, so that a run of this program plays it before any other benchmark; it runs once, and refuses to
// time a round that is not the process's first (--benchmark_repetitions, or a second run of it).
void BM_FirstClassicRoundOfTheProcess(benchmark::State& state) {
    static bool played = false;
    if (played) {
        for (auto _ : state) state.SkipWithError("not the first round of this process: run the program again");
        return;
    }
    played = true;
    PlayWholeRounds(state, 1, false);
}
BENCHMARK(BM_FirstClassicRoundOfTheProcess)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// state.range(0): the room's number in the room table.
void BM_WholeRoundOf4CardsWithAutoDaub(benchmark::State& state) {
    PlayWholeRounds(state, static_cast<int>(state.range(0)), false);
}
// Classic, pirate, gold miner, three pigs, Egyptian diamonds, gift.
BENCHMARK(BM_WholeRoundOf4CardsWithAutoDaub)
    ->ArgName("room")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The classic round played in a window with the mouse resting over the cards.
void BM_WholeClassicRoundUnderARestingMouse(benchmark::State& state) {
    PlayWholeRounds(state, 1, true);
}
BENCHMARK(BM_WholeClassicRoundUnderARestingMouse)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Mid-round and in play: balls on the rail, the board half coloured, cards daubed, the meter charging, the
// bonus-pool tip of the first diamond tapped away. Made for each benchmark that uses it and gone before the
// process ends, so no object outlives the engine's statics.
std::unique_ptr<World> midRound;
World& MidRound() {
    if (!midRound) {
        midRound = std::make_unique<World>();
        midRound->OpenRound();
        const double playing = 6.7 + 15 * PlayerDataMannager::callNumberSpeedToTime();
        for (double t = 0; t < playing; t += 1.0 / 30) {
            midRound->harness.Step(1);
            DismissPauses();
        }
    }
    return *midRound;
}
void ForgetMidRound(const benchmark::State&) {
    midRound.reset();
}

// A benchmark of a round in play says so: the state it ended in (1: in play), and the balls called while it
// ran. A round that paused or ended measures something else.
void ReportRoundInPlay(benchmark::State& state, std::size_t ballsBefore) {
    const GameState now = PlayerDataMannager::gameState();
    state.counters["state"] = static_cast<double>(static_cast<std::int32_t>(now));
    state.counters["balls_called"] =
        static_cast<double>(CallNumberManager::instance()->aleryCallNumbers.size() - ballsBefore);
    if (now != GameState::PlayIng) state.SkipWithError("the round was not in play");
}

// Iterations stay inside the round: it is well short of its last ball at the end.
constexpr benchmark::IterationCount SteadyFrames = 1500;
constexpr benchmark::IterationCount DrawnFrames = 300;

void BM_SteadyRoundFrame(benchmark::State& state) {
    World& world = MidRound();
    const std::size_t balls = CallNumberManager::instance()->aleryCallNumbers.size();
    for (auto _ : state) {
        world.harness.Step(1);
        DismissPauses();
    }
    ReportRoundInPlay(state, balls);
}
BENCHMARK(BM_SteadyRoundFrame)
    ->Iterations(SteadyFrames)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Teardown(ForgetMidRound);

// The frames of that round drawn with the software renderer at a size, its bands on `threads` raster threads
// (0: as the game spreads a target of that size, one thread a megapixel). The round steps a frame between
// drawings, untimed, so each iteration draws the next frame of a round in play.
void DrawRoundFrame(benchmark::State& state, int width, int height) {
    World& world = MidRound();
    const engine::detail::RasterThreading saved = engine::detail::GetRasterThreading();
    if (state.range(0) > 0) engine::detail::SetRasterThreading({static_cast<int>(state.range(0)), 1});
    engine::Screen::SetSize(width, height);
    world.harness.Step(1);  // the canvas follows the screen
    const std::size_t balls = CallNumberManager::instance()->aleryCallNumbers.size();
    engine::RenderTarget target(width, height);
    engine::Renderer::DrawFrame(target);
    for (auto _ : state) {
        state.PauseTiming();
        world.harness.Step(1);
        DismissPauses();
        state.ResumeTiming();
        engine::Renderer::DrawFrame(target);
        benchmark::DoNotOptimize(target.Surface());
    }
    ReportRoundInPlay(state, balls);
    engine::Screen::SetSize(1280, 720);
    world.harness.Step(1);
    engine::detail::SetRasterThreading(saved);
}
void BM_DrawRoundFrame1280x720(benchmark::State& state) {
    DrawRoundFrame(state, 1280, 720);
}
void BM_DrawRoundFrame2560x1440(benchmark::State& state) {
    DrawRoundFrame(state, 2560, 1440);
}
BENCHMARK(BM_DrawRoundFrame1280x720)
    ->Iterations(DrawnFrames)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Teardown(ForgetMidRound);
BENCHMARK(BM_DrawRoundFrame2560x1440)
    ->Iterations(DrawnFrames)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Teardown(ForgetMidRound);

// 50 classic rounds headless, a frame of every second drawn at 1280x720 as a screenshot draws it (what is
// shown is decoded when first drawn): the resident memory after the last round against after the first
// (goal: within 10 %).
void BM_FiftyRoundsDrawnHeadless(benchmark::State& state) {
    World world;
    engine::RenderTarget target(1280, 720);
    double afterFirst = 0, afterLast = 0;
    for (auto _ : state) {
        for (int round = 1; round <= 50; ++round) {
            world.OpenRound(1);
            if (PlayToGameOver(world, &target, 30) < 0) {
                state.SkipWithError("a round never reached its game over");
                return;
            }
            UIManager::instance()->CloseAll();
            world.harness.Step(2);
            if (round == 1) afterFirst = bench::ResidentMegabytes();
        }
        afterLast = bench::ResidentMegabytes();
    }
    state.counters["rss_after_1_MB"] = afterFirst;
    state.counters["rss_after_50_MB"] = afterLast;
    state.counters["growth_pct"] = afterFirst > 0 ? 100 * (afterLast - afterFirst) / afterFirst : 0;
}
BENCHMARK(BM_FiftyRoundsDrawnHeadless)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
