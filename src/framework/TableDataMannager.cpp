/*
 * Turns the raw bytes of a configuration table into typed rows, steered by the schema. A request
 * looks in the parsed rows, then in the raw bytes, then asks the loader; the bytes are decoded row
 * by row and column by column, and each value travels as a Value variant to the assign function of
 * its field. A column whose type is another table goes back into the row reader under that table's
 * name. A failure at any depth returns none up the chain, so a table is kept whole or not at all.
 * InitConfig has to run before rows can be parsed.
 */
#include "framework/TableDataMannager.h"

#include <bit>
#include <exception>
#include <mutex>

#include "engine/core/Resources.h"
#include "framework/BingoNodeType.h"
#include "framework/ByteBuffer.h"
#include "framework/GameAsset.h"
#include "framework/QuestGroupType.h"
#include "framework/QuestType.h"
#include "framework/Util.h"
#include "shared/JsonHelper.h"

using tabledetail::EnumArray;
using tabledetail::Record;
using tabledetail::RowClass;
using tabledetail::Value;

namespace {

// Nested records deeper than this fail: a schema that names itself would otherwise recurse without end.
constexpr int MaxNesting = 16;

// One mutex guards both maps; the transparent std::less<> lets them be searched by string_view
// without building a string.
struct Registry {
    std::mutex mutex;  // row classes may first be used from any thread's static initialisation
    std::map<std::string, const RowClass*, std::less<>> rowClasses;
    std::map<std::string, std::type_index, std::less<>> enums;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry();  // never destroyed: row classes outlive static destructors
    return *registry;
}

// Returns a copy of the type_index, so nothing refers into the map once the lock is released.
std::optional<std::type_index> FindEnum(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.enums.find(name);
    if (it == r.enums.end()) return std::nullopt;
    return it->second;
}

// Names the kind a value was decoded as, for the message when a field refuses it. An empty record
// array has no element to take a class name from and gives Record[].
std::string ValueTypeName(const Value& value) {
    struct Visitor {
        std::string operator()(std::int32_t) const { return "Int32"; }
        std::string operator()(std::int64_t) const { return "Int64"; }
        std::string operator()(float) const { return "Single"; }
        std::string operator()(double) const { return "Double"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const std::vector<std::int32_t>&) const { return "Int32[]"; }
        std::string operator()(const std::vector<std::int64_t>&) const { return "Int64[]"; }
        std::string operator()(const std::vector<float>&) const { return "Single[]"; }
        std::string operator()(const std::vector<double>&) const { return "Double[]"; }
        std::string operator()(const std::vector<std::string>&) const { return "String[]"; }
        std::string operator()(const EnumArray&) const { return "Enum[]"; }
        std::string operator()(const Record& r) const { return std::string(r.rowClass->name); }
        std::string operator()(const std::vector<Record>& v) const {
            return (v.empty() ? std::string("Record") : std::string(v.front().rowClass->name)) + "[]";
        }
    };
    return std::visit(Visitor{}, value);
}

// The values 1, 2 and 3 give [1, 2, 3]; an empty array gives [].
template <class E>
std::string JoinArray(const std::vector<E>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        if constexpr (std::is_same_v<E, std::string>) out += values[i];
        else out += std::to_string(values[i]);
    }
    return out + "]";
}

std::string ValueText(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The last branch is for the plain vectors only. A new kind of Value that is not one
            // needs its own branch above it, since JoinArray takes nothing but a std::vector of
            // numbers or strings.
            if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_arithmetic_v<V>) return std::to_string(v);
            else if constexpr (std::is_same_v<V, EnumArray>) return JoinArray(v.values);
            else if constexpr (std::is_same_v<V, Record>) return std::string(v.rowClass->name);
            else if constexpr (std::is_same_v<V, std::vector<Record>>) return std::to_string(v.size()) + " records";
            else return JoinArray(v);
        },
        value);
}

}  // namespace

