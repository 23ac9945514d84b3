// Drawing a 500-widget canvas off screen with the software renderer, and laying it out.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "UiBenchWorld.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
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

// A whole layout pass alone, as a new screen size asks for (an unchanged frame lays out nothing).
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

// A label in a canvas of `range(0)` widgets switched off, laid out, switched on and laid out again: the layout
// compares the objects that changed and lays out the label's subtree alone, so the cost should stay flat as
// the canvas grows.
void BM_LayoutAfterALabelSwitchedOffAndOn(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    engine::RegisterMedia();
    engine::Canvas& canvas = bench::BuildWidgetCanvas(static_cast<int>(state.range(0)));
    harness.Step(1);
    engine::GameObject& label = *canvas.gameObject().GetChild(0)->GetChild(0);  // the first button's
    const std::uint64_t passes = engine::UiSystem::layoutPassCount();
    const std::uint64_t wholePasses = engine::UiSystem::wholeLayoutPassCount();
    for (auto _ : state) {
        label.SetActive(false);
        engine::UiSystem::UpdateLayout();
        label.SetActive(true);
        engine::UiSystem::UpdateLayout();
    }
    if (engine::UiSystem::layoutPassCount() - passes < static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("the label switched on was not laid out");
    if (engine::UiSystem::wholeLayoutPassCount() != wholePasses) state.SkipWithError("the whole canvas was laid out");
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_LayoutAfterALabelSwitchedOffAndOn)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
