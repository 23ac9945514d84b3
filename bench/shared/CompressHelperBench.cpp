/*
 * Times gzip packing and unpacking of the same 64 KiB text body, with the input built before each
 * timed loop.
 */
#include "shared/CompressHelper.h"

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// 64 KiB of reply-like JSON text: repetitive, as socket bodies are.
std::vector<std::uint8_t> Body() {
    std::string text;
    for (int i = 0; text.size() < 64 * 1024; ++i)
        text += R"({"SC":1,"EC":0,"EM":null,"A":{"id":)" + std::to_string(i * 7919) + R"(,"name":"player)" +
                std::to_string(i) + R"(","level":)" + std::to_string(i % 50) + "}},";
    // The loop ends once the text has reached 65536 bytes, so this cut to exactly that size may
    // split the last record; the text is only packed here, not parsed.
    text.resize(64 * 1024);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void BM_GzipOf64KiBBody(benchmark::State& state) {
    const auto body = Body();
    for (auto _ : state) benchmark::DoNotOptimize(ClientServerLib::CompressHelper::CompressBytes(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_GzipOf64KiBBody);

void BM_GunzipOf64KiBBody(benchmark::State& state) {
    const auto packed = ClientServerLib::CompressHelper::CompressBytes(Body());
    for (auto _ : state) benchmark::DoNotOptimize(ClientServerLib::CompressHelper::DeCompressBytes(packed));
    // Counts unpacked bytes rather than packed.size(), which keeps this rate on the same scale as
    // the packing one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(BM_GunzipOf64KiBBody);

}  // namespace
