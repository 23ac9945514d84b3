#pragma once
// Records to and from JSON text, the form the stored preferences, the account data and the servers see.
// A record is a type with a field table (engine/core/Fields.h); values of other types go through JsonAdapter<T>.
// Stateless, any thread. Reading never throws: bad text gives nullopt and the reason.
//
// Written: a record as an object of its fields in table order under their declared names; an empty pointer or
// optional as null (the key is still written); enums as their integers; 64-bit integers in full; floats in their
// shortest form (NaN and infinities as the texts "NaN", "Infinity", "-Infinity"); engine::DateTime as ISO 8601
// ("2020-01-01T10:20:30.456", fraction only as far as it is not zero) followed by "Z" (UTC), the local offset
// ("+08:00", local) or nothing (unspecified); std::vector<std::uint8_t> as one base64 text; maps as objects whose
// keys are the keys' texts (integers in decimal, enums by name when they have an ENGINE_ENUM table); other
// vectors as arrays. No spaces, no indentation.
// Read: for each key an exact, else a case-insensitive (ASCII) name match; unknown keys are ignored; fields
// without a key keep what the constructor gave them; a list or map that holds elements is added to, not replaced;
// a record or pointer that exists is filled in place. Dates come back with their kind ("Z" UTC, an offset local,
// none unspecified). Numbers take numeric texts too; a null into a number, bool, date or enum, or a value of
// the wrong shape, fails the whole read.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "shared/CollectionsHelper.h"
#include "shared/StringHelper.h"

