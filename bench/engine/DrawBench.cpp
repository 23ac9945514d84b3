// Drawing a 500-widget canvas off screen with the software renderer.

#include <benchmark/benchmark.h>

#include "UiBenchWorld.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/UiPartCache.h"
#include "engine/ui/UiSystem.h"

namespace {

// The whole frame: clear, layout pass and every widget drawn.
void BM_DrawWidgetCanvas(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    engine::RegisterMedia();
    bench::BuildWidgetCanvas(static_cast<int>(state.range(0)));
    harness.Step(1);
    engine::RenderTarget target(1280, 720);
    engine::Renderer::DrawFrame(target);  // fonts opened, lines rendered once
    for (auto _ : state) {
        engine::Renderer::DrawFrame(target);
        benchmark::DoNotOptimize(target.Surface());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_DrawWidgetCanvas)->Arg(500)->Unit(benchmark::kMillisecond);

// A whole layout pass alone, as a change of structure asks for (an unchanged frame lays out nothing).
void BM_LayoutWidgetCanvas(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    engine::RegisterMedia();
    bench::BuildWidgetCanvas(static_cast<int>(state.range(0)));
    harness.Step(1);
    for (auto _ : state) {
        engine::detail::LayoutChanged();
        engine::UiSystem::UpdateLayout();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_LayoutWidgetCanvas)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
