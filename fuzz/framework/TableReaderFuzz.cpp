// Outside bytes through the configuration-table reader: either table data for a fixed schema of every column
// kind, or "<schema text>\0<table data>". Nothing may crash, loop without end or read out of bounds, and a table
// that reads cannot hold more rows than its bytes allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "framework/QuestType.h"
#include "framework/TableDataMannager.h"

namespace {

struct FuzzPoint {
    static constexpr std::string_view TableName = "FuzzPoint";
    std::int32_t x = 0;
    std::string label;
    std::vector<FuzzPoint> children;
    ENGINE_FIELDS(FuzzPoint, x, label, children)
};

struct FuzzRow {
    static constexpr std::string_view TableName = "FuzzRow";
    std::int32_t i = 0;
    std::int64_t l = 0;
    float f = 0;
    double d = 0;
    std::string s;
    QuestType e = QuestType::PlayAnyRound;
    std::vector<std::int32_t> ints;
    std::vector<std::string> strings;
    std::vector<QuestType> enums;
    FuzzPoint point;
    std::vector<FuzzPoint> points;
    ENGINE_FIELDS(FuzzRow, i, l, f, d, s, e, ints, strings, enums, point, points)
};

constexpr std::string_view FixedSchema = R"(<config>
  <table name="FuzzRow">
    <c name="i" type="int"/><c name="l" type="long"/><c name="f" type="float"/><c name="d" type="double"/>
    <c name="s" type="string"/><c name="e" type="enum"/><c name="ints" type="int" count="3"/>
    <c name="strings" type="string" count="3"/><c name="enums" type="enum" count="3" enumName="QuestType"/>
    <c name="point" type="FuzzPoint"/><c name="points" type="FuzzPoint" count="2"/>
  </table>
  <table name="FuzzPoint">
    <c name="x" type="int"/><c name="label" type="string"/><c name="children" type="FuzzPoint" count="2"/>
  </table>
</config>)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetEcho(false);
    TableDataMannager::Instance()->OnException = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view schema = FixedSchema;
    std::vector<std::uint8_t> table(data, data + size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] == '<') {
        const std::size_t cut = text.find('\0');
        if (cut == std::string_view::npos) return 0;
        schema = text.substr(0, cut);
        table.assign(data + cut + 1, data + size);
    }
    TableDataMannager& tables = *TableDataMannager::Instance();
    tables.InitConfig(schema, [&table](const std::string&) -> std::optional<std::vector<std::uint8_t>> { return table; });
    // Every column that reads takes at least 2 bytes, so a row does too.
    if (auto rows = tables.GetTableRowDatas<FuzzRow>(); rows && rows->size() > table.size() / 2) std::abort();
    if (auto rows = tables.GetTableRowDatas<FuzzPoint>(); rows && rows->size() > table.size() / 2) std::abort();
    return 0;
}
