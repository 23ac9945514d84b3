#include "engine/core/Prefs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    std::mutex mutex;
    fs::path folder;
    Store values;
    void (*beforeRename)() = nullptr;
};

PrefsState& Shared() {
    static PrefsState* state = new PrefsState();  // never destroyed: Save may run from exit paths
    return *state;
}

// Reads a JSON object of key -> integer (32-bit), float or string. Anything else is a reason to set aside the
// file.
std::optional<Store> ParseStore(const std::string& text, std::string& reason) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    Store store;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_unsigned()) {
            auto n = value.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                reason = "the integer of key '" + key + "' is out of range";
                return std::nullopt;
            }
            store.emplace(key, static_cast<int>(n));
        } else if (value.is_number_integer()) {
            auto n = value.get<std::int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                reason = "the integer of key '" + key + "' is out of range";
                return std::nullopt;
            }
            store.emplace(key, static_cast<int>(n));
        } else if (value.is_number_float()) {
            auto f = static_cast<float>(value.get<double>());
            if (!std::isfinite(f)) {
                reason = "the number of key '" + key + "' is out of range";
                return std::nullopt;
            }
            store.emplace(key, f);
        } else if (value.is_string()) {
            store.emplace(key, value.get<std::string>());
        } else {
            reason =
                "key '" + key + "' holds " + std::string(value.type_name()) + ", not a number or a string";
            return std::nullopt;
        }
    }
    return store;
}

// The float as the double of its shortest decimal form, so the file shows 0.1 and reads back as 0.1f.
double FloatForJson(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

std::string SerializeStore(const Store& store) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : store) {
        if (auto* i = std::get_if<int>(&value))
            json[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            json[key] = FloatForJson(*f);
        else
            json[key] = std::get<std::string>(value);
    }
    // Bytes that are not UTF-8 are replaced rather than thrown on: the file stays valid JSON.
    return json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void SetAside(const fs::path& file, const std::string& reason) {
    std::string error;
    if (auto aside = AtomicFile::MoveAside(file, error)) {
        Console::Warning("Prefs: " + file.string() + " is damaged (" + reason + "); moved aside to " +
                         aside->string() + "; starting from defaults");
        return;
    }
    Console::Warning("Prefs: " + file.string() + " is damaged (" + reason +
                     ") and could not be moved aside (" + error +
                     "); starting from defaults, the next Save replaces it");
}

template <class T>
T GetAs(std::string_view key, T defaultValue) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Put(std::string_view key, Value value) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.values.find(key);
    if (it == state.values.end())
        state.values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

}  // namespace

void Prefs::Open(const std::filesystem::path& folder) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.folder = folder;
    state.values.clear();
    fs::path file = folder / FileName;
    std::error_code ec;
    fs::path temp = file;
    temp += ".tmp";
    fs::remove(temp, ec);  // left by a Save that never reached its rename; the real file is still whole
    if (!fs::exists(file, ec)) return;

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Console::Warning("Prefs: " + file.string() + " cannot be read; starting from defaults");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    std::string reason;
    if (auto store = ParseStore(text.str(), reason))
        state.values = std::move(*store);
    else
        SetAside(file, reason);
}

std::filesystem::path Prefs::Folder() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.folder;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return GetAs<int>(key, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return GetAs<float>(key, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetAs<std::string>(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Console::Warning("Prefs.SetFloat('" + std::string(key) +
                         "'): NaN and infinities cannot be stored; the key keeps its value");
        return;
    }
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.values.find(key) != state.values.end();
}

std::optional<std::string> Prefs::GetJson(std::string_view key) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.values.find(key);
    if (it == state.values.end()) return std::nullopt;
    if (auto* i = std::get_if<int>(&it->second)) return nlohmann::json(*i).dump();
    if (auto* f = std::get_if<float>(&it->second)) return nlohmann::json(FloatForJson(*f)).dump();
    return nlohmann::json(std::get<std::string>(it->second))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Prefs::IsString(std::string_view key) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.values.find(key);
    return it != state.values.end() && std::holds_alternative<std::string>(it->second);
}

void Prefs::DeleteKey(std::string_view key) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    if (auto it = state.values.find(key); it != state.values.end()) state.values.erase(it);
}

void Prefs::DeleteAll() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.values.clear();
}

bool Prefs::Save() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    if (state.folder.empty()) {
        Console::Warning("Prefs.Save: no data folder yet; call Prefs::Open(folder) first");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(state.folder / FileName, SerializeStore(state.values), error,
                           state.beforeRename)) {
        Console::Warning("Prefs.Save: " + error);
        return false;
    }
    return true;
}

void Prefs::SetBeforeRenameHook(void (*hook)()) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.beforeRename = hook;
}

}  // namespace engine
