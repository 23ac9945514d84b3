#pragma once
// Hexadecimal text of bytes, bytes decoded to text, and little-endian writes into a byte array. Stateless, any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ClientServerLib {

class ByteHelper {
public:
    static std::string ToHex(std::uint8_t b);                   // two upper-case digits
    static std::string ToHex(std::span<const std::uint8_t> bytes);  // "X2" of every byte, no separator
    // Every byte in a number format: "X" or "x" (hex, upper or lower case) or "D"/"d" (decimal), each with an
    // optional minimum digit count ("x2", "D3"). nullopt for any other format.
    static std::optional<std::string> ToHex(std::span<const std::uint8_t> bytes, std::string_view format);
    // "X2" of count bytes from offset; the range is cut to the bytes there are.
    static std::string ToHex(std::span<const std::uint8_t> bytes, int offset, int count);

    // Decoded as UTF-8 (the default encoding as well); ranges are cut to the bytes there are.
    static std::string ToStr(std::span<const std::uint8_t> bytes);
    static std::string ToStr(std::span<const std::uint8_t> bytes, int index, int count);
    static std::string Utf8ToStr(std::span<const std::uint8_t> bytes) { return ToStr(bytes); }
    static std::string Utf8ToStr(std::span<const std::uint8_t> bytes, int index, int count) {
        return ToStr(bytes, index, count);
    }

    // num's bytes, least significant first, from offset. false when they do not all fit; those that fit before
    // the first that does not are written.
    static bool WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint32_t num) { return Write(bytes, offset, num, 4); }
    static bool WriteTo(std::span<std::uint8_t> bytes, int offset, std::int32_t num) {
        return Write(bytes, offset, static_cast<std::uint32_t>(num), 4);
    }
    static bool WriteTo(std::span<std::uint8_t> bytes, int offset, std::int16_t num) {
        return Write(bytes, offset, static_cast<std::uint16_t>(num), 2);
    }
    static bool WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint16_t num) { return Write(bytes, offset, num, 2); }
    static bool WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint8_t num) { return Write(bytes, offset, num, 1); }

private:
    static bool Write(std::span<std::uint8_t> bytes, int offset, std::uint32_t num, int size);
    static std::span<const std::uint8_t> Cut(std::span<const std::uint8_t> bytes, int offset, int count);
};

}  // namespace ClientServerLib