void tabledetail::RegisterRowClass(const RowClass* rowClass) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // emplace keeps the first class registered under a name; a second class with the same
    // TableName leaves that entry alone. Enumerations differ: there the last registration wins.
    r.rowClasses.emplace(std::string(rowClass->name), rowClass);
}

// The pointer may be used after the lock is gone because RowClassOf never frees a row class.
const RowClass* tabledetail::FindRowClass(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.rowClasses.find(name);
    return it == r.rowClasses.end() ? nullptr : it->second;
}

void tabledetail::RegisterEnumType(std::string_view name, std::type_index type) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.enums.insert_or_assign(std::string(name), type);
}

// ---- the table data reader ----

// Little-endian throughout, floats included (unlike ByteBuffer); a text whose count runs past the end is a
// reading error here, so that a cut table yields no rows.
class TableDataMannager::TabaleBinaryReader {
public:
    explicit TabaleBinaryReader(std::vector<std::uint8_t> bytes) : buffer(std::move(bytes)) {}

    bool AtEnd() const { return buffer.Remaining() == 0; }
    bool Failed() const { return buffer.Failed() || cut; }

    std::int32_t ReadInt() { return buffer.ReadInt(); }
    std::int64_t ReadLong() { return buffer.ReadLong(); }
    // The two bytes are taken as signed, so 0xFFFF becomes -1 and the callers can refuse it as a
    // negative length.
    std::int16_t ReadLength() { return static_cast<std::int16_t>(buffer.ReadShort()); }
    // bit_cast keeps the 32 bits as they are, where a conversion would keep the number: 0x3F800000
    // has to become 1.0, not 1065353216.
    float ReadFloat() { return std::bit_cast<float>(buffer.ReadInt()); }
    double ReadDouble() { return std::bit_cast<double>(buffer.ReadLong()); }
    std::string ReadString() {
        const std::uint16_t count = buffer.ReadShort();
        if (buffer.Failed()) return {};
        // Tested before ReadRaw: a count of 10 with 4 bytes left sets cut and gives an empty text,
        // which ReadBaseFieldData turns into a failed column by asking Failed().
        if (buffer.Remaining() < count) {
            cut = true;
            return {};
        }
        const std::vector<std::uint8_t> raw = buffer.ReadRaw(count);
        return ByteBuffer::RepairUtf8({reinterpret_cast<const char*>(raw.data()), raw.size()});
    }
    void Close() { buffer.Close(); }

private:
    ByteBuffer buffer;
    bool cut = false;
};

TableDataMannager::TableLoader TableDataMannager::ResourceTableLoader() {
    return [](const std::string& tableName) -> std::optional<std::vector<std::uint8_t>> {
        auto bytes = engine::Resources::LoadBytes(ProjectAssetDefine::ExcelTablePath.abName + tableName);
        if (!bytes) return std::nullopt;
        return *bytes;
    };
}

// Lookup by enumName is an exact, case-sensitive match, so these names have to be spelled as the
// schema spells them.
void TableDataMannager::Init() {
    RegisterEnum<QuestType>("QuestType");
    RegisterEnum<QuestGroupType>("QuestGroupType");
    RegisterEnum<BingoNodeType>("BingoNodeType");
}

void TableDataMannager::Report(const std::string& error) const {
    if (!OnException) {
        Util::LogWarning(error);
        return;
    }
    // Whatever the sink throws ends here, so a caller can report in the middle of a parse and
    // still reach its own return.
    try {
        OnException(error);
    } catch (const std::exception& e) {
        Util::LogException(e);
    } catch (...) {
        Util::LogException("TableDataMannager: the error sink threw");
    }
}