namespace ClientServerLib {

// Keeps keys in the order written.
using Json = nlohmann::ordered_json;

// A value that does not fit the type it is read into.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Specialise for a type that is not a record:
//   static void Write(Json& out, const T& value);  static void Read(const Json& in, T& value);  // throws JsonReadError
template <class T>
struct JsonAdapter;

namespace detail {

template <class T>
concept HasJsonAdapter = requires(Json& out, const Json& in, const T& value, T& into) {
    JsonAdapter<T>::Write(out, value);
    JsonAdapter<T>::Read(in, into);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Non-template pieces (JsonHelper.cpp).
std::string FormatDateTime(const engine::DateTime& value);
engine::DateTime ParseDateTime(std::string_view text);  // throws JsonReadError
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> Base64Decode(std::string_view text);  // throws JsonReadError
std::int64_t ReadInteger(const Json& in, std::int64_t min, std::uint64_t max);  // throws JsonReadError
double ReadFloat(const Json& in);                                               // throws JsonReadError
std::int64_t ParseIntegerKey(std::string_view key, std::int64_t min, std::uint64_t max);  // throws JsonReadError
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
void WriteFloat(Json& out, double value, bool single);
std::string Dump(const Json& value);
Json Parse(std::string_view text);  // throws JsonReadError; depth-limited
[[noreturn]] void Mismatch(const Json& in, const char* expected);

template <class E>
std::string EnumKey(E value) {
    if constexpr (engine::HasEnumValues<E>) {
        for (const auto& entry : engine::EnumValuesOf<E>())
            if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
E ParseEnumText(std::string_view text) {
    using U = std::underlying_type_t<E>;
    if constexpr (engine::HasEnumValues<E>) {
        for (const auto& entry : engine::EnumValuesOf<E>())
            if (SameNameIgnoringCase(entry.name, text)) return entry.value;
    }
    return static_cast<E>(ParseIntegerKey(text, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                          static_cast<std::uint64_t>(std::numeric_limits<U>::max())));
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) return std::string(std::string_view(key));
    else if constexpr (std::is_enum_v<K>) return EnumKey(key);
    else {
        static_assert(std::is_integral_v<K> && !std::is_same_v<K, bool>, "map keys are texts, integers or enums");
        return std::to_string(key);
    }
}

template <class K>
K ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) return text;
    else if constexpr (std::is_enum_v<K>) return ParseEnumText<K>(text);
    else
        return static_cast<K>(ParseIntegerKey(text, static_cast<std::int64_t>(std::numeric_limits<K>::min()),
                                              static_cast<std::uint64_t>(std::numeric_limits<K>::max())));
}

template <class T>
void WriteValue(Json& out, const T& value);
template <class T>
void ReadValue(const Json& in, T& value);

// Appends a key without the search of operator[]: field names and map keys are unique already.
inline Json& AppendKey(Json& object, std::string key) {
    auto& members = object.get_ref<Json::object_t&>();
    members.emplace_back(std::move(key), Json());
    return members.back().second;
}

template <class T>
void WriteRecord(Json& out, const T& record) {
    out = Json::object();
    engine::ForEachField(record, [&](std::string_view name, const auto& member) {
        WriteValue(AppendKey(out, std::string(name)), member);
    });
}

// Reads the value of one key into the field whose name matches it; false when none does.
template <class T>
bool ReadField(T& record, std::string_view key, const Json& value, bool ignoreCase) {
    bool found = false;
    engine::ForEachField(record, [&](std::string_view name, auto& member) {
        if (found || !(ignoreCase ? SameNameIgnoringCase(name, key) : name == key)) return;
        found = true;
        ReadValue(value, member);
    });
    return found;
}

template <class T>
void ReadRecord(const Json& in, T& record) {
    if (in.is_null()) {
        record = T{};
        return;
    }
    if (!in.is_object()) Mismatch(in, "an object");
    for (auto it = in.begin(); it != in.end(); ++it) {
        try {
            if (!ReadField(record, it.key(), it.value(), false)) ReadField(record, it.key(), it.value(), true);
        } catch (const JsonReadError& error) {
            throw JsonReadError(it.key() + "." + error.what());
        }
    }
}

template <class T>
void WriteValue(Json& out, const T& value) {
    if constexpr (HasJsonAdapter<T>) {
        JsonAdapter<T>::Write(out, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = Json::parse(value.dump());
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_same_v<T, char>) {
        out = std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) out = static_cast<std::int64_t>(value);
        else out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteFloat(out, static_cast<double>(value), std::is_same_v<T, float>);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        out = FormatDateTime(value);
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        out = Base64Encode(value);
    } else if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value || std::is_pointer_v<T>) {
        if (value) WriteValue(out, *value);
        else out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) WriteValue(out.emplace_back(), element);
    } else if constexpr (IsMap<T>::value) {
        out = Json::object();
        for (const auto& [key, element] : value) WriteValue(AppendKey(out, KeyText(key)), element);
    } else if constexpr (engine::HasFields<T>) {
        WriteRecord(out, value);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form: give the type a field table or a JsonAdapter");
    }
}

