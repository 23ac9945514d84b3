/*
 * Checks how binary tables are read into typed rows with the help of an XML schema. A test hands
 * the manager a schema and a loader that returns a table's bytes by name; asking for rows then
 * loads, parses and caches them. Failures do not reach the caller as exceptions: the result is
 * null and the text goes to OnException, which the fixture collects. The manager is a process-wide
 * singleton, so each test installs its own schema and cleans up afterwards.
 */
#include "framework/TableDataMannager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/ByteBuffer.h"
#include "framework/GameAsset.h"
#include "framework/GameTaskConfig.h"
#include "framework/QuestType.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct TablePoint {
    static constexpr std::string_view TableName = "TablePoint";
    std::int32_t x = 0;
    std::string label;
    ENGINE_FIELDS(TablePoint, x, label)
};

// One field for each kind of column: scalars, enum, lists, a nested record and a list of records.
// The names in ENGINE_FIELDS are those the schema's columns are matched against.
struct AllKindsRow {
    static constexpr std::string_view TableName = "AllKindsRow";
    std::int32_t i = 0;
    std::int64_t l = 0;
    float f = 0;
    double d = 0;
    std::string s;
    QuestType e = QuestType::PlayAnyRound;
    std::int32_t one = 0;
    std::vector<std::int32_t> ints;
    std::vector<std::int64_t> longs;
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<std::string> strings;
    std::vector<QuestType> enums;
    TablePoint point;
    std::vector<TablePoint> points;
    std::int32_t notInSchema = 77;
    ENGINE_FIELDS(AllKindsRow, i, l, f, d, s, e, one, ints, longs, floats, doubles, strings, enums, point, points,
                  notInSchema)
};

// One int field and one text field, for schemas written inline.
struct SmallRow {
    static constexpr std::string_view TableName = "SmallRow";
    std::int32_t id = 0;
    std::string name;
    ENGINE_FIELDS(SmallRow, id, name)
};

struct ArrayRow {
    static constexpr std::string_view TableName = "ArrayRow";
    std::int32_t id = 0;
    std::vector<std::string> name;
    ENGINE_FIELDS(ArrayRow, id, name)
};

// Contains a list of its own type, which std::vector permits while the type is still incomplete.
// It lets a schema refer to itself.
struct SelfRow {
    static constexpr std::string_view TableName = "SelfRow";
    std::int32_t id = 0;
    std::vector<SelfRow> children;
    ENGINE_FIELDS(SelfRow, id, children)
};

namespace {

// A file that cannot be opened gives empty bytes, so callers test for emptiness.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

// Integers and texts of the table data are encoded as ByteBuffer does.
Bytes SmallRowBytes(std::initializer_list<std::pair<int, std::string>> rows) {
    // Rows are written back to back with no row count in front; the reader goes on until the bytes
    // end.
    ByteBuffer b;
    for (const auto& [id, name] : rows) {
        b.WriteInt(id);
        b.WriteString(name);
    }
    return b.ToBytes();
}

// The columns carry no position in the data, so their order here must match the order in which the
// values were written.
constexpr const char* SmallSchema = R"(<config><table name="SmallRow">
    <c name="id" type="int"/><c name="name" type="string"/></table></config>)";

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.OnException = [this](const std::string& e) { errors.push_back(e); };
    }
    void TearDown() override {
        // The handler captures this fixture, and the singleton outlives it. Left in place, it
        // would be called on a destroyed object by the next error.
        tables.OnException = nullptr;
        // Also replaces the loader, because the one set by Init captures the fixture too.
        tables.InitConfig("<config/>", nullptr);
    }

    // Tables served from memory by name.
    void Init(std::string_view schema, std::map<std::string, Bytes> data) {
        // The lambda owns the table data, since loading happens later, when rows are first
        // requested. Each request is counted, which lets tests tell a cached table from a reloaded
        // one.
        tables.InitConfig(schema, [data = std::move(data), this](const std::string& name) -> std::optional<Bytes> {
            ++loads;
            auto it = data.find(name);
            if (it == data.end()) return std::nullopt;
            return it->second;
        });
    }
    // Looks for a part of a message, so tests need not spell out the whole text.
    bool HasError(std::string_view text) const {
        for (const std::string& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    std::string Errors() const {
        std::string all;
        for (const std::string& e : errors) all += e + "\n";
        return all;
    }

    TableDataMannager& tables = *TableDataMannager::Instance();
    std::vector<std::string> errors;
    int loads = 0;
};

}  // namespace