void TableDataMannager::InitConfig(std::string_view schemaText, TableLoader loader) {
    ClearnCache();  // rows parsed under an earlier schema no longer hold
    tableLoader = std::move(loader);
    std::string error;
    std::optional<TableSchema> parsed = TableSchema::Parse(schemaText, error);
    if (!parsed) {
        Report(error);
        // An empty schema is stored rather than none, so IsInit() holds after a failed parse too.
        schema = TableSchema();  // no tables: every request reports its table's missing config
        return;
    }
    // Reading a row of no columns consumes no bytes, and the row loop in GetTableData ends only
    // when the reader has none left.
    std::erase_if(parsed->tables, [&](const TableSchemaEntry& table) {
        if (!table.columns.empty()) return false;
        Report("table " + table.name + " has no columns; refused");
        return true;
    });
    schema = std::move(parsed);
}

// Rows already handed out stay valid, as callers share their ownership; later requests build new
// objects, so old and new pointers to the same row differ.
void TableDataMannager::ClearnCache() {
    readTableData.clear();
    tableDataCache.clear();
}

// Rebuilds the raw cache only: tables already parsed are still served from readTableData until
// ClearnCache runs. A table for which the loader gives none or zero bytes gets no entry.
void TableDataMannager::CacheTables() {
    tableDataCache.clear();
    if (!schema || !tableLoader) return;
    for (const TableSchemaEntry& table : schema->tables) {
        std::optional<std::vector<std::uint8_t>> bytes;
        try {
            bytes = tableLoader(table.name);
        } catch (const std::exception& e) {
            Report(e.what());
        }
        if (bytes && !bytes->empty()) tableDataCache.insert_or_assign(table.name, std::move(*bytes));
    }
}

std::vector<std::uint8_t> TableDataMannager::EncodeTables() {
    CacheTables();
    // Copied into a map with the default comparator, the same type that DecodeTables asks
    // JsonHelper for.
    const std::map<std::string, std::vector<std::uint8_t>> tables(tableDataCache.begin(), tableDataCache.end());
    const std::string json = ClientServerLib::JsonHelper::NewToJson(tables);
    return {json.begin(), json.end()};
}

// Empty input leaves both caches as they are. Other input clears them before it is parsed, so
// bytes that cannot be parsed leave no cached table behind.
void TableDataMannager::DecodeTables(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    ClearnCache();
    std::string error;
    auto tables = ClientServerLib::JsonHelper::FromBytes<std::map<std::string, std::vector<std::uint8_t>>>(bytes, &error);
    if (!tables) {
        Report("DecodeTables: " + error);
        return;
    }
    // Names are not compared with the schema here; one that it lacks is stored all the same and
    // fails in ReadRowData when its rows are requested.
    for (auto& [name, data] : *tables) tableDataCache.insert_or_assign(name, std::move(data));
}

// A table name serves one row class at a time. The stored type is compared before the untyped
// pointer is handed out, because GetTableRowDatasNamed casts it to TableRows<T> without a check of
// its own.
std::shared_ptr<void> TableDataMannager::GetTableData(std::string_view tableName, const RowClass* rowClass) {
    if (auto it = readTableData.find(tableName); it != readTableData.end()) {
        if (it->second.type == rowClass->type) return it->second.rows;
        Report("Read table:" + std::string(tableName) + " is already read into another row class than " +
               std::string(rowClass->name));
        return nullptr;
    }

    std::vector<std::uint8_t> bytes;
    if (auto it = tableDataCache.find(tableName); it != tableDataCache.end()) {
        // A copy, since the reader takes over the bytes it is given and the cached ones must
        // survive for another parse.
        bytes = it->second;
    } else if (tableLoader) {
        std::optional<std::vector<std::uint8_t>> loaded;
        try {
            loaded = tableLoader(std::string(tableName));
        } catch (const std::exception& e) {
            Report(e.what());
        } catch (...) {
            Report("the table loader failed for " + std::string(tableName));
        }
        if (loaded && !loaded->empty()) {
            bytes = *loaded;
            tableDataCache.insert_or_assign(std::string(tableName), std::move(*loaded));
        }
    }
    // A table without data is none, not a list of zero rows, and nothing is reported at this
    // point.
    if (bytes.empty()) return nullptr;

    TabaleBinaryReader reader(std::move(bytes));
    std::vector<std::shared_ptr<void>> rows;
    // Rows have neither count nor separator, so each must end exactly where the next begins. With
    // one int and one long column a row takes 12 bytes: 36 bytes give 3 rows, while 40 fail in the
    // long column of row 4.
    for (int row = 1; !reader.AtEnd(); ++row) {
        std::shared_ptr<void> made = ReadRowData(reader, tableName, rowClass, row, 0);
        if (!made) {
            Report("Read table:" + std::string(tableName) + " data error");
            reader.Close();
            return nullptr;  // the raw bytes stay cached; a later request parses them again
        }
        rows.push_back(std::move(made));
    }
    reader.Close();
    // makeList builds the TableRows<T> that GetTableRowDatasNamed later casts back to; the untyped
    // vector itself must not be stored.
    std::shared_ptr<void> list = rowClass->makeList(rows);
    readTableData.insert_or_assign(std::string(tableName), Parsed{rowClass->type, list});
    return list;
}

