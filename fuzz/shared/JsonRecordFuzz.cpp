// Reads arbitrary text as a record with every field kind; a text that reads must write back to a text that reads
// to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "shared/JsonHelper.h"

namespace {

// Gem is the third name but has the value 20, so an enumerator's position and its number differ
// here.
enum class Kind { None, Coin = 1, Gem = 20 };
ENGINE_ENUM(Kind, None, Coin, Gem)

struct Nested {
    int x = 0;
    std::string label;
    std::vector<Kind> kinds;
    ENGINE_FIELDS(Nested, x, label, kinds)
};

// Records are compared only through their JSON text, so a new member must also be listed in
// ENGINE_FIELDS to take part in the check.
struct Record {
    std::int64_t coins = 0;
    std::uint32_t count = 0;
    std::int16_t small = 0;
    std::optional<std::string> note;
    std::string name;
    Kind kind = Kind::None;
    engine::DateTime when;
    std::vector<std::uint8_t> bytes;
    std::map<int, std::string> byRoom;
    std::map<Kind, int> stock;
    std::map<std::string, double> weights;
    std::vector<int> list;
    std::vector<std::vector<std::string>> grid;
    float ratio = 0;
    double exact = 0;
    bool flag = false;
    char letter = 'a';
    Nested nested;
    // Starts out null, unlike nested, so a record can be written with or without this object.
    std::shared_ptr<Nested> maybe;
    std::vector<Nested> many;
    ClientServerLib::Json raw;
    ENGINE_FIELDS(Record, coins, count, small, note, name, kind, when, bytes, byRoom, stock, weights, list, grid, ratio,
                  exact, flag, letter, nested, maybe, many, raw)
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A fixed zone keeps local dates stable between the two passes.
    engine::Clock::Set(std::make_shared<engine::FakeClock>(
        engine::DateTime(2020, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc), engine::TimeSpan(8, 0, 0)));
    engine::Console::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ClientServerLib::JsonHelper;
    // The input has no terminating zero and may hold zero bytes inside, so the view takes its
    // length from size.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = JsonHelper::FromJson<Record>(text);
    // Text that is not a valid record is an ordinary outcome; the checks start once a first read
    // succeeds.
    if (!first) return 0;
    const std::string written = JsonHelper::ToJson(*first);
    std::string error;
    const auto second = JsonHelper::FromJson<Record>(written, &error);
    if (!second) {
        std::fprintf(stderr, "written text does not read back: %s\n%s\n", error.c_str(), written.c_str());
        std::abort();
    }
    // Comparing texts needs no equality operator on Record. The first read may round: 0.1 in ratio
    // becomes the nearest float. That is accepted, as the first written text, not the input, is
    // the reference the second must match.
    if (JsonHelper::ToJson(*second) != written) {
        std::fprintf(stderr, "round trip changed the text:\n%s\n%s\n", written.c_str(), JsonHelper::ToJson(*second).c_str());
        std::abort();
    }
    return 0;
}
