#pragma once
// The configuration-table schema: every XML element named "table" (anywhere in the document) with its columns,
// one per child element in document order. Read by TableDataMannager and by the build-time table tool.
// Pure data; no engine, any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TableColumn {
    std::string name;      // the row class's field that receives the value
    std::string type;      // "int", "long", "float", "double", "string", "enum", or another table's name
    std::string count;     // the attribute as written; empty when absent
    std::string enumName;  // the element enumeration of an "enum" array

    // Absent or "1": one value. Any other integer: an array whose length is stored in the data. A count that is
    // not an integer is neither; the row that meets it fails.
    bool HasValidCount() const;
    bool IsArray() const { return HasValidCount() && !count.empty() && count != "1"; }
    bool IsBaseType() const;  // one of "float", "double", "char", "byte", "short", "int", "long", "string", "enum"
};

struct TableSchemaEntry {
    std::string name;
    std::vector<TableColumn> columns;
};

class TableSchema {
public:
    // nullopt with error set when the text is not well-formed XML or a column lacks "name" or "type".
    static std::optional<TableSchema> Parse(std::string_view xml, std::string& error);

    // The first "table" element of that name, or null.
    const TableSchemaEntry* Find(std::string_view name) const;

    std::vector<TableSchemaEntry> tables;
    // Optional "enum" elements (name, then "value" children with "name" and "value"), for the table tool's
    // readable sources; the game reads none of them.
    std::map<std::string, std::map<std::string, std::int32_t>, std::less<>> enums;
};

// The nine type names that are read as base types rather than as another table.
bool IsTableBaseType(std::string_view type);