// Fills a new object column by column. Fields are found by name, so the class may declare them in
// another order, and fields without a column keep their defaults; a column without a field fails
// the row.
std::shared_ptr<void> TableDataMannager::ReadRowData(TabaleBinaryReader& reader, std::string_view tableName,
                                                     const RowClass* rowClass, int row, int depth) {
    if (!schema) {
        Report("Not init TableDataMannager");
        return nullptr;
    }
    // For a nested record tableName is the column's type, which is how the same routine reads
    // top-level and inline rows.
    const TableSchemaEntry* entry = schema->Find(tableName);
    if (!entry) {
        Report("cant load " + std::string(tableName) + " xml config !!!!!!!");
        return nullptr;
    }
    // A top-level row has depth 0, so depth 16 is still read and 17 fails.
    if (depth > MaxNesting) {
        Report("Read table:" + std::string(tableName) + " records nest deeper than " + std::to_string(MaxNesting));
        return nullptr;
    }
    std::shared_ptr<void> instance = rowClass->create();
    const std::string className(rowClass->name);
    int columnNumber = 0;
    for (const TableColumn& column : entry->columns) {
        ++columnNumber;
        const tabledetail::FieldSlot* field = rowClass->Find(column.name);
        if (!field) {
            Report("dont find field:" + column.name + " whit class:" + className);
            return nullptr;
        }
        // The count decides whether an array length comes first, so it is checked before any of
        // the column's bytes are read.
        if (!column.HasValidCount()) {
            Report("table " + entry->name + " column " + column.name + ": count '" + column.count +
                   "' is not an integer");
            return nullptr;
        }
        std::optional<Value> value = ReadFieldData(reader, column, row, depth);
        if (!value) {
            Report("read field date error  field:" + column.name + " whit class:" + className +
                   " at row:" + std::to_string(row));
            return nullptr;
        }
        // Only fitting kinds are accepted. An int32 widens into an int64 field and a float into a
        // double field, but a double is refused by a float field.
        if (!field->assign(instance.get(), *value)) {
            const std::string valueType = ValueTypeName(*value);
            Report("read field date type error  [field:" + column.name + "] with [class:" + className + "] at [row:" +
                   std::to_string(row) + "] [column:" + std::to_string(columnNumber) + "] [value:" +
                   ValueText(*value) + "] [valueType:" + valueType + "] [fieldType:" + column.type + "] \r\n " +
                   "a " + valueType + " cannot be stored in a field of type " + std::string(field->typeName));
            return nullptr;
        }
    }
    return instance;
}

