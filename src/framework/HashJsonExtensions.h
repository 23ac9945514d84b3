#pragma once
// Typed access to JSON maps (the small hashtable codec: maps, lists, texts, 64-bit integers, doubles, booleans,
// null) as kept in the stored preferences. Stateless; any thread.
//
// Conversions: a number to an integer rounds to the nearest, halves to even; an integer text is parsed; true and
// false give 1 and 0; null gives 0 (false); a number is true when not zero; the texts true and false (any case)
// are bools. A value that cannot be converted or does not fit gives the getter's default and one warning.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/JsonHelper.h"

using Hashtable = ClientServerLib::Json;

struct HashJsonExtensions {
    static std::optional<Hashtable> DecodeJson(std::string_view text);       // a JSON object, else none
    static std::optional<Hashtable> DecodeArrayJosn(std::string_view text);  // a JSON array, else none
    static std::string ToJson(const Hashtable& value, bool indent = false, bool sortKey = false);

    // A missing map or key gives the default (GetInt and GetLong: -1).
    static bool GetBool(const Hashtable* map, std::string_view key, bool defalut = false);
    static std::int32_t GetInt(const Hashtable* map, std::string_view key);
    static std::int64_t GetLong(const Hashtable* map, std::string_view key);
    static std::optional<std::string> GetString(const Hashtable* map, std::string_view key);  // texts only
    static const Hashtable* GetHashtable(const Hashtable* map, std::string_view key);         // maps only
    static const Hashtable* GetArrayList(const Hashtable* map, std::string_view key);         // lists only
    // Each element converted as by GetInt; none when the value is not a list.
    static std::optional<std::vector<std::int32_t>> GetIntArray(const Hashtable* map, std::string_view key);

    // The conversions themselves; none when the value cannot be converted or does not fit.
    static std::optional<std::int64_t> ToLong(const Hashtable& value);
    static std::optional<std::int32_t> ToInt(const Hashtable& value);
    static std::optional<bool> ToBool(const Hashtable& value);
};
