/*
 * Checks the type of a stored value before reading it. A value of the wrong type is copied aside
 * by KeepDamaged, removed from its key and answered with the default.
 */
#include "player/StoredText.h"

#include "engine/core/Console.h"
#include "engine/core/Prefs.h"

std::string StoredText::Read(std::string_view key) {
    if (engine::Prefs::HasKey(key) && !engine::Prefs::IsString(key)) {
        // A number where a text belongs (an edited file): keep it as for unreadable text, then use defaults.
        KeepDamaged(key, engine::Prefs::GetJson(key).value_or(""), "a number, not a text");
        // Deleted only after the copy is made. With the key gone, the next read finds nothing and
        // does not warn again.
        engine::Prefs::DeleteKey(key);
        return "";
    }
    return engine::Prefs::GetString(key, "");
}

std::int32_t StoredText::ReadInt(std::string_view key, std::int32_t defaultValue) {
    // A missing key is not damage and falls through to the default. A stored 2.5 is kept aside and
    // not rounded.
    if (engine::Prefs::HasKey(key) && !engine::Prefs::IsInt(key)) {
        // Left for the next write to replace unseen otherwise.
        KeepDamaged(key, engine::Prefs::GetJson(key).value_or(""),
                    engine::Prefs::IsString(key) ? "a text, not a whole number" : "a fraction, not a whole number");
        engine::Prefs::DeleteKey(key);
        return defaultValue;
    }
    return engine::Prefs::GetInt(key, defaultValue);
}

void StoredText::WriteAndFlush(std::string_view key, std::string_view text) {
    engine::Prefs::SetString(key, text);
    engine::Prefs::Save();
}

void StoredText::KeepDamaged(std::string_view key, std::string_view text, std::string_view reason) {
    // Stored before the warning is built, because the message names the key the copy really went
    // to.
    const std::string backupKey = engine::Prefs::KeepDamaged(key, text);
    const std::filesystem::path file = engine::Prefs::Folder() / engine::Prefs::FileName;
    engine::Console::Warning("Stored \"" + std::string(key) + "\" in " + file.string() + " could not be read (" +
                             std::string(reason) + "); its text is kept under \"" + backupKey +
                             "\" and defaults are used");
}
