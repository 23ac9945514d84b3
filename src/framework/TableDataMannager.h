#pragma once
// Read-only configuration tables, a plain singleton (TableDataMannager::Instance()). An XML schema (TableSchema) names each table and its columns; each table's data
// is a binary resource of rows back to back, read into a row class named like the table. A table is parsed on
// its first request and then served from memory; the rows are shared by every caller. Main thread only.
//
// Row data, per column in schema order: "int" and "enum" int32, "long" int64, "float" and "double" IEEE 754, all
// little-endian; "string" a uint16 byte count and UTF-8; another table's name: one row of that table inline. An
// array column (count other than "1") stores an int16 element count first.
//
// A row class: default-constructible, with a field table (engine/core/Fields.h) and its table's name:
//     struct GameTaskConfig { static constexpr std::string_view TableName = "GameTaskConfig"; int32_t id = 0; ...
//                             ENGINE_FIELDS(GameTaskConfig, id, ...) };
// Fields may be int32, int64, float, double, std::string, an int32 enumeration, another row class, or a
// std::vector of one of these. Enumerations named by an array column's enumName are registered with RegisterEnum.
//
// Failures never throw: each goes to OnException (to the log as a warning when none is set) and the request
// gives none.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/TableSchema.h"
#include "shared/SingleSysObj.h"

template <class T>
concept TableRow = engine::HasFields<T> && std::is_default_constructible_v<T> && requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
};

template <class T>
using TableRows = std::vector<std::shared_ptr<T>>;

namespace tabledetail {

struct RowClass;

struct Record {
    const RowClass* rowClass = nullptr;
    std::shared_ptr<void> object;
};
struct EnumArray {
    std::type_index type = typeid(void);
    std::vector<std::int32_t> values;
};
// One decoded column value, before it is stored into its field.
using Value = std::variant<std::int32_t, std::int64_t, float, double, std::string, std::vector<std::int32_t>,
                           std::vector<std::int64_t>, std::vector<float>, std::vector<double>,
                           std::vector<std::string>, EnumArray, Record, std::vector<Record>>;

struct FieldSlot {
    std::string_view name;
    bool (*assign)(void* row, const Value& value);  // false when the value does not fit the field
    std::string_view typeName;
};

struct RowClass {
    std::string_view name;
    std::type_index type = typeid(void);
    std::shared_ptr<void> (*create)() = nullptr;
    // The rows, made by create, as the TableRows of the class.
    std::shared_ptr<void> (*makeList)(std::vector<std::shared_ptr<void>>& rows) = nullptr;
    std::vector<FieldSlot> fields;

    const FieldSlot* Find(std::string_view field) const {
        for (const FieldSlot& f : fields)
            if (f.name == field) return &f;
        return nullptr;
    }
};

// Registry of row classes and enumerations by name, filled as row classes are first used.
void RegisterRowClass(const RowClass* rowClass);
const RowClass* FindRowClass(std::string_view name);
void RegisterEnumType(std::string_view name, std::type_index type);

template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class E>
concept Int32Enum = std::is_enum_v<E> && sizeof(E) == 4 && std::is_signed_v<std::underlying_type_t<E>>;

template <TableRow T>
const RowClass* RowClassOf();

template <class M>
bool Assign(M& field, const Value& value) {
    if constexpr (std::is_same_v<M, std::int32_t>) {
        if (auto v = std::get_if<std::int32_t>(&value)) return field = *v, true;
    } else if constexpr (Int32Enum<M>) {
        if (auto v = std::get_if<std::int32_t>(&value)) return field = static_cast<M>(*v), true;
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
        if (auto v = std::get_if<std::int64_t>(&value)) return field = *v, true;
        if (auto v = std::get_if<std::int32_t>(&value)) return field = *v, true;
    } else if constexpr (std::is_same_v<M, float>) {
        if (auto v = std::get_if<float>(&value)) return field = *v, true;
    } else if constexpr (std::is_same_v<M, double>) {
        if (auto v = std::get_if<double>(&value)) return field = *v, true;
        if (auto v = std::get_if<float>(&value)) return field = *v, true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (auto v = std::get_if<std::string>(&value)) return field = *v, true;
    } else if constexpr (TableRow<M>) {
        if (auto v = std::get_if<Record>(&value); v && v->rowClass == RowClassOf<M>())
            return field = *static_cast<const M*>(v->object.get()), true;
    } else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        if constexpr (Int32Enum<E>) {
            if (auto v = std::get_if<EnumArray>(&value); v && v->type == typeid(E)) {
                field.clear();
                for (std::int32_t n : v->values) field.push_back(static_cast<E>(n));
                return true;
            }
        } else if constexpr (TableRow<E>) {
            if (auto v = std::get_if<std::vector<Record>>(&value)) {
                M out;
                for (const Record& r : *v) {
                    if (r.rowClass != RowClassOf<E>()) return false;
                    out.push_back(*static_cast<const E*>(r.object.get()));
                }
                return field = std::move(out), true;
            }
        } else if constexpr (std::is_constructible_v<Value, M>) {
            if (auto v = std::get_if<M>(&value)) return field = *v, true;
        }
    }
    return false;
}

