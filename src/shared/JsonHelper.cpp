#include "shared/JsonHelper.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ClientServerLib::detail {
namespace {

constexpr int MaxDepth = 512;  // arrays and objects inside each other; deeper text is refused before parsing

void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) throw JsonReadError("the text nests deeper than " + std::to_string(MaxDepth));
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string FormatDateTime(const engine::DateTime& value) {
    std::string text = value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    std::int64_t fraction = value.Ticks() % engine::TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
        std::string_view kept(digits, 7);
        while (kept.back() == '0') kept.remove_suffix(1);
        text += '.';
        text += kept;
    }
    switch (value.Kind()) {
    case engine::DateTimeKind::Utc:
        text += 'Z';
        break;
    case engine::DateTimeKind::Local: {
        const std::int64_t offsetMinutes =
            (value.Ticks() - value.ToUniversalTime().Ticks()) / engine::TimeSpan::TicksPerMinute;
        const std::int64_t size = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        char zone[16];
        std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(size / 60), static_cast<long long>(size % 60));
        text += zone;
        break;
    }
    case engine::DateTimeKind::Unspecified:
        break;
    }
    return text;
}

engine::DateTime ParseDateTime(std::string_view text) {
    const auto parsed = engine::DateTime::Parse(text);
    if (!parsed) throw JsonReadError("'" + std::string(text) + "' is not a date");
    // The date part "yyyy-MM-dd" holds dashes of its own; a sign after it starts a zone offset.
    const bool hasOffset = text.size() > 10 && text.find_first_of("+-", 10) != std::string_view::npos;
    const bool isUtc = !text.empty() && (text.back() == 'Z' || text.back() == 'z');
    if (hasOffset) return parsed->ToLocalTime();
    if (isUtc) return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc);
    return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Unspecified);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += digits[(n >> 18) & 63];
        text += digits[(n >> 12) & 63];
        text += digits[(n >> 6) & 63];
        text += digits[n & 63];
    }
    if (i + 1 == bytes.size()) {
        const std::uint32_t n = bytes[i] << 16;
        text += digits[(n >> 18) & 63];
        text += digits[(n >> 12) & 63];
        text += "==";
    } else if (i + 2 == bytes.size()) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text += digits[(n >> 18) & 63];
        text += digits[(n >> 12) & 63];
        text += digits[(n >> 6) & 63];
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0) throw JsonReadError("base64 text of a length that is not a multiple of 4");
    std::size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            const bool isPad = c == '=' && i + k >= clean.size() - padding;
            const int digit = isPad ? 0 : Base64Digit(c);
            if (digit < 0) throw JsonReadError("a character that is not base64");
            n = (n << 6) | static_cast<std::uint32_t>(digit);
        }
        bytes.push_back(static_cast<std::uint8_t>(n >> 16));
        bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        bytes.push_back(static_cast<std::uint8_t>(n));
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::int64_t ParseIntegerKey(std::string_view key, std::int64_t min, std::uint64_t max) {
    std::string_view text = Trim(key);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto fail = [&]() -> std::int64_t {
        throw JsonReadError("'" + std::string(key) + "' is not an integer of the field's range");
    };
    if (text.empty()) return fail();
    if (text.front() == '-') {
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < min) return fail();
        return value;
    }
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > max) return fail();
    return static_cast<std::int64_t>(value);
}

std::int64_t ReadInteger(const Json& in, std::int64_t min, std::uint64_t max) {
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > max) throw JsonReadError(in.dump() + " is out of the field's range");
        return static_cast<std::int64_t>(value);
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value < min || (value > 0 && static_cast<std::uint64_t>(value) > max))
            throw JsonReadError(in.dump() + " is out of the field's range");
        return value;
    }
    if (in.is_number_float()) {
        const double value = in.get<double>();
        // Whole numbers written as floats ("3.0") read as integers; 2^53 keeps the conversion exact.
        if (!(std::fabs(value) < 9007199254740992.0) || std::trunc(value) != value)
            throw JsonReadError(in.dump() + " is not a whole number");
        return ReadInteger(Json(static_cast<std::int64_t>(value)), min, max);
    }
    if (in.is_string()) return ParseIntegerKey(in.get_ref<const std::string&>(), min, max);
    Mismatch(in, "an integer");
}

double ReadFloat(const Json& in) {
    if (in.is_number()) return in.get<double>();
    if (in.is_string()) {
        const std::string_view text = Trim(in.get_ref<const std::string&>());
        if (text == "NaN") return std::nan("");
        if (text == "Infinity") return HUGE_VAL;
        if (text == "-Infinity") return -HUGE_VAL;
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
        throw JsonReadError("'" + std::string(text) + "' is not a number");
    }
    Mismatch(in, "a number");
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void WriteFloat(Json& out, double value, bool single) {
    if (std::isnan(value)) {
        out = "NaN";
    } else if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
    } else if (single) {
        // The float's own shortest digits (0.1f as 0.1, not 0.10000000149011612).
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<float>(value)).ptr;
        double shortest = value;
        std::from_chars(digits, end, shortest);
        out = shortest;
    } else {
        out = value;
    }
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        throw JsonReadError(failure.what());
    }
}

void Mismatch(const Json& in, const char* expected) {
    throw JsonReadError(std::string("expected ") + expected + ", found " + in.type_name());
}

}  // namespace ClientServerLib::detail
