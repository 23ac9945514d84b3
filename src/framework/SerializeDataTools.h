#pragma once
// The value field of the account data file by its type byte, in ByteBuffer encoding. Stateless, any thread.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class ByteBuffer;

// Stored as one unsigned byte. A file may carry a byte outside this list; such an item has no value field.
enum class SerializeDataType : std::uint8_t { None = 0, Long = 1, Double = 2, String = 3, Bytes = 4 };

// A stored value: none, a 64-bit integer, a double, a text or a byte array.
using SerializeValue = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::uint8_t>>;

struct SerializeDataTools {
    // False when the value's kind is not the type's or the writer refused it (the caller drops the whole buffer).
    // Types without a value field write nothing and succeed. Without a buffer nothing happens.
    static bool WriteDataByType(ByteBuffer* buffer, SerializeDataType type, const SerializeValue& data);
    // Types without a value field read nothing and give none; so does a missing buffer.
    static SerializeValue ReadDataByType(SerializeDataType type, ByteBuffer* buffer);

    // The kind a value stores as.
    static SerializeDataType TypeOf(const SerializeValue& data);
};