template <class M>
constexpr std::string_view TypeNameOf() {
    if constexpr (std::is_same_v<M, std::int32_t>) return "Int32";
    else if constexpr (std::is_same_v<M, std::int64_t>) return "Int64";
    else if constexpr (std::is_same_v<M, float>) return "Single";
    else if constexpr (std::is_same_v<M, double>) return "Double";
    else if constexpr (std::is_same_v<M, std::string>) return "String";
    else if constexpr (std::is_enum_v<M>) return "Enum";
    else if constexpr (TableRow<M>) return M::TableName;
    else if constexpr (IsVector<M>::value) return "Array";
    else return "Unsupported";
}

// Registers the row classes that T's fields name, so that nested columns find them by name.
template <class M>
void RegisterNested() {
    if constexpr (TableRow<M>) RowClassOf<M>();
    else if constexpr (IsVector<M>::value) RegisterNested<typename IsVector<M>::Element>();
}

template <TableRow T, std::size_t I>
bool AssignField(void* row, const Value& value) {
    constexpr auto field = std::get<I>(engine::FieldsOf<T>());
    using M = typename std::decay_t<decltype(field)>::MemberType;
    return Assign<M>(static_cast<T*>(row)->*(field.member), value);
}

template <TableRow T, std::size_t... I>
std::vector<FieldSlot> FieldSlotsOf(std::index_sequence<I...>) {
    constexpr auto fields = engine::FieldsOf<T>();
    return {FieldSlot{std::get<I>(fields).name, &AssignField<T, I>,
                      TypeNameOf<typename std::decay_t<decltype(std::get<I>(fields))>::MemberType>()}...};
}

template <TableRow T>
const RowClass* RowClassOf() {
    static const RowClass* const rowClass = [] {
        auto* made = new RowClass();  // lives for the process, like the type it describes
        made->name = T::TableName;
        made->type = typeid(T);
        made->create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        made->makeList = [](std::vector<std::shared_ptr<void>>& rows) -> std::shared_ptr<void> {
            auto list = std::make_shared<TableRows<T>>();
            list->reserve(rows.size());
            for (auto& row : rows) list->push_back(std::static_pointer_cast<T>(row));
            return list;
        };
        made->fields = FieldSlotsOf<T>(std::make_index_sequence<engine::FieldCount<T>()>{});
        RegisterRowClass(made);
        return made;
    }();
    // Nested row classes register after T's own entry exists; the flag ends cycles (a class may name itself).
    static std::atomic<bool> nestedStarted{false};
    if (!nestedStarted.exchange(true)) {
        engine::ForEachField<T>([](const auto& field) {
            RegisterNested<typename std::decay_t<decltype(field)>::MemberType>();
        });
    }
    return rowClass;
}

}  // namespace tabledetail

class TableDataMannager : public ClientServerLib::SingleSysObj<TableDataMannager> {
public:
    class TabaleBinaryReader;

