#pragma once
// The stored preferences as this layer uses them: JSON texts under fixed keys, kept aside (and logged) when they
// cannot be read instead of being overwritten unseen, and the value conversions of the per-room JSON maps.
// Static, main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "player/RoomTable.h"

struct StoredText {
    // A stored text that does not read goes to its key followed by this.
    static constexpr std::string_view BackupSuffix = ".damaged";

    static std::string Read(std::string_view key);  // empty when missing
    // Stores text under key and flushes the stored preferences at once.
    static void WriteAndFlush(std::string_view key, std::string_view text);
    // Keeps text under key + BackupSuffix (not flushed) and logs one warning naming both keys and the reason.
    static void KeepDamaged(std::string_view key, std::string_view text, std::string_view reason);

    // Conversions of stored map values: numbers round to the nearest integer (halves to even) and saturate,
    // numeric texts are parsed, true and false give 1 and 0; anything else gives 0 (false).
    static std::int64_t ToLong(const Hashtable& value);
    static std::int32_t ToInt(const Hashtable& value);
    static bool ToBool(const Hashtable& value);
};
