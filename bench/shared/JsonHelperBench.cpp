/*
 * Times the JSON helper on one 20-field record: writing, reading, and both in turn. The three
 * loops use the record's default values, so their costs can be set against each other.
 */
#include "shared/JsonHelper.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

enum class Kind { None, Coin, Gem };

// Twenty fields, the mix of a player record.
struct Record {
    std::int64_t coins = 123456789012;
    std::int64_t gems = 4200;
    int level = 17;
    int experience = 98765;
    int room = 3;
    bool noAds = true;
    bool notify = false;
    std::string gameId = "g-0192837465";
    std::string inviteCode = "AB12CD";
    // Left empty, so the record also covers an optional without a value.
    std::optional<std::string> inviter;
    std::string name = "Player";
    std::string headCode = "0_12";
    Kind kind = Kind::Gem;
    double ratio = 0.375;
    float volume = 0.8f;
    // This date carries milliseconds and a UTC kind while the next has a day alone, so two shapes
    // of date are covered.
    engine::DateTime lastBonus = engine::DateTime(2020, 1, 1, 10, 20, 30, 456, engine::DateTimeKind::Utc);
    engine::DateTime installed = engine::DateTime(2019, 12, 24);
    std::vector<int> announced{1, 2, 3, 4};
    std::map<int, int> jackpots{{1, 5000}, {2, 7000}, {3, 9000}};
    std::vector<std::uint8_t> token{1, 2, 3, 4, 5, 6, 7, 8};
    ENGINE_FIELDS(Record, coins, gems, level, experience, room, noAds, notify, gameId, inviteCode, inviter, name,
                  headCode, kind, ratio, volume, lastBonus, installed, announced, jackpots, token)
};
// Stops the build when the ENGINE_FIELDS list no longer has the 20 fields that the benchmark names
// promise.
static_assert(engine::FieldCount<Record>() == 20);


void BM_JsonRoundTripOf20FieldRecord(benchmark::State& state) {
    const Record record;
    for (auto _ : state) {
        const std::string text = ClientServerLib::JsonHelper::ToJson(record);
        // The parsed record is built and destroyed in each pass, so its strings and containers are
        // part of the measured cost.
        auto back = ClientServerLib::JsonHelper::FromJson<Record>(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_JsonRoundTripOf20FieldRecord);

void BM_JsonWriteOf20FieldRecord(benchmark::State& state) {
    const Record record;
    for (auto _ : state) benchmark::DoNotOptimize(ClientServerLib::JsonHelper::ToJson(record));
}
BENCHMARK(BM_JsonWriteOf20FieldRecord);

void BM_JsonReadOf20FieldRecord(benchmark::State& state) {
    // Written once outside the loop, so only parsing is timed.
    const std::string text = ClientServerLib::JsonHelper::ToJson(Record());
    for (auto _ : state) benchmark::DoNotOptimize(ClientServerLib::JsonHelper::FromJson<Record>(text));
}
BENCHMARK(BM_JsonReadOf20FieldRecord);

}  // namespace
