/*
 * Turns schema XML into tables and enums, and answers lookups on the result. Parse loads the text
 * into a pugixml document, and Walk hands each element to one visitor, which fills a local
 * TableSchema. The first bad column sets the error and makes the whole result nullopt, so a caller
 * gets no partial schema. ParseInt serves both the enum values and the check on a column's count.
 */
#include "framework/TableSchema.h"

#include <array>
#include <charconv>
#include <functional>

#include <pugixml.hpp>

namespace {

// Succeeds only when the whole text is one integer that fits in 32 bits: "7a" and "2147483648"
// fail. Use out only after true, since "7a" has already written 7 there.
bool ParseInt(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    // std::from_chars accepts a minus sign but no plus, so "+7" needs its sign skipped.
    if (*first == '+') ++first;
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Depth first, a parent before its children, at any depth. Text and XML comments are passed over,
// and the start node itself is not visited.
void Walk(const pugi::xml_node& node, const std::function<void(const pugi::xml_node&)>& visit) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        visit(child);
        Walk(child, visit);
    }
}

}  // namespace

bool IsTableBaseType(std::string_view type) {
    static constexpr std::array<std::string_view, 9> names{"float", "double", "char",   "byte", "short",
                                                           "int",   "long",   "string", "enum"};
    for (std::string_view n : names)
        if (n == type) return true;
    return false;
}

bool TableColumn::HasValidCount() const {
    std::int32_t n = 0;
    return count.empty() || ParseInt(count, n);
}

bool TableColumn::IsBaseType() const { return IsTableBaseType(type); }

std::optional<TableSchema> TableSchema::Parse(std::string_view xml, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("table schema is not well-formed XML: ") + parsed.description() + " at offset " +
                std::to_string(parsed.offset);
        return std::nullopt;
    }
    TableSchema schema;
    bool ok = true;
    Walk(doc, [&](const pugi::xml_node& node) {
        // Walk has no way to stop early, so after a failure the remaining visits return here and
        // the first error text is kept.
        if (!ok) return;
        const std::string_view tag = node.name();
        if (tag == "table") {
            TableSchemaEntry entry;
            entry.name = node.attribute("name").value();
            // Every child element is a column; its tag is not read.
            for (pugi::xml_node col = node.first_child(); col; col = col.next_sibling()) {
                if (col.type() != pugi::node_element) continue;
                TableColumn column;
                column.name = col.attribute("name").value();
                column.type = col.attribute("type").value();
                column.count = col.attribute("count").value();
                column.enumName = col.attribute("enumName").value();
                if (column.name.empty() || column.type.empty()) {
                    // The position counts from 1: with two columns already stored, the message
                    // names column 3.
                    error = "table " + entry.name + ": column " + std::to_string(entry.columns.size() + 1) +
                            " needs the attributes name and type";
                    ok = false;
                    return;
                }
                entry.columns.push_back(std::move(column));
            }
            schema.tables.push_back(std::move(entry));
        } else if (tag == "enum") {
            // Enum elements that share a name merge into one map, and one without values still
            // gets an empty map.
            auto& values = schema.enums[node.attribute("name").value()];
            for (pugi::xml_node v = node.child("value"); v; v = v.next_sibling("value")) {
                std::int32_t n = 0;
                // A value that is not an integer is left out without an error; a repeated name
                // keeps the last number.
                if (ParseInt(v.attribute("value").value(), n)) values[v.attribute("name").value()] = n;
            }
        }
    });
    if (!ok) return std::nullopt;
    return schema;
}

// The pointer refers to an element of tables, so adding or removing tables can invalidate it.
const TableSchemaEntry* TableSchema::Find(std::string_view name) const {
    for (const TableSchemaEntry& entry : tables)
        if (entry.name == name) return &entry;
    return nullptr;
}