TEST_F(TableTest, ReadsEveryColumnKindFromATableTheToolWrote) {
    // The schema and table come from the build folder, so they have to be generated before this
    // test runs.
    const fs::path dir = fs::path(BINGO_BINARY_DIR) / "tests/framework/tables";
    const std::string schema = ReadText(dir / "TestConfig.xml");
    ASSERT_FALSE(schema.empty());
    tables.InitConfig(schema, [dir](const std::string& name) -> std::optional<Bytes> {
        Bytes bytes = ReadFile(dir / (name + ".bytes"));
        if (bytes.empty()) return std::nullopt;
        return bytes;
    });

    auto rows = tables.GetTableRowDatas<AllKindsRow>();
    ASSERT_TRUE(rows) << Errors();
    ASSERT_EQ(rows->size(), 2u);
    const AllKindsRow& r = *rows->at(0);
    EXPECT_EQ(r.i, -7);
    // This is 2^53 + 1, which a double cannot hold; passing through one would change the value.
    EXPECT_EQ(r.l, 9007199254740993);
    // 1.5 and -0.125 are exact in binary, so plain equality is enough.
    EXPECT_EQ(r.f, 1.5f);
    EXPECT_EQ(r.d, -0.125);
    // The literal is split because a hex escape takes every hex digit that follows; unsplit, the e
    // would join \x9F.
    EXPECT_EQ(r.s, "Gr\xC3\xBC\xC3\x9F" "e {0}");
    EXPECT_EQ(r.e, QuestType::DaubTiles);
    EXPECT_EQ(r.one, 42);
    EXPECT_EQ(r.ints, (std::vector<std::int32_t>{1, -2, 2147483647}));
    EXPECT_EQ(r.longs, (std::vector<std::int64_t>{INT64_MIN, 0}));
    EXPECT_EQ(r.floats, (std::vector<float>{0.25f, -3.0f}));
    EXPECT_EQ(r.doubles, (std::vector<double>{1e100}));
    // An empty text inside a list stays an element, and the last entry is two characters of three
    // UTF-8 bytes each.
    EXPECT_EQ(r.strings, (std::vector<std::string>{"", "a", "\xE6\x97\xA5\xE6\x9C\xAC"}));
    EXPECT_EQ(r.enums, (std::vector<QuestType>{QuestType::CompleteAll, QuestType::PlayAnyRound}));
    EXPECT_EQ(r.point.x, 3);
    EXPECT_EQ(r.point.label, "origin");
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[1].x, 2);
    EXPECT_EQ(r.notInSchema, 77);  // a field the schema does not name keeps its default

    // The second row has lists of stored length 0, which must give empty vectors and no error.
    const AllKindsRow& empty = *rows->at(1);
    EXPECT_TRUE(empty.ints.empty());
    EXPECT_TRUE(empty.points.empty());
    EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_F(TableTest, ReadsTheQuestTableFromTheBuiltAssets) {
    engine::Resources::SetRoot(BINGO_ASSETS_DIR);
    auto schema = engine::Resources::LoadText(ProjectAssetDefine::ExcelTableConfig.assetName);
    ASSERT_TRUE(schema);
    tables.InitConfig(*schema, TableDataMannager::ResourceTableLoader());

    auto quests = tables.GetTableRowDatas<GameTaskConfig>();
    ASSERT_TRUE(quests) << Errors();
    ASSERT_FALSE(quests->empty());
    const GameTaskConfig& first = *quests->front();
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.groupBy, QuestGroupType::Daily);
    EXPECT_EQ(first.taskType, QuestType::PlayAnyRound);
    EXPECT_NE(first.descript.find("{0}"), std::string::npos);
    EXPECT_GT(first.targetCount, 0);

    // Every group has one complete-all quest, and ids are unique.
    std::map<int, int> ids;
    // Indexed by the numeric value of the group, so the groups have to be 0 and 1.
    int completeAll[2] = {0, 0};
    for (const auto& q : *quests) {
        SCOPED_TRACE(q->id);
        ++ids[q->id];
        EXPECT_EQ(ids[q->id], 1);
        EXPECT_TRUE(q->rewardType == BingoNodeType::Coin || q->rewardType == BingoNodeType::ZhuanShi);
        if (q->taskType == QuestType::CompleteAll) ++completeAll[static_cast<int>(q->groupBy)];
    }
    EXPECT_EQ(completeAll[0], 1);
    EXPECT_EQ(completeAll[1], 1);

    auto weekly = tables.GetTableRowDatas<GameTaskConfig>(
        [](const GameTaskConfig& q) { return q.groupBy == QuestGroupType::Weekly; });
    ASSERT_TRUE(weekly);
    EXPECT_FALSE(weekly->empty());
    EXPECT_LT(weekly->size(), quests->size());
    EXPECT_EQ(weekly->front().get(), tables.GetTableOneRowData<GameTaskConfig>([](const GameTaskConfig& q) {
        return q.groupBy == QuestGroupType::Weekly;
    }).get());  // the filtered lists hold the shared rows
}

