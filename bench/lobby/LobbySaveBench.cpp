// What entering the lobby costs in writes of the stored preferences: wall time with the fsyncs in it, and
// CPU time beside it (the gap is the disk). The frame's saves are written once at its end, so an entry makes
// at most a few writes however many records it touches.
#include <benchmark/benchmark.h>

#include "engine/core/AtomicFile.h"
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
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"

namespace {

void BM_LobbyEntryWithItsSaves(benchmark::State& state) {
    engine::Harness harness(BINGO_ASSETS_DIR);
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterLobbyComponents();
    PlayerMemory::Forget();
    DatingUICtrl::ResetForTests();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& root = engine::GameObject::Create("UIRoot", &canvas);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
    SchudleManger::instance();
    TipUIManagerCtrl::instance();
    TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
    harness.Step(2);
    PlayerGlobalData::PlayerCurrentLevel(12);

    std::uint64_t syncs = 0;
    std::int64_t entries = 0;
    for (auto _ : state) {
        const std::uint64_t before = engine::AtomicFile::SyncCount();
        GameTypeMannager::instance()->OpenDating();
        harness.Step(3);  // its Start, then the saves its first frames schedule for the next one
        syncs += engine::AtomicFile::SyncCount() - before;
        state.PauseTiming();
        if (!UIManager::instance()->FindWindow(UIType::Dating2UI)) {
            state.SkipWithError("the lobby did not open");
            break;
        }
        ++entries;
        GameTypeMannager::instance()->CloseDating(true);
        harness.Step(1);
        state.ResumeTiming();
    }
    state.counters["fsyncs_per_entry"] =
        entries ? static_cast<double>(syncs) / static_cast<double>(entries) : 0.0;
    PlayerMemory::Forget();
    DatingUICtrl::ResetForTests();
}
BENCHMARK(BM_LobbyEntryWithItsSaves)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
