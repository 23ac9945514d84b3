// The scheduler's frame cost with many pending calls. Goal: under 0.5 ms a frame with 10,000 delayed calls.
#include <benchmark/benchmark.h>

#include "engine/testing/Harness.h"
#include "framework/SchudleManger.h"

namespace {

void Noop() {}

// A harness whose scheduler has started and holds count calls of delay seconds (repeated when loops > 0).
SchudleManger* Loaded(engine::Harness& harness, int count, float delay, int loops = 0) {
    SchudleManger* scheduler = SchudleManger::instance();
    harness.Step(1);
    const auto action = SchudleManger::Action::Function(&Noop);
    for (int i = 0; i < count; ++i) scheduler->Schudle(action, delay, loops > 0, loops > 0 ? loops : -1);
    return scheduler;
}

// 10,000 calls far in the future: every frame walks them all and runs none.
void BM_FrameWith10kPendingDelayedCalls(benchmark::State& state) {
    engine::Harness harness;
    SchudleManger* scheduler = Loaded(harness, 10'000, 1e6f);
    harness.Step(2);
    for (auto _ : state) harness.Step(1);
    state.counters["pending"] = static_cast<double>(scheduler->PendingSchudleCount());
}
BENCHMARK(BM_FrameWith10kPendingDelayedCalls)->Unit(benchmark::kMicrosecond);

// The timed pass alone, over the same 10,000 calls.
void BM_TimedPassWith10kPendingDelayedCalls(benchmark::State& state) {
    engine::Harness harness;
    SchudleManger* scheduler = Loaded(harness, 10'000, 1e6f);
    for (auto _ : state) scheduler->ExecuteSchudlePass();
}
BENCHMARK(BM_TimedPassWith10kPendingDelayedCalls)->Unit(benchmark::kMicrosecond);

// 10,000 repeated calls with a period of one frame: every frame runs them all.
void BM_FrameRunning10kRepeatedCalls(benchmark::State& state) {
    engine::Harness harness;
    Loaded(harness, 10'000, harness.step / 2, 1'000'000);
    harness.Step(2);
    for (auto _ : state) harness.Step(1);
}
BENCHMARK(BM_FrameRunning10kRepeatedCalls)->Unit(benchmark::kMicrosecond);

// A frame with 10,000 keyed frame calls added and run: the save-next-frame pattern at scale.
void BM_10kKeyedNextFrameCallsAddedAndRun(benchmark::State& state) {
    engine::Harness harness;
    SchudleManger* scheduler = SchudleManger::instance();
    harness.Step(2);
    const auto action = SchudleManger::Action::Function(&Noop);
    for (auto _ : state) {
        for (int key = 0; key < 10'000; ++key) scheduler->NextFrameCallOnce(key, action);
        scheduler->ExecuteNextFramePass();
        scheduler->ExecuteNextFramePass();
    }
}
BENCHMARK(BM_10kKeyedNextFrameCallsAddedAndRun)->Unit(benchmark::kMicrosecond);

}  // namespace
