/*
 * Times engine::Prefs::Save on a store that is opened and filled before the loop, so the loop
 * holds nothing but saves. Keys and folder are removed once the timing is over.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Prefs.h"

namespace {

namespace fs = std::filesystem;

// Save of a store with 200 keys of the three types, into a real temporary folder (fsync included).
void BM_PrefsSave200Keys(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so from here on
    // pattern is the path to open and later to remove.
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Prefs::Open(pattern);
    for (int i = 0; i < 200; ++i) {
        std::string key = "key." + std::to_string(i);
        // Gives 67 ints, 67 floats and 66 strings.
        switch (i % 3) {
            case 0:
                engine::Prefs::SetInt(key, i * 7919);
                break;
            case 1:
                engine::Prefs::SetFloat(key, static_cast<float>(i) / 7.0f);
                break;
            default:
                engine::Prefs::SetString(key, "value of key number " + std::to_string(i));
                break;
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::Save());
    engine::Prefs::DeleteAll();
    // With an error_code a failed removal is ignored instead of thrown out of the benchmark.
    std::error_code ec;
    fs::remove_all(pattern, ec);
}
BENCHMARK(BM_PrefsSave200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
