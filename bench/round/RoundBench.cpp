// The round's costs: making one card's numbers with each generator (goal under 20 us a card), and the round
// logic of a frame with 4 cards and the caller (goal under 50 us): a ball called, delivered to the game
// screen and auto-daubed on every card with its booking, flights and bingo count. The round runs on the
// round layer's own game screen, its frames presented to a small target as in the game's window; the frame
// figure divides a whole round of 29 balls, one a frame, by its 29 frames, and "loads" counts the assets
// decoded inside a round.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIKitSetup.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerMemory.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoNumberCreater.h"
#include "round/BingoPanelNumberCreater.h"
#include "round/CallNumberManager.h"
#include "support/round/RoundStandInCtrl.h"
#include "shared/RandomHelper.h"

namespace {

void BM_MakeHaveBingoCard(benchmark::State& state) {
    ClientServerLib::RandomHelper::Seed(7);
    const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
    const std::vector<std::int32_t> states(25, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BingoPanelNumberCreater::MakeHaveBingoNumbers(5, 5, states, balls, 0, false));
}
BENCHMARK(BM_MakeHaveBingoCard)->Unit(benchmark::kMicrosecond);

void BM_MakeNoBingoCard(benchmark::State& state) {
    ClientServerLib::RandomHelper::Seed(7);
    const auto balls = BingoNumberCreater::CreateSystemCallNumber(29);
    std::vector<std::int32_t> states(25, 0);
    for (std::int32_t key : BingoShape::GetKeytNumberIndex(5, 5)) states[static_cast<std::size_t>(key)] = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(BingoPanelNumberCreater::MakeNoBingoNumbers(5, 5, states, balls, -1));
}
BENCHMARK(BM_MakeNoBingoCard)->Unit(benchmark::kMicrosecond);

// A headless world with the UI root, the round's components and a game screen of 4 cards in play. The
// router opens the rooms' screen, a layer above; this layer's own plain round plays on the same base.
struct RoundWorld {
    RoundWorld() : harness(BINGO_ASSETS_DIR), target(64, 36) {
        // Frames are presented, as in the game's window: the screen loads what it will draw when it starts.
        engine::Renderer::SetPresentTarget(&target);
        PlayerMemory::Forget();
        engine::RegisterMedia();
        RegisterUIKit();
        RegisterRoundStandIn();
        ClientServerLib::RandomHelper::Seed(99);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot", &canvas);
        root.AddComponent<engine::RectTransform>().Stretch();
        SchudleManger::instance();
        harness.Step(2);
        PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    }
    ~RoundWorld() {
        engine::Renderer::SetPresentTarget(nullptr);
        PlayerMemory::Forget();
    }

    // Opens a fresh screen and steps until its cards take daubs.
    BingoGameUiCtrl* Play() {
        if (BingoGameUiCtrl* old = BingoGameUiCtrl::instance()) old->CloseUI();
        harness.Step(2);
        PlayerDataMannager::CardCount = 4;
        UIManager::instance()->OpenUI(RoundStandInGame);
        // The last round left the state at PlayIng: the new screen's first frame (its Start, the cards) comes
        // before the wait for its own countdown.
        harness.Step(1);
        for (int i = 0; i < 200 && PlayerDataMannager::gameState() != GameState::PlayIng; ++i)
            harness.Step(1);
        CallNumberManager::instance()->Stop();
        while (MessageManger::QueuedCount() > 0) MessageManger::instance()->Update();
        BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
        if (!screen || screen->Panels.size() != 4)
            std::abort();  // a round without its cards measures nothing
        return screen;
    }
    engine::Harness harness;
    engine::RenderTarget target;
};

void BM_RoundLogicFrameFourCards(benchmark::State& state) {
    RoundWorld world;
    CallNumberManager* caller = CallNumberManager::instance();
    MessageManger* bus = MessageManger::instance();
    std::int64_t frames = 0;
    std::uint64_t loads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BingoGameUiCtrl* screen = world.Play();
        caller->StartCallNumber(screen->callNumbers, false);
        caller->SetCallSpeed(0);  // a ball every frame
        const std::uint64_t loadsBefore = engine::Resources::LoadCount();
        state.ResumeTiming();
        while (!caller->CallNumberIsFinish()) {
            caller->Update();
            bus->Update();
            screen->Update();
            ++frames;
        }
        while (MessageManger::QueuedCount() > 0) bus->Update();
        loads += engine::Resources::LoadCount() - loadsBefore;
    }
    // Assets decoded inside the round's frames (the screen loads what they show when it starts).
    state.counters["loads"] =
        benchmark::Counter(static_cast<double>(loads), benchmark::Counter::kAvgIterations);
    // Seconds of round logic a frame, shown with its SI prefix (u for microseconds).
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoundLogicFrameFourCards)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