    // The bytes of one table's data resource, or none when there is no such resource.
    using TableLoader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& tableName)>;
    using ErrorSink = std::function<void(const std::string& error)>;

    // The loader start-up hands to InitConfig: the bytes of the resource ProjectAssetDefine::ExcelTablePath
    // abName + the table's name, or none. The schema is the text resource ProjectAssetDefine::ExcelTableConfig.
    static TableLoader ResourceTableLoader();

    // Where failures go; to Util::LogWarning while unset.
    ErrorSink OnException;

    // Parses the schema and keeps its tables and the loader, forgetting tables read before. A schema that is not well-formed keeps no tables; a
    // table without columns is refused (its rows could never end). Failures go to OnException.
    void InitConfig(std::string_view schemaText, TableLoader loader);
    bool IsInit() const { return schema.has_value(); }
    const TableSchema* Schema() const { return schema ? &*schema : nullptr; }

    // All rows of T's table, parsed on first request; the same list on every call; none when unreadable.
    template <TableRow T>
    std::shared_ptr<TableRows<T>> GetTableRowDatas() {
        return GetTableRowDatasNamed<T>(T::TableName);
    }
    // A new list of the rows that find accepts, in row order; none when find is empty or the table unreadable.
    template <TableRow T>
    std::shared_ptr<TableRows<T>> GetTableRowDatas(const std::function<bool(const T&)>& find) {
        return GetTableRowDatas<T>(T::TableName, find);
    }
    template <TableRow T>
    std::shared_ptr<TableRows<T>> GetTableRowDatas(std::string_view tableName,
                                                   const std::function<bool(const T&)>& find);
    template <TableRow T>
    std::shared_ptr<T> GetTableOneRowData(const std::function<bool(const T&)>& find) {
        return GetTableOneRowData<T>(T::TableName, find);
    }
    template <TableRow T>
    std::shared_ptr<T> GetTableOneRowData(std::string_view tableName, const std::function<bool(const T&)>& find);

    // The enumeration that array columns name with enumName. QuestType, QuestGroupType and BingoNodeType are
    // registered from the start.
    template <class E>
        requires tabledetail::Int32Enum<E>
    static void RegisterEnum(std::string_view name) {
        tabledetail::RegisterEnumType(name, typeid(E));
    }

    void ClearnCache();  // forgets parsed rows and raw bytes
    void CacheTables();  // loads the raw bytes of every schema table (after clearing the raw cache)
    // Every schema table's raw bytes as the UTF-8 of a JSON object from table name to base64 text (CacheTables
    // first); DecodeTables takes such bytes back into the raw cache (after ClearnCache). Bad bytes are reported.
    std::vector<std::uint8_t> EncodeTables();
    void DecodeTables(std::span<const std::uint8_t> bytes);

protected:
    void Init() override;  // registers the framework's enumerations

private:
    friend class ClientServerLib::SingleSysObj<TableDataMannager>;
    TableDataMannager() = default;

    template <TableRow T>
    std::shared_ptr<TableRows<T>> GetTableRowDatasNamed(std::string_view tableName);
    // The parsed rows of a table as the row class makes them, or none; cached by name.
    std::shared_ptr<void> GetTableData(std::string_view tableName, const tabledetail::RowClass* rowClass);
    // One row into a new object of the class, or null (the failure reported).
    std::shared_ptr<void> ReadRowData(TabaleBinaryReader& reader, std::string_view tableName,
                                      const tabledetail::RowClass* rowClass, int row, int depth);
    std::optional<tabledetail::Value> ReadFieldData(TabaleBinaryReader& reader, const TableColumn& column,
                                                    int row, int depth);
    std::optional<tabledetail::Value> ReadBaseFieldData(TabaleBinaryReader& reader, const TableColumn& column);
    void Report(const std::string& error) const;

    struct Parsed {
        std::type_index type = typeid(void);
        std::shared_ptr<void> rows;  // TableRows<T> of the row class
    };

    std::optional<TableSchema> schema;
    TableLoader tableLoader;
    std::map<std::string, Parsed, std::less<>> readTableData;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> tableDataCache;
};

// ---- templates ----

template <TableRow T>
std::shared_ptr<TableRows<T>> TableDataMannager::GetTableRowDatasNamed(std::string_view tableName) {
    std::shared_ptr<void> rows = GetTableData(tableName, tabledetail::RowClassOf<T>());
    return std::static_pointer_cast<TableRows<T>>(rows);
}

template <TableRow T>
std::shared_ptr<TableRows<T>> TableDataMannager::GetTableRowDatas(std::string_view tableName,
                                                                  const std::function<bool(const T&)>& find) {
    if (!find) return nullptr;
    auto all = GetTableRowDatasNamed<T>(tableName);
    if (!all) return nullptr;
    auto found = std::make_shared<TableRows<T>>();
    for (const auto& row : *all)
        if (find(*row)) found->push_back(row);
    return found;
}

template <TableRow T>
std::shared_ptr<T> TableDataMannager::GetTableOneRowData(std::string_view tableName,
                                                         const std::function<bool(const T&)>& find) {
    if (!find) return nullptr;
    auto all = GetTableRowDatasNamed<T>(tableName);
    if (!all) return nullptr;
    for (const auto& row : *all)
        if (find(*row)) return row;
    return nullptr;
}
