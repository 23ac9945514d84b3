// The log queue taking lines from four writer threads at once (the lock's cost under contention), and the
// main thread's per-frame flush of 20 lines.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Console.h"
#include "engine/testing/Harness.h"
#include "framework/LogManger.h"

namespace {

// The queue is kept below its cap, as the game's per-frame flush keeps it: the first writer drops what is
// queued every 1024 lines (at most 4 x 1024 lines wait, against a cap of 10,000), so no line takes the
// full-queue path.
void BM_QueueFromFourWriters(benchmark::State& state) {
    std::size_t written = 0;
    for (auto _ : state) {
        LogManger::Log("a line from a worker thread");
        if (state.thread_index() == 0 && ++written % 1024 == 0) LogManger::DropQueued();
    }
    if (state.thread_index() == 0) LogManger::DropQueued();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueFromFourWriters)->Threads(1)->Threads(4)->UseRealTime();

void BM_FlushTwentyLines(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    LogManger* log = LogManger::instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < LogManger::_perframeMaxLogsCount; ++i) LogManger::Log("line");
        state.ResumeTiming();
        log->Update();
    }
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_FlushTwentyLines);

}  // namespace
