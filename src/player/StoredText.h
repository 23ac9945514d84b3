#pragma once
// The stored preferences as this layer uses them: JSON texts under fixed keys, kept aside (and logged) when
// they cannot be read instead of being overwritten unseen. Static, main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/HashJsonExtensions.h"

struct StoredText {
    // A stored text that does not read goes to its key followed by this (then ".1", ".2", ... when taken).
    static constexpr std::string_view BackupSuffix = ".damaged";

    // Empty when missing; a value of another type than text is kept as damaged (its JSON text) and reads
    // empty.
    static std::string Read(std::string_view key);
    // The stored whole number; a value of another type is kept as damaged and reads as defaultValue.
    static std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue);
    // Stores text under key and saves the stored preferences (inside a frame: at the frame's end).
    static void WriteAndFlush(std::string_view key, std::string_view text);
    // Keeps text under key + BackupSuffix, or the first numbered name after it that is free (not flushed), and
    // logs one warning naming the file, both keys and the reason. The same text kept before is not kept again.
    static void KeepDamaged(std::string_view key, std::string_view text, std::string_view reason);

    // Stored map values as numbers and flags (HashJsonExtensions' conversions); 0 or false when they do not
    // convert.
    static std::int64_t ToLong(const Hashtable& value) {
        return HashJsonExtensions::ToLong(value).value_or(0);
    }
    static std::int32_t ToInt(const Hashtable& value) { return HashJsonExtensions::ToInt(value).value_or(0); }
    static bool ToBool(const Hashtable& value) { return HashJsonExtensions::ToBool(value).value_or(false); }
};
