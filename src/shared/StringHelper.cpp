/*
 * Converts text between UTF-8, code points, hexadecimal and escapes, and answers small questions
 * about it. DecodeOne reads one code point and moves the caller's index, so CodePoints and
 * Utf8ToString simply loop on it until the text ends. AppendUtf8 is the way back, used by
 * Utf8ToString for repairs and by Unicode2String for its results. HexToBytes and Unicode2String
 * share HexDigit, whose -1 marks a character that is no digit.
 */
#include "shared/StringHelper.h"

#include <algorithm>

namespace ClientServerLib {
namespace {

constexpr char32_t Replacement = 0xFFFD;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one code point at text[i], moving i past it; malformed or overlong input gives U+FFFD for one byte.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    // Plain char may be signed, so bytes from 0x80 up must become unsigned before the comparisons
    // and masks below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code point that needs this length. Anything lower is an overlong form: C0 80
    // decodes to 0, below 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    }
    // Length is still 0 for a stray continuation byte or a lead of 0xF8 and above. The size test
    // catches a sequence cut off by the end of the text and keeps the reads below in range.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: E2
            // 41 gives U+FFFD and then "A".
            ++i;
            return Replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += static_cast<std::size_t>(length);
    return code;
}

}  // namespace

const std::vector<std::string> StringHelper::baseComnonTypes = {"float", "double", "char",   "byte", "short",
                                                                "int",   "long",   "string", "enum"};

std::vector<char32_t> StringHelper::CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    // A code point takes at least one byte, so the byte count is enough room.
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) points.push_back(DecodeOne(text, i));
    return points;
}

void StringHelper::AppendUtf8(std::string& text, char32_t c) {
    // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them here keeps what is
    // appended valid.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example U+20AC splits into 2, 02 and 2C, giving the bytes E2 82 AC.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string StringHelper::Utf8ToString(std::span<const std::uint8_t> src) {
    const std::string_view raw(reinterpret_cast<const char*>(src.data()), src.size());
    // Valid input (the usual case) is copied as it is.
    std::size_t i = 0;
    bool valid = true;
    while (i < raw.size() && valid) {
        const std::size_t before = i;
        // A malformed byte decodes to U+FFFD over one byte; a real U+FFFD takes three.
        if (DecodeOne(raw, i) == Replacement && i - before == 1) {
            // Step back to the bad byte, so that the prefix ends before it and the repair loop
            // decodes it again.
            i = before;
            valid = false;
        }
    }
    if (valid) return std::string(raw);
    std::string text(raw.substr(0, i));
    while (i < raw.size()) AppendUtf8(text, DecodeOne(raw, i));
    return text;
}

std::vector<std::uint8_t> StringHelper::ToUtf8(std::string_view str) {
    // The text is taken as UTF-8 already; its bytes are copied without a check.
    return std::vector<std::uint8_t>(str.begin(), str.end());
}

std::optional<std::vector<std::uint8_t>> StringHelper::HexToBytes(std::string_view hexString,
                                                                  std::string* error) {
    // Checked first so that every pair read below has both its digits; an empty text passes and
    // gives no bytes.
    if (hexString.size() % 2 != 0) {
        if (error) *error = "The binary key cannot have an odd number of digits: " + std::string(hexString);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(hexString.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(hexString[2 * i]);
        const int low = HexDigit(hexString[2 * i + 1]);
        if (high < 0 || low < 0) {
            if (error)
                *error = "Could not find any recognizable digits in '" +
                         std::string(hexString.substr(2 * i, 2)) + "'";
            return std::nullopt;
        }
        // "1F" gives 1 * 16 + 15 = 31.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

std::string StringHelper::Unicode2String(std::string_view source) {
    // Reads the escape at source[i] when there is one.
    const auto escape = [&](std::size_t i) -> std::optional<char32_t> {
        // The length test comes first, as it guards the indexing after it and lets callers pass a
        // position at the very end.
        if (i + 6 > source.size() || source[i] != '\\' || (source[i + 1] != 'u' && source[i + 1] != 'U'))
            return std::nullopt;
        char32_t unit = 0;
        for (std::size_t k = 2; k < 6; ++k) {
            const int digit = HexDigit(source[i + k]);
            if (digit < 0) return std::nullopt;
            unit = unit * 16 + static_cast<char32_t>(digit);
        }
        return unit;
    };
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size();) {
        const auto unit = escape(i);
        if (!unit) {
            // Ordinary text moves byte by byte, so multi-byte characters and incomplete escapes
            // pass through unchanged.
            text += source[i++];
            continue;
        }
        i += 6;
        char32_t code = *unit;
        if (code >= 0xD800 && code <= 0xDBFF) {
            const auto low = escape(i);
            // The second escape is consumed only when it completes the pair. Otherwise i stays on
            // it and the next round handles it by itself.
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                i += 6;
            }
        }
        AppendUtf8(text, code);  // a lone surrogate becomes U+FFFD
    }
    return text;
}

bool StringHelper::HaveRepeat(std::string_view src) {
    // Compared as code points because different characters can share bytes: U+00E8 and U+00E9 both
    // start with C3. Sorting then puts equal ones side by side.
    std::vector<char32_t> points = CodePoints(src);
    std::sort(points.begin(), points.end());
    return std::adjacent_find(points.begin(), points.end()) != points.end();
}

bool StringHelper::IsBaseType(std::string_view typeString) {
    return std::find(baseComnonTypes.begin(), baseComnonTypes.end(), typeString) != baseComnonTypes.end();
}

}  // namespace ClientServerLib