std::optional<Value> TableDataMannager::ReadFieldData(TabaleBinaryReader& reader, const TableColumn& column,
                                                      int row, int depth) {
    if (column.IsBaseType()) return ReadBaseFieldData(reader, column);

    // A nested record, or an array of them, of the table that the column's type names.
    const RowClass* nested = tabledetail::FindRowClass(column.type);
    // A class is registered when RowClassOf first runs for it or for a class that has it as a
    // field. An unregistered type gives none, and ReadRowData reports the column.
    if (!nested) return std::nullopt;
    if (!column.IsArray()) {
        // The outer row number is passed on unchanged, so messages about a nested record name the
        // top-level row that contains it.
        std::shared_ptr<void> object = ReadRowData(reader, column.type, nested, row, depth + 1);
        if (!object) return std::nullopt;
        return Record{nested, std::move(object)};
    }
    const std::int16_t n = reader.ReadLength();
    if (reader.Failed() || n < 0) {
        // Failed() is asked first because n means nothing after a failed read.
        Report(reader.Failed() ? "Read table: the data ends inside column " + column.name
                               : "Read table: column " + column.name + " has a negative length");
        return std::nullopt;
    }
    std::vector<Record> records;
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<void> object = ReadRowData(reader, column.type, nested, row, depth + 1);
        // One bad record drops the whole array and, through ReadRowData, the table.
        if (!object) return std::nullopt;
        records.push_back(Record{nested, std::move(object)});
    }
    return records;
}

std::optional<Value> TableDataMannager::ReadBaseFieldData(TabaleBinaryReader& reader, const TableColumn& column) {
    const std::string& type = column.type;
    auto ended = [&]() -> std::optional<Value> {
        Report("Read table: the data ends inside column " + column.name);
        return std::nullopt;
    };
    // The value is read while the argument is evaluated, so Failed() already covers that read;
    // whatever a failed read returned is discarded.
    auto checked = [&](Value value) -> std::optional<Value> {
        if (reader.Failed()) return ended();
        return value;
    };
    if (!column.IsArray()) {
        // A single enum stays a plain int32 and enumName is not consulted; Assign casts it to the
        // field's enumeration, and numbers without an enumerator pass through.
        if (type == "int" || type == "enum") return checked(reader.ReadInt());
        if (type == "long") return checked(reader.ReadLong());
        if (type == "float") return checked(reader.ReadFloat());
        if (type == "double") return checked(reader.ReadDouble());
        if (type == "string") return checked(reader.ReadString());
        return std::nullopt;  // "char", "byte" and "short" cannot be read
    }

    const std::int16_t n = reader.ReadLength();
    if (reader.Failed()) return ended();
    if (n < 0) {
        Report("Read table: column " + column.name + " has a negative length");
        return std::nullopt;
    }
    // The return type of read picks the vector's element type and with it the Value alternative: a
    // lambda returning float yields a std::vector<float>.
    auto readArray = [&](auto read) -> std::optional<Value> {
        std::vector<decltype(read())> values;
        // Stopping at the first failure keeps a length of 30000 over a few remaining bytes from
        // filling the vector with meaningless values.
        for (int i = 0; i < n && !reader.Failed(); ++i) values.push_back(read());
        return checked(std::move(values));
    };
    if (type == "int") return readArray([&] { return reader.ReadInt(); });
    if (type == "long") return readArray([&] { return reader.ReadLong(); });
    if (type == "float") return readArray([&] { return reader.ReadFloat(); });
    if (type == "double") return readArray([&] { return reader.ReadDouble(); });
    if (type == "string") return readArray([&] { return reader.ReadString(); });
    if (type == "enum") {
        if (column.enumName.empty()) return std::nullopt;
        // The type_index travels with the numbers in EnumArray, so that Assign can refuse a vector
        // of a different enumeration.
        std::optional<std::type_index> enumType = FindEnum(column.enumName);
        if (!enumType) {
            Report("Read table: unknown enumeration " + column.enumName + " of column " + column.name);
            return std::nullopt;
        }
        std::optional<Value> values = readArray([&] { return reader.ReadInt(); });
        if (!values) return std::nullopt;
        // std::get cannot throw here, as readArray over ReadInt produces a
        // std::vector<std::int32_t>.
        return EnumArray{*enumType, std::move(std::get<std::vector<std::int32_t>>(*values))};
    }
    // An array of a type not handled above ends here with its length already consumed; the
    // position no longer matters, because none fails the whole table.
    return std::nullopt;
}
