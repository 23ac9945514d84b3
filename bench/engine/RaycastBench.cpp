// A raycast against a canvas of 500 widgets.

#include <benchmark/benchmark.h>

#include "UiBenchWorld.h"
#include "engine/core/Console.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MediaSetup.h"

namespace {

void BM_RaycastWidgetCanvas(benchmark::State& state) {
    engine::Harness harness;
    // The echo setting outlives this function, so it is switched back on at the end for the
    // benchmarks that follow.
    engine::Console::SetEcho(false);
    engine::RegisterMedia();
    bench::BuildWidgetCanvas(static_cast<int>(state.range(0)));
    harness.Step(1);
    // The middle, two points near opposite corners and one in between, taken in turn so that the
    // time isn't that of a single spot.
    engine::Vector2 points[] = {{640, 360}, {10, 710}, {1270, 10}, {333, 444}};
    std::size_t i = 0;
    for (auto _ : state) {
        auto hits = engine::EventSystem::RaycastAll(points[i++ % 4]);
        benchmark::DoNotOptimize(hits.data());
    }
    // Counts widgets, not raycasts: one raycast over 500 widgets adds 500 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_RaycastWidgetCanvas)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
