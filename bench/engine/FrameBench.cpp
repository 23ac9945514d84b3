// The cost of one frame with many components whose Update is empty.

#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

class EmptyUpdate : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class NoUpdate : public engine::Component {};

// 10,000 updating components on 1,000 objects (ten a piece), in a 10x100 hierarchy; `range(0)` components.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    int total = static_cast<int>(state.range(0));
    for (int group = 0; group < 10; ++group) {
        auto& parent = engine::GameObject::Create("Group");
        for (int i = 0; i < total / 100; ++i) {
            auto& object = engine::GameObject::Create("Item", &parent);
            for (int c = 0; c < 10; ++c) object.AddComponent<EmptyUpdate>();
        }
    }
    harness.Step(2);  // Starts and the first list build
    for (auto _ : state) engine::Engine::Frame(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * total);
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Components without Update cost nothing per frame.
void BM_FrameWithoutUpdates(benchmark::State& state) {
    engine::Harness harness;
    for (int i = 0; i < 1000; ++i) {
        auto& object = engine::GameObject::Create("Item");
        for (int c = 0; c < 10; ++c) object.AddComponent<NoUpdate>();
    }
    harness.Step(2);
    for (auto _ : state) engine::Engine::Frame(1.0f / 30.0f);
}
BENCHMARK(BM_FrameWithoutUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
