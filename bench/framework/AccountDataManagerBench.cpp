// A whole save of the account data file with 500 items of every kind (encode, write, sync, rename).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/testing/Harness.h"
#include "framework/AccountDataManager.h"

namespace {

// 500 items make 125 of each kind. The byte arrays hold 64 copies of the low byte of i, so item
// 259 is filled with 3.
void Fill(int items) {
    for (int i = 0; i < items; ++i) {
        const std::string key = "key" + std::to_string(i);
        switch (i % 4) {
            case 0: AccountDataManager::SetLong(key, i, false); break;
            case 1: AccountDataManager::SetDouble(key, i * 0.5, false); break;
            case 2: AccountDataManager::SetString(key, "a text of about forty bytes, number " + key, false); break;
            case 3: AccountDataManager::SetBytes(key, std::vector<std::uint8_t>(64, static_cast<std::uint8_t>(i)), false); break;
        }
    }
}

// An open store in the harness's folder with items of every kind.
void OpenFilled(int items) {
    // The store is reached through static calls and can still be open from earlier work, so it is
    // closed before Init opens it afresh.
    AccountDataManager::Close(false);
    AccountDataManager::Init("userData");
    Fill(items);
}

void BM_SaveWith500Items(benchmark::State& state) {
    engine::Harness harness;
    // The harness has to exist before this call, as the store lives in its folder, and the store
    // is closed below before the harness goes out of scope.
    OpenFilled(500);
    for (auto _ : state) benchmark::DoNotOptimize(AccountDataManager::SaveData());
    AccountDataManager::Close(false);
}
BENCHMARK(BM_SaveWith500Items)->Unit(benchmark::kMicrosecond);

// Hands the open store's items straight to SaveDataCache instead of going through SaveData, to be
// read against BM_SaveWith500Items.
void BM_EncodeWith500Items(benchmark::State& state) {
    engine::Harness harness;
    OpenFilled(500);
    for (auto _ : state) benchmark::DoNotOptimize(AccountDataManager::SaveDataCache(AccountDataManager::Items()));
    AccountDataManager::Close(false);
}
BENCHMARK(BM_EncodeWith500Items)->Unit(benchmark::kMicrosecond);

void BM_OpenWith500Items(benchmark::State& state) {
    engine::Harness harness;
    OpenFilled(500);
    // Puts the 500 items on disk before the loop, so that each Init has a full file to open.
    AccountDataManager::SaveData();
    for (auto _ : state) {
        // Closing is inside the timing, so the figure is for a close and an open together.
        AccountDataManager::Close(false);
        AccountDataManager::Init("userData");
    }
    AccountDataManager::Close(false);
}
BENCHMARK(BM_OpenWith500Items)->Unit(benchmark::kMicrosecond);

}  // namespace
