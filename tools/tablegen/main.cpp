// tablegen: writes the game's binary configuration tables from readable JSON sources and the XML schema.
//
//   tablegen --schema Config.xml --sources DIR --out DIR
//
// For every <name>.json in the sources folder the schema must hold a table <name>; the tool writes <name>.bytes
// into the output folder: the rows back to back, each row its columns in schema order (see TableDataMannager.h
// for the encoding). A source is a JSON array of row objects keyed by column name; every column must be given
// and no other key is allowed. "enum" columns take an integer or, when the column names its enumeration
// (enumName) and the schema defines it with an <enum> element, a value name. A nested-table column takes an
// object, an array column a JSON array (at most 32767 elements).
// Exit status 0 on success, 1 with one line per error on stderr otherwise; nothing is written on error.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/TableSchema.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The rows of a source file are at depth 0, so a record at depth 16 is still written and one at 17
// is refused. This bounds the recursion between Row and Value.
constexpr int MaxNesting = 16;

std::string Quoted(const std::string& text) {
    std::string out(1, '\'');
    out += text;
    out += '\'';
    return out;
}

class Writer {
public:
    // Writes the low count bytes of v, least significant first, whatever the host's byte order:
    // 0x0102 with count 2 gives 02 01. Higher bytes are dropped without notice, so callers check
    // the range first.
    void Little(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes;
};

// Encodes the rows of one source file. Row walks the columns and Value writes one element, calling
// Row again for a nested table. The first failure unwinds the whole recursion and leaves a partly
// written row in out, so out is usable only while errors is empty. The schema is held by reference
// and must outlive the encoder.
class Encoder {
public:
    Encoder(const TableSchema& schema, std::string file) : schema(schema), file(std::move(file)) {}

    // Appends one record to out. The where path grows with the nesting, so an error names the
    // exact element, such as "row 2.items[0].id".
    bool Row(const TableSchemaEntry& table, const json& row, const std::string& where, int depth) {
        if (depth > MaxNesting) return Fail(where, "records nest deeper than " + std::to_string(MaxNesting));
        if (table.columns.empty()) return Fail(where, "table " + table.name + " has no columns");
        if (!row.is_object()) return Fail(where, "a row of " + table.name + " must be a JSON object");
        // Keys are checked before the columns, so a misspelled key is reported by its own name and
        // not as a missing column.
        for (const auto& [key, value] : row.items()) {
            bool known = false;
            for (const TableColumn& c : table.columns) known = known || c.name == key;
            if (!known) return Fail(where, "table " + table.name + " has no column " + Quoted(key));
        }
        // The schema decides the order of the bytes; the order of keys in the JSON has no effect.
        for (const TableColumn& column : table.columns) {
            const std::string at = where + "." + column.name;
            if (!column.HasValidCount()) return Fail(at, "count '" + column.count + "' is not an integer");
            auto it = row.find(column.name);
            if (it == row.end()) return Fail(at, "missing");
            if (column.IsArray()) {
                if (!it->is_array()) return Fail(at, "must be a JSON array");
                // The count takes two bytes, and this limit also keeps it positive when read as a
                // signed 16-bit value.
                if (it->size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
                    return Fail(at, "more than 32767 elements");
                // The count comes first, then the elements without separators. An int array [5, 6]
                // becomes 02 00, 05 00 00 00, 06 00 00 00; an empty array is just 00 00.
                out.Little(it->size(), 2);
                for (std::size_t i = 0; i < it->size(); ++i)
                    if (!Value(column, (*it)[i], at + "[" + std::to_string(i) + "]", depth)) return false;
            } else if (!Value(column, *it, at, depth)) {
                return false;
            }
        }
        return true;
    }

    Writer out;
    std::vector<std::string> errors;

private:
    // Returns false so that a check can record its error and leave in one statement.
    bool Fail(const std::string& where, const std::string& what) {
        errors.push_back(file + ": " + where + ": " + what);
        return false;
    }

    // Accepts only JSON integers within lo to hi; 3.0 is a float to the parser and is refused. The
    // value in n counts only when the result is true.
    bool Integer(const json& v, std::int64_t lo, std::int64_t hi, std::int64_t& n) {
        if (v.is_number_unsigned()) {
            const std::uint64_t u = v.get<std::uint64_t>();
            // Compared while still unsigned: a value above the signed 64-bit maximum would turn
            // negative in the cast and could pass the range test. Every caller passes a positive
            // hi, so casting it is lossless.
            if (u > static_cast<std::uint64_t>(hi)) return false;
            n = static_cast<std::int64_t>(u);
        } else if (v.is_number_integer()) {
            n = v.get<std::int64_t>();
        } else {
            return false;
        }
        return n >= lo && n <= hi;
    }

    // Writes a single element by the column's type. For an array column, Row calls this once per
    // element, after writing the count.
    bool Value(const TableColumn& column, const json& v, const std::string& at, int depth) {
        const std::string& type = column.type;
        std::int64_t n = 0;
        if (type == "int") {
            if (!Integer(v, INT32_MIN, INT32_MAX, n)) return Fail(at, "needs a 32-bit integer");
            // The cast keeps the two's complement pattern, so -2 is written as FE FF FF FF.
            out.Little(static_cast<std::uint32_t>(n), 4);
        } else if (type == "long") {
            if (!Integer(v, INT64_MIN, INT64_MAX, n)) return Fail(at, "needs a 64-bit integer");
            out.Little(static_cast<std::uint64_t>(n), 8);
        } else if (type == "enum") {
            // Only names are looked up in the enumeration. A plain integer needs just to fit 32
            // bits, even if no name has that value.
            if (v.is_string()) {
                auto e = schema.enums.find(column.enumName);
                if (e == schema.enums.end())
                    return Fail(at, "value names need an <enum name=\"" + column.enumName + "\"> in the schema");
                const std::string& name = v.get_ref<const std::string&>();
                auto value = e->second.find(name);
                if (value == e->second.end()) return Fail(at, Quoted(name) + " is not a value of " + column.enumName);
                n = value->second;
            } else if (!Integer(v, INT32_MIN, INT32_MAX, n)) {
                return Fail(at, "needs an enumeration value (a name or a 32-bit integer)");
            }
            out.Little(static_cast<std::uint32_t>(n), 4);
        } else if (type == "float" || type == "double") {
            if (!v.is_number()) return Fail(at, "needs a number");
            const double d = v.get<double>();
            if (type == "float") {
                // Tested before the narrowing cast, whose result is undefined for a finite value
                // beyond the float range, such as 1e39. Lost precision is accepted: 0.1 becomes
                // the nearest float.
                if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                    return Fail(at, "out of the float range");
                std::uint32_t bits;
                const float f = static_cast<float>(d);
                // Copying the bytes gives the bit pattern without breaking the aliasing rules;
                // 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
                std::memcpy(&bits, &f, 4);
                out.Little(bits, 4);
            } else {
                std::uint64_t bits;
                std::memcpy(&bits, &d, 8);
                out.Little(bits, 8);
            }
        } else if (type == "string") {
            if (!v.is_string()) return Fail(at, "needs a text");
            const std::string& s = v.get_ref<const std::string&>();
            // The limit is the largest length two bytes can hold. It counts bytes, not characters,
            // so a UTF-8 "é" takes two.
            if (s.size() > 65535) return Fail(at, "a text over 65535 bytes");
            out.Little(s.size(), 2);
            out.bytes.insert(out.bytes.end(), s.begin(), s.end());
        } else if (IsTableBaseType(type)) {
            return Fail(at, "the type '" + type + "' cannot be read by the game");
        } else {
            const TableSchemaEntry* nested = schema.Find(type);
            if (!nested) return Fail(at, "the schema has no table '" + type + "'");
            // A nested record is written in place, with no length or marker before it.
            return Row(*nested, v, at, depth + 1);
        }
        return true;
    }

    const TableSchema& schema;
    std::string file;
};

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

int Usage() {
    std::cerr << "usage: tablegen --schema Config.xml --sources DIR --out DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path schemaPath, sourcesDir, outDir;
    // Flags and values are taken in pairs, and a repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--schema") schemaPath = argv[i + 1];
        else if (flag == "--sources") sourcesDir = argv[i + 1];
        else if (flag == "--out") outDir = argv[i + 1];
        else return Usage();
    }
    // With the program name, complete pairs make argc odd (7 for all three flags); an even argc
    // means a flag without its value.
    if (schemaPath.empty() || sourcesDir.empty() || outDir.empty() || argc % 2 == 0) return Usage();

