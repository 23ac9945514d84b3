#pragma once
// Text tests, UTF-8 encoding and decoding, hexadecimal and escaped-character decoding. Stateless, any thread.
// Texts are UTF-8 in std::string; the platform's default encoding is UTF-8 too.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ClientServerLib {

class StringHelper {
public:
    static const std::vector<std::string> baseComnonTypes;  // "float" .. "enum"

    static bool IsEmpty(std::string_view str) { return str.empty(); }
    static bool IsEmpty(const char* str) { return !str || !*str; }
    static bool IsEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }

    // The bytes decoded as UTF-8; a malformed sequence becomes U+FFFD, so the text is always valid UTF-8.
    static std::string Utf8ToString(std::span<const std::uint8_t> src);
    static std::vector<std::uint8_t> ToUtf8(std::string_view str);
    static std::vector<std::uint8_t> ToBytes(std::string_view str) { return ToUtf8(str); }
    static std::vector<std::uint8_t> ToByteArray(std::string_view str) { return ToUtf8(str); }

    // One byte per two hexadecimal digits (either case). nullopt for an odd count ("The binary key cannot
    // have an odd number of digits: <text>") or a pair that is not hexadecimal, with the reason in error when
    // given.
    static std::optional<std::vector<std::uint8_t>> HexToBytes(std::string_view hexString,
                                                               std::string* error = nullptr);

    // Each backslash-u-four-hex-digits escape (case ignored) replaced by that UTF-16 unit's character; a
    // surrogate pair of escapes gives one character, a lone surrogate U+FFFD.
    static std::string Unicode2String(std::string_view source);

    // True when some character (code point) occurs twice.
    static bool HaveRepeat(std::string_view src);

    // True when the text is one of baseComnonTypes exactly.
    static bool IsBaseType(std::string_view typeString);

    // Code points of UTF-8 text (malformed bytes as U+FFFD) and back.
    static std::vector<char32_t> CodePoints(std::string_view text);
    static void AppendUtf8(std::string& text, char32_t codePoint);
};

}  // namespace ClientServerLib
