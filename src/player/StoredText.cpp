#include "player/StoredText.h"

#include "engine/core/Console.h"
#include "engine/core/Prefs.h"

std::string StoredText::Read(std::string_view key) {
    if (engine::Prefs::HasKey(key) && !engine::Prefs::IsString(key)) {
        // A number where a text belongs (an edited file): keep it as for unreadable text, then use defaults.
        KeepDamaged(key, engine::Prefs::GetJson(key).value_or(""), "a number, not a text");
        engine::Prefs::DeleteKey(key);
        return "";
    }
    return engine::Prefs::GetString(key, "");
}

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