TEST_F(TableTest, ParsesATableOnceAndServesTheSameList) {
    Init(SmallSchema, {{"SmallRow", SmallRowBytes({{1, "a"}, {2, "b"}})}});
    auto first = tables.GetTableRowDatas<SmallRow>();
    auto second = tables.GetTableRowDatas<SmallRow>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(loads, 1);
    // Rows are shared and not copied, so this change shows up in the query below.
    first->at(0)->name = "changed";
    EXPECT_EQ(tables.GetTableOneRowData<SmallRow>([](const SmallRow& r) { return r.id == 1; })->name, "changed");
    // An empty predicate gives no list at all, not the unfiltered one.
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(std::function<bool(const SmallRow&)>()), nullptr);
    EXPECT_EQ(tables.GetTableOneRowData<SmallRow>([](const SmallRow& r) { return r.id == 9; }), nullptr);
}

TEST_F(TableTest, AnEmptyOrMissingTableGivesNone) {
    Init(SmallSchema, {{"SmallRow", Bytes{}}});
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
    // A loader without the table and one with zero bytes look alike to the caller: null, and no
    // error reported.
    Init(SmallSchema, {});
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
    EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_F(TableTest, ReportsEachFailureWithItsTextAndGivesNone) {
    struct Case {
        const char* name;
        std::string schema;
        Bytes data;
        std::vector<std::string> expected;
    };
    Bytes cut = SmallRowBytes({{1, "abc"}});
    // Removes the last byte of "abc", so the stored text length reaches past the end of the data.
    cut.pop_back();
    ByteBuffer longRow;
    // Eight bytes that the long column reads correctly as 5. The failure comes from storing an
    // Int64 in a 32-bit field, which is refused and not narrowed.
    longRow.WriteLong(5);
    longRow.WriteString("x");
    // The expected texts are matched exactly as the manager spells them, and its row and column
    // numbers start at 1. In the case with a cut second row, one byte is left where an int needs
    // four; the error names row 2 and the sound first row is given up too.
    const Case cases[] = {
        {"no schema entry", "<config/>", SmallRowBytes({{1, "a"}}),
         {"cant load SmallRow xml config !!!!!!!", "Read table:SmallRow data error"}},
        {"field the class lacks",
         R"(<config><table name="SmallRow"><c name="id" type="int"/><c name="size" type="int"/></table></config>)",
         SmallRowBytes({{1, "a"}}), {"dont find field:size whit class:SmallRow"}},
        {"cut in a text", SmallSchema, cut,
         {"read field date error  field:name whit class:SmallRow at row:1", "Read table:SmallRow data error"}},
        {"second row cut", SmallSchema, [] { Bytes b = SmallRowBytes({{1, "a"}}); b.push_back(7); return b; }(),
         {"read field date error  field:id whit class:SmallRow at row:2"}},
        {"value of another type",
         R"(<config><table name="SmallRow"><c name="id" type="long"/><c name="name" type="string"/></table></config>)",
         longRow.ToBytes(),
         {"read field date type error  [field:id] with [class:SmallRow] at [row:1] [column:1] [value:5] "
          "[valueType:Int64] [fieldType:long] \r\n "}},
        {"unreadable base type",
         R"(<config><table name="SmallRow"><c name="id" type="short"/></table></config>)", Bytes{1, 0},
         {"read field date error  field:id whit class:SmallRow at row:1"}},
        {"count not an integer",
         R"(<config><table name="SmallRow"><c name="id" type="int" count="x"/></table></config>)", Bytes{1, 0, 0, 0},
         {"count 'x' is not an integer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so messages of the previous case must not satisfy this one.
        errors.clear();
        Init(c.schema, {{"SmallRow", c.data}});
        EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
        for (const std::string& text : c.expected) EXPECT_TRUE(HasError(text)) << text << "\n" << Errors();
    }
}

TEST_F(TableTest, RefusesASchemaTableWithoutColumnsAndAMalformedSchema) {
    Init(R"(<config><table name="SmallRow"/></config>)", {{"SmallRow", Bytes{1, 2, 3}}});
    // The refusal is reported while the schema is read, before any rows are requested. The later
    // request then fails as if the table had no entry.
    EXPECT_TRUE(HasError("table SmallRow has no columns; refused")) << Errors();
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
    EXPECT_TRUE(HasError("cant load SmallRow xml config !!!!!!!"));

    errors.clear();
    Init("<config><table name=", {{"SmallRow", SmallRowBytes({{1, "a"}})}});
    EXPECT_TRUE(HasError("not well-formed")) << Errors();
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
}

TEST_F(TableTest, ACountOfOneReadsOneValueAndAnyOtherCountReadsTheStoredLength) {
    ByteBuffer b;
    b.WriteInt(4);    // id, count "1": no length
    b.WriteShort(3);  // name is a text array of count "5" whose stored length is 3
    for (const char* s : {"x", "y", "z"}) b.WriteString(s);
    Init(R"(<config><table name="ArrayRow"><c name="id" type="int" count="1"/>
            <c name="name" type="string" count="5"/></table></config>)",
         {{"ArrayRow", b.ToBytes()}});
    auto rows = tables.GetTableRowDatas<ArrayRow>();
    ASSERT_TRUE(rows) << Errors();
    EXPECT_EQ(rows->at(0)->id, 4);
    // The stored 3 decides the length, not the 5 in the schema.
    EXPECT_EQ(rows->at(0)->name, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(TableTest, NestedRecordsReportTheParentsRowAndASelfNamingSchemaEnds) {
    // Each record holds one child record, without end: the nesting guard stops it.
    ByteBuffer b;
    // Forty levels go well past the limit of 16, so the guard stops the parse before the data runs
    // out.
    for (int i = 0; i < 40; ++i) {
        b.WriteInt(i);
        b.WriteShort(1);
    }
    Init(R"(<config><table name="SelfRow"><c name="id" type="int"/>
            <c name="children" type="SelfRow" count="2"/></table></config>)",
         {{"SelfRow", b.ToBytes()}});
    EXPECT_EQ(tables.GetTableRowDatas<SelfRow>(), nullptr);
    EXPECT_TRUE(HasError("nest deeper than 16")) << Errors();
    // An error inside a child is also reported for the parent's field, with the row of the
    // outermost record.
    EXPECT_TRUE(HasError("read field date error  field:children whit class:SelfRow at row:1")) << Errors();

    ByteBuffer shallow;
    // Reads as id 1 with one child, then that child's id 2 with no children: a single top-level
    // row, since the child's bytes are used up inside it.
    shallow.WriteInt(1);
    shallow.WriteShort(1);
    shallow.WriteInt(2);
    shallow.WriteShort(0);
    errors.clear();
    Init(R"(<config><table name="SelfRow"><c name="id" type="int"/>
            <c name="children" type="SelfRow" count="2"/></table></config>)",
         {{"SelfRow", shallow.ToBytes()}});
    auto rows = tables.GetTableRowDatas<SelfRow>();
    ASSERT_TRUE(rows) << Errors();
    ASSERT_EQ(rows->size(), 1u);
    ASSERT_EQ(rows->at(0)->children.size(), 1u);
    EXPECT_EQ(rows->at(0)->children[0].id, 2);
}

TEST_F(TableTest, AFailedParseKeepsTheBytesAndTheFailingLoaderIsReported) {
    // Two bytes are too few for the int id, so every parse of this table fails.
    Init(SmallSchema, {{"SmallRow", Bytes{1, 0}}});
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
    EXPECT_EQ(loads, 1);  // parsed twice from the cached bytes

    errors.clear();
    // An exception thrown by the loader is caught in the manager and reported like a parse error.
    tables.InitConfig(SmallSchema, [](const std::string&) -> std::optional<Bytes> {
        throw std::runtime_error("disk gone");
    });
    EXPECT_EQ(tables.GetTableRowDatas<SmallRow>(), nullptr);
    EXPECT_TRUE(HasError("disk gone"));
}

TEST_F(TableTest, EncodedTablesDecodeIntoTheRawCacheAndReadTheSame) {
    Init(SmallSchema, {{"SmallRow", SmallRowBytes({{1, "a"}, {2, "b"}})}});
    // No rows have been requested yet, so encoding has to fetch the tables itself.
    const Bytes encoded = tables.EncodeTables();
    Init(SmallSchema, {});  // a loader with nothing: the rows come from the decoded cache only
    tables.DecodeTables(encoded);
    auto rows = tables.GetTableRowDatas<SmallRow>();
    ASSERT_TRUE(rows) << Errors();
    EXPECT_EQ(rows->at(1)->name, "b");
    // Broken input is reported through OnException and does not throw.
    tables.DecodeTables(Bytes{'{', 'x'});
    EXPECT_TRUE(HasError("DecodeTables"));
}
