// The video-bingo round headless: a whole round of 4 cards with auto-daub from the screen's opening to game
// over at fixed 1/30 s steps, classic and each themed room (goal: under 100 ms of CPU each), one steady frame
// of it with every overlay live (goal: under 0.3 ms of logic) and drawing that frame at 1280x720 with the
// software renderer (goal: under 8 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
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
    // The room's number in the room table picks its rules, as the lobby does.
    void OpenRound(int room = 1) {
        PlayerGlobalData::gameNowPlayLevel = room;
        PlayerDataMannager::ResetOnGameStart();
        PlayerDataMannager::CardCount = 4;
        PlayerDataMannager::PerBitCardCount = 1;
        GameTypeMannager::instance()->OpenBingoMainGame();
    }
    engine::Harness harness;
};

// Whole rounds of the room; with a mouse resting over the window, UI changes hit-test it again.
void PlayWholeRounds(benchmark::State& state, int room, bool mouseOverWindow) {
    World world;
    if (mouseOverWindow) engine::Input::FeedMouseMove({640, 360});
    std::int64_t frames = 0;
    const std::uint64_t passes = engine::UiSystem::layoutPassCount(),
                        raycasts = engine::UiSystem::raycastCount();
    for (auto _ : state) {
        world.OpenRound(room);
        for (int frame = 0; PlayerDataMannager::gameState() != GameState::GameOver && frame < 100'000;
             ++frame) {
            world.harness.Step(1);
            ++frames;
            DismissPauses();
        }
        state.PauseTiming();
        UIManager::instance()->CloseAll();
        world.harness.Step(2);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // How many of those frames laid out and hit-tested the UI.
    state.counters["layouts"] =
        benchmark::Counter(static_cast<double>(engine::UiSystem::layoutPassCount() - passes),
                           benchmark::Counter::kAvgIterations);
    state.counters["raycasts"] = benchmark::Counter(
        static_cast<double>(engine::UiSystem::raycastCount() - raycasts), benchmark::Counter::kAvgIterations);
    if (mouseOverWindow) engine::Input::FeedMouseLeave();
}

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

// Mid-round: balls on the rail, the board half coloured, cards daubed, the meter charging. Made for each
// benchmark that uses it and gone before the process ends, so no object outlives the engine's statics.
std::unique_ptr<World> midRound;
World& MidRound() {
    if (!midRound) {
        midRound = std::make_unique<World>();
        midRound->OpenRound();
        midRound->harness.Advance(6.7 + 15 * PlayerDataMannager::callNumberSpeedToTime());
    }
    return *midRound;
}
void ForgetMidRound(const benchmark::State&) {
    midRound.reset();
}

void BM_SteadyRoundFrame(benchmark::State& state) {
    World& world = MidRound();
    for (auto _ : state) world.harness.Step(1);
}
BENCHMARK(BM_SteadyRoundFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Teardown(ForgetMidRound);

// That frame drawn with the software renderer at a size, its bands on `threads` raster threads (0: as the
// game spreads a target of that size, one thread a megapixel).
void DrawRoundFrame(benchmark::State& state, int width, int height) {
    World& world = MidRound();
    const engine::detail::RasterThreading saved = engine::detail::GetRasterThreading();
    if (state.range(0) > 0) engine::detail::SetRasterThreading({static_cast<int>(state.range(0)), 1});
    engine::Screen::SetSize(width, height);
    world.harness.Step(1);  // the canvas follows the screen
    engine::RenderTarget target(width, height);
    engine::Renderer::DrawFrame(target);
    for (auto _ : state) {
        engine::Renderer::DrawFrame(target);
        benchmark::DoNotOptimize(target.Surface());
    }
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
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Teardown(ForgetMidRound);
BENCHMARK(BM_DrawRoundFrame2560x1440)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Teardown(ForgetMidRound);

}  // namespace
