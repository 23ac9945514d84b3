// A recycling list scrolled through 10,000 rows: the time per row and the heap allocations per row (goal 0).

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/testing/Harness.h"
#include "framework/ui/FixCountScorll.h"

namespace {

// Constant-initialised, so it is ready for allocations made by other static initialisers before
// main. It goes up with each counted allocation and never down: frees are not subtracted.
std::atomic<long long> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions, for this benchmark binary only. gcc pairs the
// inlined operator new with these deletes and cannot see that both sides use malloc and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// A request for zero bytes asks malloc for one, because malloc(0) may return null, which would be
// taken here for a lack of memory. The relaxed order is enough for a plain tally that guards no
// other data.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Leaves the counting to the single-object form; a fetch_add here would count each array twice.
void* operator new[](std::size_t size) {
    return operator new(size);
}
// Reports failure by returning null, as the nothrow form must, where the plain one throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
// Memory from the forms above comes from malloc, so each delete form here hands it to free. A
// change of allocator has to be made on both sides at once.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

static void BM_RecyclingListScrollsTenThousandRows(benchmark::State& state) {
    engine::Harness harness;
    std::string error;
    auto row =
        engine::Template::Parse(R"({"name": "Row", "children": [{"name": "Label"}]})", "Bench/Row", error);
    auto& list = engine::GameObject::Create("List").AddComponent<FixCountScorll>();
    // The template and both sizes are set before InitFixCountScorll builds the list from them. A
    // 500-high window over 100-high rows spans five rows.
    list.childPrefab = row;
    list.activeSize = {300, 500};
    list.childSize = {300, 100};
    long long shown = 0;
    // Adding up the indices gives the callback a result that DoNotOptimize can use after the loop,
    // without allocating anything itself.
    list.onUpdateChildItemDataIndex = [&shown](int dataIndex, engine::GameObject*) { shown += dataIndex; };
    // Read after the template, the list and the callback exist, so allocs_building covers
    // InitFixCountScorll alone.
    long long beforeSetup = allocations.load();
    list.InitFixCountScorll();
    state.counters["allocs_building"] =
        benchmark::Counter(static_cast<double>(allocations.load() - beforeSetup));
    constexpr int Rows = 10000;
    constexpr int MovesPerRow = 4;  // 25 units a move, 100 a row
    long long allocated = 0;
    for (auto _ : state) {
        // The tally is read on both sides of the scrolling and the difference added up, which
        // leaves out what the benchmark library allocates outside the loop body.
        long long before = allocations.load();
        // 40,000 moves of 25 units cover 1,000,000 units, or 10,000 rows of 100. The second loop
        // goes the same way back, so each iteration asks for the same travel and ends with no net
        // movement.
        for (int i = 0; i < Rows * MovesPerRow; ++i) list.Move({0, 25, 0});
        for (int i = 0; i < Rows * MovesPerRow; ++i) list.Move({0, -25, 0});
        allocated += allocations.load() - before;
    }
    benchmark::DoNotOptimize(shown);
    state.SetItemsProcessed(state.iterations() * Rows * 2);
    // Both directions count, hence the factor of 2: 40 allocations in one iteration would show as
    // 40 / 20,000 = 0.002 a row.
    state.counters["allocs_per_row"] = benchmark::Counter(
        static_cast<double>(allocated) / (static_cast<double>(state.iterations()) * Rows * 2));
}
BENCHMARK(BM_RecyclingListScrollsTenThousandRows)->Unit(benchmark::kMillisecond);
