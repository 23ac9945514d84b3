// Stepping 1,000 live tweens (moves, scales and fades on 1,000 objects); the goal is under 0.3 ms a frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_StepLiveTweens(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    auto count = static_cast<int>(state.range(0));
    // For 1,000 objects this makes 334 moves, 333 scales and 333 float tweens. Each loops with -1,
    // so the number of live tweens stays the same however many iterations the library runs.
    for (int i = 0; i < count; ++i) {
        auto& o = engine::GameObject::Create("T");
        switch (i % 3) {
            case 0: engine::LocalMoveTo(o, {100, 50, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo); break;
            case 1: engine::ScaleTo(o, 1.5f, 0.7f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo); break;
            default: {
                float value = 0;
                // The getter holds its own copy of value and the setter drops what it is given, so
                // this third measures the tween's stepping without any work on an object.
                engine::TweenFloat([value] { return value; }, [](float) {}, 1, 1, &o).SetLoops(-1);
            }
        }
    }
    auto& manager = engine::detail::TweenManager::Instance();
    manager.Step(0.0f, 0.0f);  // every tween read its start values
    // The manager is stepped directly rather than through a frame, which keeps the rest of the
    // engine's frame out of the figure.
    for (auto _ : state) manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_StepLiveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Short sequences made and finished all the time, as screens do with their pop-in effects.
void BM_StepSequences(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(&engine::GameObject::Create("S"));
    auto& manager = engine::detail::TweenManager::Instance();
    for (auto _ : state) {
        // An object gets a new sequence when its last one has ended; without the test every step
        // would add 200 more. Two scales of 0.1 s last about 12 steps of 1/60 s, and as the
        // objects start together, their new sequences fall in the same step.
        for (auto* o : objects)
            if (!engine::IsTweening(*o))
                engine::Sequence().Append(engine::ScaleTo(*o, 1.2f, 0.1f)).Append(engine::ScaleTo(*o, 1.0f, 0.1f)).SetTarget(*o);
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_StepSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
