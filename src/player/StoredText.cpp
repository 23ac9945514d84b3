#include "player/StoredText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/Prefs.h"

std::string StoredText::Read(std::string_view key) { return engine::Prefs::GetString(key, ""); }

void StoredText::WriteAndFlush(std::string_view key, std::string_view text) {
    engine::Prefs::SetString(key, text);
    engine::Prefs::Save();
}

void StoredText::KeepDamaged(std::string_view key, std::string_view text, std::string_view reason) {
    const std::string backupKey = std::string(key) + std::string(BackupSuffix);
    engine::Prefs::SetString(backupKey, text);
    engine::Console::Warning("Stored \"" + std::string(key) + "\" could not be read (" + std::string(reason) +
                             "); its text is kept under \"" + backupKey + "\" and defaults are used");
}

std::int64_t StoredText::ToLong(const Hashtable& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : static_cast<std::int64_t>(u);
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double d = std::nearbyint(value.get<double>());  // the default rounding mode: halves to even
        if (std::isnan(d)) return 0;
        if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int64_t parsed = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        return ec == std::errc() && ptr == text.data() + text.size() ? parsed : 0;
    }
    return 0;
}

std::int32_t StoredText::ToInt(const Hashtable& value) {
    const std::int64_t wide = ToLong(value);
    if (wide > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (wide < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wide);
}

bool StoredText::ToBool(const Hashtable& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return ToLong(value) != 0;
}
