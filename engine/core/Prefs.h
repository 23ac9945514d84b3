#pragma once
// Stored player preferences: int, float and string values by key, kept in memory and written by Save to
// "prefs.json" in the data folder given to Open. Static, main thread (calls are serialised by a lock anyway).
// A Save inside a frame is written once at the frame's end, and at once when the focus is lost; the frame
// loop's owner calls Save at quit. File format and recovery: engine/core/README.md, "Prefs".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Prefs {
    static constexpr const char* FileName = "prefs.json";

    // Forgets what is in memory (and a pending save) and reads folder/"prefs.json". A missing file is an empty
    // store. A value that cannot be stored costs only its key: its JSON text is kept as a string as by
    // KeepDamaged and one warning names the file, the key and what was wrong. A file that is not a JSON
    // object, cannot be read or is not a file is moved aside (one warning says where and why) and the store
    // starts empty; when it cannot be moved, nothing is ever saved over it. Never throws.
    static void Open(const std::filesystem::path& folder);
    static std::filesystem::path Folder();  // empty before Open

    // A key that is missing or holds another type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // A Set replaces the key's value and its type. SetFloat refuses NaN and infinities (JSON has none) with a
    // warning.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // The stored value as JSON text (42, 0.5, "text"), whatever its type; none for a missing key. For code
    // that expects one type and must keep what it finds of another.
    static std::optional<std::string> GetJson(std::string_view key);
    static bool IsString(std::string_view key);
    static bool IsInt(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Keeps text as a string under the first of key + ".damaged", ".damaged.1", ... that is free, unless one
    // of them holds this very text already; gives that key. For a value a caller cannot read: a second
    // damaged value never replaces the first, and the same one read again is not kept twice.
    static std::string KeepDamaged(std::string_view key, std::string_view text);

    // Writes the store atomically: a temporary file in the same folder, flushed and fsynced, then renamed
    // over "prefs.json". A crash at any point leaves the old file or the new one, whole. False (and a
    // warning) when there is no folder or the write fails; the store in memory is kept either way.
    // Inside a frame it only marks the store for WritePending at the frame's end (true: queued), so any
    // number of saves in a frame make one write and a kill loses at most that frame's changes.
    static bool Save();
    // Writes now if a Save is waiting: the frame's end, focus loss. True when none waits or the write worked.
    static bool WritePending();
    static bool IsSavePending();

    // Tests only: called inside Save after the temporary file is flushed and before the rename.
    static void SetBeforeRenameHook(void (*hook)());
};

}  // namespace engine
