#include "shared/ByteHelper.h"

#include <algorithm>
#include <charconv>

#include "shared/StringHelper.h"

namespace ClientServerLib {

std::string ByteHelper::ToHex(std::uint8_t b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0x0F]};
}

std::string ByteHelper::ToHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) text += ToHex(b);
    return text;
}

std::optional<std::string> ByteHelper::ToHex(std::span<const std::uint8_t> bytes, std::string_view format) {
    if (format.empty()) return std::nullopt;
    const char kind = format[0];
    int base = 0;
    if (kind == 'x' || kind == 'X') base = 16;
    else if (kind == 'd' || kind == 'D') base = 10;
    else return std::nullopt;
    int width = 0;
    if (format.size() > 1) {
        const auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), width);
        if (ec != std::errc() || end != format.data() + format.size() || width > 99) return std::nullopt;
    }
    std::string text;
    for (std::uint8_t b : bytes) {
        char buffer[8];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, b, base).ptr;
        std::string digits(buffer, end);
        if (kind == 'X') std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
            return static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
        });
        if (static_cast<int>(digits.size()) < width) text.append(static_cast<std::size_t>(width) - digits.size(), '0');
        text += digits;
    }
    return text;
}

std::span<const std::uint8_t> ByteHelper::Cut(std::span<const std::uint8_t> bytes, int offset, int count) {
    const std::size_t start = static_cast<std::size_t>(std::clamp<long long>(offset, 0, static_cast<long long>(bytes.size())));
    const std::size_t length = static_cast<std::size_t>(std::clamp<long long>(count, 0, static_cast<long long>(bytes.size() - start)));
    return bytes.subspan(start, length);
}

std::string ByteHelper::ToHex(std::span<const std::uint8_t> bytes, int offset, int count) {
    return ToHex(Cut(bytes, offset, count));
}

std::string ByteHelper::ToStr(std::span<const std::uint8_t> bytes) { return StringHelper::Utf8ToString(bytes); }

std::string ByteHelper::ToStr(std::span<const std::uint8_t> bytes, int index, int count) {
    return StringHelper::Utf8ToString(Cut(bytes, index, count));
}

bool ByteHelper::Write(std::span<std::uint8_t> bytes, int offset, std::uint32_t num, int size) {
    for (int k = 0; k < size; ++k) {
        const long long at = static_cast<long long>(offset) + k;
        if (at < 0 || at >= static_cast<long long>(bytes.size())) return false;
        bytes[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(num >> (8 * k));
    }
    return true;
}

}  // namespace ClientServerLib
