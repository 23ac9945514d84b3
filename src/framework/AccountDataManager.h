#pragma once
// The per-user store of typed values under text keys, kept in memory and written whole to one binary file,
// "<Util::DataDir()>AccountData/<user>/gameData.gb". Static, main thread only; start-up opens it with the user
// "userData" before anything reads it. Nothing saves by itself: a setter with isSave, SaveData or Close(true);
// inside a frame those saves are written once, at its end.
//
// File: int32 count, then per item: key (ByteBuffer string), type (one byte), the value by type
// (SerializeDataTools), addTime (int64 ticks of the local clock). Only items whose isAble is true are written.
// Saves go to a temporary file that then replaces the old one, so a crash never leaves half a file; a file that
// cannot be read (damaged, unreadable, a folder) is moved aside as "<file>.damaged" and the store opens empty.
// One that can neither be read nor moved, or whose folder cannot be looked into, is never saved over.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SerializeDataTools.h"

class AccountDataManager {
public:
    struct DataItem {
        std::string key;
        SerializeDataType type = SerializeDataType::None;
        SerializeValue data;
        bool isAble = true;        // false: kept in memory, not written (an empty text, a missing byte array)
        std::int64_t addTime = 0;  // ticks of the local clock when the key was first stored
    };
    using DataMap = std::map<std::string, DataItem, std::less<>>;

    static constexpr std::string_view DefaultFileName = "gameData.gb";

    // Opens the store; ignored while it is open (Close first to change user). An empty fileName keeps the
    // current file name.
    static void Init(std::string_view userId, std::string_view fileName = {});
    static bool isInit();
    static std::string accountDataDir();  // Util::DataDir() + "AccountData/"
    static std::string fileDir();         // accountDataDir() + user + "/"
    static const std::string& dataFilePath();

    // Setters ignore an empty key, and warn "AccountDataManager not init" while the store is closed. A key keeps
    // its first creation time; storing another kind under it changes the kind. isSave writes the file after.
    static void SetLong(std::string_view key, std::int64_t value, bool isSave);
    static void SetInt(std::string_view key, std::int64_t value, bool isSave) { SetLong(key, value, isSave); }
    static void SetDouble(std::string_view key, double value, bool isSave);
    static void SetFloat(std::string_view key, float value, bool isSave) { SetDouble(key, value, isSave); }
    // An empty text is kept in memory but not written. Over 65,535 bytes the call is refused with an error.
    static void SetString(std::string_view key, std::string_view value, bool isSave);
    // A missing array (nullopt) is kept in memory but not written; an empty one is written. Over 65,535 bytes the
    // call is refused with an error.
    static void SetBytes(std::string_view key, std::optional<std::vector<std::uint8_t>> value, bool isSave);

    // The default when the store is closed or the key is missing. GetLong/GetDouble of a key of another kind warn
    // and give the default; GetString/GetBytes give none for another kind.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);  // GetLong's low 32 bits
    static double GetDouble(std::string_view key, double defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue);
    static std::optional<std::vector<std::uint8_t>> GetBytes(std::string_view key,
                                                             std::optional<std::vector<std::uint8_t>> defaultValue);
    static bool HasKey(std::string_view key);

    // Whether the key is older than seconds (a missing key is expired; exactly that old is not). An expired key
    // is removed when isOutTimeDelete, and the file saved when isSave too.
    static bool CheckIsOutTime(std::string_view key, double seconds, bool isOutTimeDelete, bool isSave);

    // Writes the whole store (an empty store writes an empty list). False, with an error logged, when the file
    // could not be written; the old file is then left as it was. Inside a frame it only marks the store (true:
    // queued): the frame's end writes it once, and so does losing the focus.
    static bool SaveData();
    static bool IsSavePending();
    static void DeleteKey(std::string_view key, bool isSave);
    static void DeleteAll();  // empties the open store and its file
    static void Clearn();     // deletes every user's folder and makes accountDataDir again; memory is untouched
    static void Close(bool isSaveData);  // a save pending in this frame is written either way

    // Parses a whole file. nullopt for an empty array; nullopt with error set for damaged data (cut short, a
    // count that does not fit, the same key twice).
    static std::optional<DataMap> ReadDataCache(std::span<const std::uint8_t> bytes, std::string& error);
    // Encodes the items with isAble; nullopt when there is no map or a value cannot be encoded.
    static std::optional<std::vector<std::uint8_t>> SaveDataCache(const DataMap* map);

    // The open store's items, for tests and tools; null while closed.
    static const DataMap* Items();

private:
    static DataItem* Store(std::string_view key, SerializeValue value);
    static const DataItem* Find(std::string_view key);
};