    std::string schemaText, error;
    if (!ReadText(schemaPath, schemaText)) {
        std::cerr << schemaPath.string() << ": cannot read\n";
        return 1;
    }
    std::optional<TableSchema> schema = TableSchema::Parse(schemaText, error);
    if (!schema) {
        std::cerr << schemaPath.string() << ": " << error << "\n";
        return 1;
    }

    std::vector<fs::path> sources;
    std::error_code ec;
    // A folder that cannot be opened yields an empty range and sets ec, which is why ec is tested
    // after the loop.
    for (const auto& entry : fs::directory_iterator(sourcesDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
    if (ec) {
        std::cerr << sourcesDir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    // Directory order is unspecified; sorting makes the order of errors and writes repeatable.
    std::sort(sources.begin(), sources.end());

    // Encoded tables wait in memory until every source has been checked, so an error in one file
    // stops the writing of all.
    std::vector<std::pair<fs::path, std::vector<std::uint8_t>>> outputs;
    std::vector<std::string> errors;
    // A bad source does not end the loop, so one run reports the errors of all the files.
    for (const fs::path& source : sources) {
        const std::string name = source.stem().string();
        const std::string file = source.filename().string();
        std::string text;
        if (!ReadText(source, text)) {
            errors.push_back(file + ": cannot read");
            continue;
        }
        // The false turns parse exceptions off; malformed text comes back as a discarded value
        // instead.
        const json rows = json::parse(text, nullptr, false);
        if (rows.is_discarded() || !rows.is_array()) {
            errors.push_back(file + ": needs a JSON array of rows");
            continue;
        }
        const TableSchemaEntry* table = schema->Find(name);
        if (!table) {
            errors.push_back(file + ": the schema has no table '" + name + "'");
            continue;
        }
        Encoder encoder(*schema, file);
        // Stops at the file's first bad row, so a file reports at most one encoding error. Rows
        // are numbered from 1 in messages. An empty array is valid and gives an empty table file.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!encoder.Row(*table, rows[i], "row " + std::to_string(i + 1), 0)) break;
        errors.insert(errors.end(), encoder.errors.begin(), encoder.errors.end());
        outputs.emplace_back(outDir / (name + ".bytes"), std::move(encoder.out.bytes));
    }
    if (!errors.empty()) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        return 1;
    }

    fs::create_directories(outDir, ec);
    for (const auto& [path, bytes] : outputs) {
        // The bytes go to a temporary file beside the target, so the old table stays in place
        // until the rename replaces it.
        const fs::path temp = path.string() + ".tmp";
        {
            // The inner block closes the stream, flushing its buffer, before the file is renamed.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::cerr << temp.string() << ": cannot write\n";
                return 1;
            }
        }
        fs::rename(temp, path, ec);
        if (ec) {
            std::cerr << path.string() << ": " << ec.message() << "\n";
            return 1;
        }
    }
    return 0;
}
