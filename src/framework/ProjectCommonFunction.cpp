/*
 * Gathers stateless helpers for copying scene objects, parsing and printing texts, switching
 * button children and keeping file access times. The parsers share one strict integer reader and
 * answer bad input with a neutral value (zero time, 0, white) instead of an error. The access
 * times live in the preferences under the bare file name: one pair of methods writes and reads
 * them, and the folder clean-up relies on them to decide which files are old.
 */
#include "framework/ProjectCommonFunction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"

namespace {

// Pads to two digits but never cuts: 7 gives "07" and 125 gives "125", which the hours of a
// countdown need.
std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The number must fill the whole text: blanks, a leading '+', trailing characters and values
// beyond 64 bits give none. A leading '-' is accepted, so callers that need a positive value check
// for it themselves.
std::optional<long long> ParseInt(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Null for a null parent as well as for a missing child, so the button methods can skip whichever
// part a button lacks.
engine::GameObject* ChildNamed(engine::GameObject* parent, const char* name) {
    engine::Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// ---- objects ----

engine::GameObject* ProjectCommonFunction::CreateObj(const engine::GameObject& original, engine::GameObject* parent, bool active) {
    engine::GameObject* copy = engine::Instantiate(original, parent);
    if (copy) copy->SetActive(active);
    return copy;
}

engine::GameObject* ProjectCommonFunction::CreateObj(const engine::GameObject& original, engine::GameObject* parent,
                                                     engine::Vector3 position, bool active) {
    engine::GameObject* copy = CreateObj(original, parent, active);
    // The position is set once CreateObj has already applied the active state, so an active copy
    // is switched on before it is moved.
    if (copy) copy->transform().SetPosition(position);
    return copy;
}

engine::GameObject* ProjectCommonFunction::CreateLocalObj(const engine::GameObject& original, engine::GameObject* parent,
                                                          engine::Vector3 localPosition, bool active) {
    engine::GameObject* copy = CreateObj(original, parent, active);
    if (copy) copy->transform().localPosition = localPosition;
    return copy;
}

engine::GameObject* ProjectCommonFunction::CreateObj(const engine::Template& source, engine::GameObject* parent, bool active) {
    engine::GameObject* copy = engine::Instantiate(source, parent);
    if (copy) copy->SetActive(active);
    return copy;
}

// ---- texts and numbers ----

std::string ProjectCommonFunction::GetSusPlusTime(engine::TimeSpan total, engine::DateTime start, engine::DateTime now) {
    // With a total of 26 hours and one hour passed, 25 hours are left and the text is "25:00:00".
    // A now before start lengthens the time left.
    std::int64_t left = total.Ticks() - (now.Ticks() - start.Ticks());
    if (left < 0) left = 0;  // run out: no negative clock
    long long seconds = left / engine::TimeSpan::TicksPerSecond;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

// Takes the sign off first, then an optional day count, then up to three clock fields, and puts
// the sign back on the sum. Any piece that does not parse makes the whole result zero, so a caller
// cannot tell bad text from a real zero.
engine::TimeSpan ProjectCommonFunction::StringToTimeSpan(std::string_view text) {
    if (text.empty()) return {};
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    long long days = 0;
    std::size_t colon = text.find(':');
    std::size_t dot = text.find('.');
    // A dot before the first colon ends the day count; a dot after it starts the fraction. In
    // "1.02:03:04.5" the first dot gives 1 day and leaves "02:03:04.5".
    if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
        auto d = ParseInt(text.substr(0, dot));
        if (!d) return {};
        days = *d;
        text.remove_prefix(dot + 1);
    }
    if (text.find(':') == std::string_view::npos) {
        // A bare number is a count of days.
        if (days != 0) return {};
        auto d = ParseInt(text);
        if (!d) return {};
        std::int64_t ticks = *d * engine::TimeSpan::TicksPerDay;
        return engine::TimeSpan::FromTicks(negative ? -ticks : ticks);
    }
    std::array<long long, 3> parts{0, 0, 0};
    long long fractionTicks = 0;
    int index = 0;
    while (!text.empty() && index < 3) {
        std::size_t end = text.find_first_of(":.");
        std::string_view piece = text.substr(0, end);
        auto value = ParseInt(piece);
        if (!value || *value < 0) return {};
        parts[static_cast<std::size_t>(index++)] = *value;
        if (end == std::string_view::npos) {
            text = {};
            break;
        }
        char sep = text[end];
        text.remove_prefix(end + 1);
        if (sep == '.') {
            // A fraction may follow only the seconds, and seven digits is the finest step a tick
            // can hold. Padding on the right gives the digits their place value: "5" becomes
            // "5000000", that is 5,000,000 ticks.
            if (index < 3 || text.empty() || text.size() > 7 || !ParseInt(text)) return {};
            std::string digits(text);
            digits.resize(7, '0');
            fractionTicks = *ParseInt(digits);
            text = {};
            break;
        }
    }
    // Text left over means a fourth field, and fewer than two fields is no clock time. Hours stop
    // at 23, so a full day has to be written "1.00:00" and not "24:00".
    if (!text.empty() || index < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return {};
    std::int64_t ticks = days * engine::TimeSpan::TicksPerDay + parts[0] * engine::TimeSpan::TicksPerHour +
                         parts[1] * engine::TimeSpan::TicksPerMinute + parts[2] * engine::TimeSpan::TicksPerSecond +
                         fractionTicks;
    // The sign covers the days and the clock together: "-1.06:00" is minus 30 hours.
    return engine::TimeSpan::FromTicks(negative ? -ticks : ticks);
}

// The result has one value more than the text has separators, so positions stay aligned even when
// parts are empty: "1,,2.9" split at ',' gives 1, 0, 2, and "5," gives 5, 0.
std::optional<std::vector<std::int32_t>> ProjectCommonFunction::StringToIntArrary(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::int32_t> values;
    while (true) {
        std::size_t end = text.find(separator);
        std::string piece(text.substr(0, end));
        double number = 0;
        auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // from_chars also accepts "inf" and "nan", and converting a double outside the range of
        // int32 is undefined, so both are ruled out before the cast.
        bool ok = error == std::errc() && stop == piece.data() + piece.size() && !piece.empty() && std::isfinite(number) &&
                  std::fabs(number) < 2147483648.0;
        values.push_back(ok ? static_cast<std::int32_t>(std::trunc(number)) : 0);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return values;
}

engine::Color ProjectCommonFunction::HexStringToColor(std::string_view text) {
    struct Named {
        std::string_view name;
        engine::Color color;
    };
    static constexpr Named names[] = {
        {"red", {1, 0, 0, 1}}, {"cyan", {0, 1, 1, 1}}, {"blue", {0, 0, 1, 1}}, {"darkblue", {0, 0, 160 / 255.0f, 1}},
        {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}}, {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
        {"yellow", {1, 1, 0, 1}}, {"lime", {0, 1, 0, 1}}, {"fuchsia", {1, 0, 1, 1}}, {"white", {1, 1, 1, 1}},
        {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}}, {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"black", {0, 0, 0, 1}}, {"orange", {1, 165 / 255.0f, 0, 1}}, {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
        {"maroon", {128 / 255.0f, 0, 0, 1}}, {"green", {0, 128 / 255.0f, 0, 1}}, {"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
        {"navy", {0, 0, 128 / 255.0f, 1}}, {"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}}, {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    };
    // Names are compared in lower case and without '#', so "Red" matches; a name missing from the
    // table falls through to the '#' test and gives white.
    const std::string lower = engine::text::ToLower(text);
    for (const Named& n : names)
        if (n.name == lower) return n.color;
    if (text.size() < 2 || text.front() != '#') return engine::Color::White();
    std::string_view digits = text.substr(1);
    std::vector<int> values;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return engine::Color::White();
        values.push_back(d);
    }
    auto channel = [&](std::size_t i, bool shortForm) {
        // A short digit stands for the same digit twice, and 17 times a digit does that: 'f' is 15
        // * 17 = 255 and '8' is 136, the same as "88". In the long form "80" is 8 * 16 + 0 = 128.
        int v = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
        return static_cast<float>(v) / 255.0f;
    };
    // Three or six digits carry no alpha and give an opaque colour; any other count than 3, 4, 6
    // or 8 gives white.
    switch (values.size()) {
    case 3: return {channel(0, true), channel(1, true), channel(2, true), 1};
    case 4: return {channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
    case 6: return {channel(0, false), channel(1, false), channel(2, false), 1};
    case 8: return {channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
    default: return engine::Color::White();
    }
}

void ProjectCommonFunction::UpdateButton(engine::GameObject* button, bool isOn) {
    if (auto* on = ChildNamed(button, "On")) on->SetActive(isOn);
    if (auto* off = ChildNamed(button, "Off")) off->SetActive(!isOn);
}

void ProjectCommonFunction::UpdateTogleButton(engine::GameObject* button, bool isOn) {
    if (auto* on = ChildNamed(button, "On")) on->SetActive(isOn);
}

// ---- file access times ----

void ProjectCommonFunction::SetFileLastAccessTime(std::string_view name, engine::DateTime time) {
    if (name.empty()) return;
    engine::Prefs::SetString(name, std::to_string(time.Ticks()));
}

engine::DateTime ProjectCommonFunction::GetFileLastAccessTime(std::string_view name) {
    if (name.empty()) return engine::DateTime::MinValue;
    auto ticks = ParseInt(engine::Prefs::GetString(name, ""));
    // The stored text is checked for range before a DateTime is made from it; a missing or damaged
    // entry reads as MinValue, which the clean-up treats as very old.
    if (!ticks || *ticks < 0 || *ticks > engine::DateTime::MaxTicks) return engine::DateTime::MinValue;
    return engine::DateTime(*ticks, engine::DateTimeKind::Local);
}

void ProjectCommonFunction::DeleteTimeOutFile(const std::filesystem::path& folder, engine::TimeSpan interval) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::int64_t now = engine::DateTime::Now().Ticks();
    // Paths are collected first and removed after the loop, because whether a running directory
    // iterator notices removed entries is unspecified.
    std::vector<std::filesystem::path> old;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        // The key is the file name without its folder, so files of the same name in different
        // folders share one access time.
        engine::DateTime used = GetFileLastAccessTime(entry.path().filename().string());
        if (now - used.Ticks() > interval.Ticks()) old.push_back(entry.path());
    }
    for (const auto& path : old) std::filesystem::remove(path, error);
}

std::int64_t ProjectCommonFunction::GetFileVersion(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return -1;
    unsigned char bytes[8];
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return -1;
    std::uint64_t value = 0;
    // Starts at the last byte so that the first ends up lowest, whatever the machine's byte order:
    // bytes 01 02 followed by zeros give 0x0201 = 513.
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return static_cast<std::int64_t>(value);
}
