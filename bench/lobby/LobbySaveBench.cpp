// What entering the lobby costs in writes of the stored preferences: wall time with the fsyncs in it, and
// CPU time beside it (the gap is the disk). The frame's saves are written once at its end, so an entry makes
// at most a few writes however many records it touches. The entry runs until its sequence has begun.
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

#include "LobbyWorld.h"

namespace {

using namespace lobbybench;

void BM_LobbyEntryWithItsSaves(benchmark::State& state) {
    World world(12);
    engine::Harness& harness = world.harness;

    std::uint64_t syncs = 0;
    std::int64_t entries = 0;
    for (auto _ : state) {
        const std::uint64_t before = engine::AtomicFile::SyncCount();
        GameTypeMannager::instance()->OpenDating();
        // Its Start, the cloud (its sequence starts once the cloud has cleared), the first step of the sequence
        // and the saves they schedule.
        harness.Step(40);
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
}
BENCHMARK(BM_LobbyEntryWithItsSaves)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
