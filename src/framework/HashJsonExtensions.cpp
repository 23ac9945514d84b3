/*
 * Looks up keys in JSON maps and converts what they hold, giving a default where nothing usable is
 * found. The number and bool getters go through Find and then ToBool, ToInt or ToLong; when that
 * conversion gives none, Warned logs the value and hands back the default. The text, map and list
 * getters check the type alone and log nothing. GetHashtable and GetArrayList return pointers into
 * the caller's map, which must outlive them.
 */
#include "framework/HashJsonExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"
#include "framework/Util.h"

namespace {

// A null map, a map that is not an object and a missing key all give null. A key holding JSON null
// is found, so GetInt answers 0 for it, not -1.
const Hashtable* Find(const Hashtable* map, std::string_view key) {
    if (!map || !map->is_object()) return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : &*it;
}

template <class T>
T Warned(std::string_view getter, std::string_view key, const Hashtable& value, T fallback) {
    Util::LogWarning("HashJsonExtensions." + std::string(getter) + ": '" + std::string(key) + "' holds " +
                     value.dump() + ", which does not convert");
    return fallback;
}

// Rebuilds the value recursively, inserting the keys in ascending order; lists keep their order,
// as it carries meaning, but maps inside them are sorted too.
Hashtable Sorted(const Hashtable& value) {
    if (value.is_array()) {
        Hashtable out = Hashtable::array();
        for (const auto& e : value) out.push_back(Sorted(e));
        return out;
    }
    if (!value.is_object()) return value;
    std::vector<std::string> keys;
    for (const auto& [k, v] : value.items()) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    Hashtable out = Hashtable::object();
    for (const std::string& k : keys) out[k] = Sorted(value.at(k));
    return out;
}

}  // namespace

std::optional<Hashtable> HashJsonExtensions::DecodeJson(std::string_view text) {
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // turns into none.
    Hashtable parsed = Hashtable::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<Hashtable> HashJsonExtensions::DecodeArrayJosn(std::string_view text) {
    Hashtable parsed = Hashtable::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    return parsed;
}

std::string HashJsonExtensions::ToJson(const Hashtable& value, bool indent, bool sortKey) {
    const Hashtable& out = sortKey ? Sorted(value) : value;
    // An indent of -1 writes everything on one line. The replace handler substitutes invalid UTF-8
    // bytes, where the default handler would throw.
    return indent ? out.dump(1, '\t', false, Hashtable::error_handler_t::replace)
                  : out.dump(-1, ' ', false, Hashtable::error_handler_t::replace);
}

std::optional<std::int64_t> HashJsonExtensions::ToLong(const Hashtable& value) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Must come before the is_number_integer test, which is also true for unsigned values:
    // 9223372036854775808 would wrap to a negative number there instead of giving none.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double r = std::nearbyint(value.get<double>());  // the default rounding: halves to even
        // The upper bound is exclusive because 2^63 is a valid double but one more than the
        // largest int64. The negated form also rejects NaN, for which both comparisons are false.
        if (!(r >= -9.223372036854775808e18 && r < 9.223372036854775808e18)) return std::nullopt;
        return static_cast<std::int64_t>(r);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::string_view t = engine::text::Trim(text);
        // from_chars accepts a minus sign but no plus, so one plus is removed first: "+7" gives 7.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        std::int64_t n = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        // The number must use up the whole text, so "12a" and "12.5" give none, as does one too
        // large for 64 bits.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

std::optional<std::int32_t> HashJsonExtensions::ToInt(const Hashtable& value) {
    const std::optional<std::int64_t> wide = ToLong(value);
    // ToLong has already rounded or parsed, so only the range is left to check: 3000000000 passes
    // there and gives none here.
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() || *wide > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*wide);
}

std::optional<bool> HashJsonExtensions::ToBool(const Hashtable& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_null()) return false;
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (engine::text::EqualsNoCase(text, "true")) return true;
        if (engine::text::EqualsNoCase(text, "false")) return false;
    }
    return std::nullopt;
}

bool HashJsonExtensions::GetBool(const Hashtable* map, std::string_view key, bool defalut) {
    const Hashtable* value = Find(map, key);
    if (!value) return defalut;
    // Tests whether a conversion exists, not the bool itself, so a stored false is returned as
    // false even when the default is true.
    if (auto b = ToBool(*value)) return *b;
    return Warned("GetBool", key, *value, defalut);
}

std::int32_t HashJsonExtensions::GetInt(const Hashtable* map, std::string_view key) {
    const Hashtable* value = Find(map, key);
    if (!value) return -1;
    if (auto n = ToInt(*value)) return *n;
    return Warned("GetInt", key, *value, -1);
}

std::int64_t HashJsonExtensions::GetLong(const Hashtable* map, std::string_view key) {
    const Hashtable* value = Find(map, key);
    if (!value) return -1;
    if (auto n = ToLong(*value)) return *n;
    // The type is named because the literal -1 would make the template deduce int.
    return Warned<std::int64_t>("GetLong", key, *value, -1);
}

std::optional<std::string> HashJsonExtensions::GetString(const Hashtable* map, std::string_view key) {
    const Hashtable* value = Find(map, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

const Hashtable* HashJsonExtensions::GetHashtable(const Hashtable* map, std::string_view key) {
    const Hashtable* value = Find(map, key);
    return value && value->is_object() ? value : nullptr;
}

const Hashtable* HashJsonExtensions::GetArrayList(const Hashtable* map, std::string_view key) {
    const Hashtable* value = Find(map, key);
    return value && value->is_array() ? value : nullptr;
}

std::optional<std::vector<std::int32_t>> HashJsonExtensions::GetIntArray(const Hashtable* map, std::string_view key) {
    const Hashtable* list = GetArrayList(map, key);
    if (!list) return std::nullopt;
    std::vector<std::int32_t> out;
    for (const Hashtable& e : *list) {
        auto n = ToInt(e);
        // A bad element becomes -1 instead of being left out, so positions still match the source:
        // [1, "x", 3] gives 1, -1, 3, with one warning.
        out.push_back(n ? *n : Warned("GetIntArray", key, e, -1));
    }
    return out;
}