template <class T>
void ReadValue(const Json& in, T& value) {
    if constexpr (HasJsonAdapter<T>) {
        JsonAdapter<T>::Read(in, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = nlohmann::json::parse(in.dump());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) Mismatch(in, "true or false");
        value = in.get<bool>();
    } else if constexpr (std::is_same_v<T, char>) {
        if (!in.is_string() || in.get_ref<const std::string&>().size() != 1) Mismatch(in, "a one-character text");
        value = in.get_ref<const std::string&>()[0];
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(ReadInteger(in, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                           static_cast<std::uint64_t>(std::numeric_limits<T>::max())));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadFloat(in));
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (in.is_string()) value = ParseEnumText<T>(in.get_ref<const std::string&>());
        else value = static_cast<T>(ReadInteger(in, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                                static_cast<std::uint64_t>(std::numeric_limits<U>::max())));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string()) value = in.get_ref<const std::string&>();
        else if (in.is_null()) value.clear();
        else if (in.is_number() || in.is_boolean()) value = in.dump();
        else Mismatch(in, "a text");
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (!in.is_string()) Mismatch(in, "a date text");
        value = ParseDateTime(in.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        if (in.is_null()) value.clear();
        else if (in.is_string()) value = Base64Decode(in.get_ref<const std::string&>());
        else if (in.is_array()) {
            value.clear();
            for (const auto& element : in) {
                std::uint8_t b = 0;
                ReadValue(element, b);
                value.push_back(b);
            }
        } else Mismatch(in, "a base64 text");
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) value.reset();
        else {
            if (!value) value.emplace();
            ReadValue(in, *value);
        }
    } else if constexpr (IsSmartPointer<T>::value) {
        if (in.is_null()) value.reset();
        else {
            if (!value) value.reset(new typename T::element_type());
            ReadValue(in, *value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (in.is_null()) value.clear();
        else if (!in.is_array()) Mismatch(in, "an array");
        else {
            value.reserve(value.size() + in.size());
            for (const auto& element : in) {
                typename T::value_type item{};
                ReadValue(element, item);
                value.push_back(std::move(item));
            }
        }
    } else if constexpr (IsMap<T>::value) {
        if (in.is_null()) value.clear();
        else if (!in.is_object()) Mismatch(in, "an object");
        else {
            for (auto it = in.begin(); it != in.end(); ++it) {
                typename T::mapped_type item{};
                ReadValue(it.value(), item);
                value[ParseKey<typename T::key_type>(it.key())] = std::move(item);
            }
        }
    } else if constexpr (engine::HasFields<T>) {
        ReadRecord(in, value);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form: give the type a field table or a JsonAdapter");
    }
}

template <class T>
concept HasEndInit = requires(T& value) { value.EndInit(); };

}  // namespace detail

class JsonHelper {
public:
    // The JSON text of src; empty text for an empty pointer or optional.
    template <class T>
    static std::string NewToJson(const T& src) {
        return detail::IsNullValue(src) ? std::string() : ToJson(src);
    }
    // The JSON text of obj; the text null for an empty pointer or optional.
    template <class T>
    static std::string ToJson(const T& obj) { return detail::Dump(ToJsonValue(obj)); }
    template <class T>
    static Json ToJsonValue(const T& obj) {
        Json out;
        detail::WriteValue(out, obj);
        return out;
    }

    // The T read from the text; nullopt for text that is not JSON, is null or does not fit T, with the reason in
    // error. A T with an EndInit() member has it called before it is returned.
    template <class T>
    static std::optional<T> FromJson(std::string_view str, std::string* error = nullptr) {
        T value{};
        if (!PopulateJson(str, value, error)) return std::nullopt;
        return value;
    }
    template <class T>
    static std::optional<T> NewDecodeJosn(std::string_view json, std::string* error = nullptr) {
        return FromJson<T>(json, error);
    }
    // FromJson of the UTF-8 text of the bytes.
    template <class T>
    static std::optional<T> FromBytes(std::span<const std::uint8_t> datas, std::string* error = nullptr) {
        return FromJson<T>(StringHelper::Utf8ToString(datas), error);
    }
    // Reads the text into an existing value (lists added to, missing keys left alone); false on bad text, value
    // then holding what was read before the fault.
    template <class T>
    static bool PopulateJson(std::string_view str, T& value, std::string* error = nullptr) {
        try {
            const Json parsed = detail::Parse(str);
            if (parsed.is_null()) throw JsonReadError("the text is null");
            return FromJsonValue(parsed, value, error);
        } catch (const std::exception& failure) {
            if (error) *error = failure.what();
            return false;
        }
    }
    template <class T>
    static bool FromJsonValue(const Json& in, T& value, std::string* error = nullptr) {
        try {
            detail::ReadValue(in, value);
            if constexpr (detail::HasEndInit<T>) value.EndInit();
            return true;
        } catch (const std::exception& failure) {
            if (error) *error = failure.what();
            return false;
        }
    }

    // A deep copy through the JSON form; T{} if that form does not read back.
    template <class T>
    static T Clone(const T& t) {
        return FromJson<T>(ToJson(t)).value_or(T{});
    }
};

}  // namespace ClientServerLib
