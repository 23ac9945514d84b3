// The cost of one frame with many components whose Update is empty, and of destroying many objects.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

class EmptyUpdate : public engine::Component {
public:
    // Counted only in a frame after the timed ones, which checks that every Update runs once a frame.
    static inline bool counting = false;
    static inline std::uint64_t calls = 0;
    void Update() override {
        if (counting) ++calls;
        benchmark::DoNotOptimize(this);
    }
};

class NoUpdate : public engine::Component {};

// `range(0)` objects under one root, each with one component whose Update is empty: the frame loop's own cost
// per update, and how it grows once the scene no longer fits in the caches.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    const int total = static_cast<int>(state.range(0));
    auto& root = engine::GameObject::Create("Root");
    for (int i = 0; i < total; ++i) engine::GameObject::Create("Item", &root).AddComponent<EmptyUpdate>();
    harness.Step(2);  // Starts and the first list build
    for (auto _ : state) engine::Engine::Frame(1.0f / 30.0f);
    EmptyUpdate::counting = true;
    EmptyUpdate::calls = 0;
    engine::Engine::Frame(1.0f / 30.0f);
    EmptyUpdate::counting = false;
    if (EmptyUpdate::calls != static_cast<std::uint64_t>(total)) state.SkipWithError("not every Update ran once a frame");
    state.SetItemsProcessed(state.iterations() * total);
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The game's mix: 10,000 components on 1,000 objects (ten each) in a 10x100 hierarchy, of which one in ten
// has an Update. Against BM_FrameWithEmptyUpdates/1000 it shows what the 9,000 without an Update cost a frame
// (nothing, when it holds).
void BM_FrameWithOneUpdaterInTen(benchmark::State& state) {
    engine::Harness harness;
    for (int group = 0; group < 10; ++group) {
        auto& parent = engine::GameObject::Create("Group");
        for (int i = 0; i < 100; ++i) {
            auto& object = engine::GameObject::Create("Item", &parent);
            object.AddComponent<EmptyUpdate>();
            for (int c = 0; c < 9; ++c) object.AddComponent<NoUpdate>();
        }
    }
    harness.Step(2);
    for (auto _ : state) engine::Engine::Frame(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWithOneUpdaterInTen)->Unit(benchmark::kMicrosecond);

// Destroying N sibling objects one at a time, first to last, then the whole scene's N roots at a reset: the
// time per object should stay flat from 1k to 100k.
void BM_DestroySiblingsOneAtATime(benchmark::State& state) {
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto& parent = engine::GameObject::Create("Parent");
        std::vector<engine::GameObject*> children;
        children.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) children.push_back(&engine::GameObject::Create("Child", &parent));
        state.ResumeTiming();
        for (engine::GameObject* child : children) engine::DestroyImmediate(child);
        state.PauseTiming();
        engine::DestroyImmediate(&parent);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroySiblingsOneAtATime)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ResetManyRoots(benchmark::State& state) {
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) engine::GameObject::Create("Root");
        state.ResumeTiming();
        engine::Engine::Reset();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResetManyRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
