#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    std::mutex mutex;
    fs::path folder;
    Store values;
    bool pending = false;  // a Save inside a frame, written at the frame's end
    // The file is there but could not be read, nor moved aside: it is never written over.
    bool keepFile = false;
    void (*beforeRename)() = nullptr;
};

PrefsState& Shared() {
    static PrefsState* state = new PrefsState();  // never destroyed: Save may run from exit paths
    return *state;
}

// The raw text of each member's value in text, a JSON object already parsed once, by key (a repeated key:
// its last value, as the parser keeps). What a damaged value is kept as, byte for byte.
std::map<std::string, std::string_view, std::less<>> RawMembers(std::string_view text) {
    std::map<std::string, std::string_view, std::less<>> members;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::size_t n = text.size();
    auto skipSpace = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    auto skipString = [&] {
        for (++i; i < n && text[i] != '"'; ++i)
            if (text[i] == '\\') ++i;
        ++i;
    };
    skipSpace();
    ++i;  // {
    while (i < n) {
        skipSpace();
        if (i >= n || text[i] == '}') break;
        const std::size_t keyStart = i;
        skipString();
        auto key = nlohmann::json::parse(text.substr(keyStart, i - keyStart), nullptr, false);
        skipSpace();
        ++i;  // :
        skipSpace();
        const std::size_t valueStart = i;
        if (i < n && text[i] == '"') {
            skipString();
        } else if (i < n && (text[i] == '{' || text[i] == '[')) {
            for (int depth = 0; i < n;) {
                if (text[i] == '"') {
                    skipString();
                    continue;
                }
                if (text[i] == '{' || text[i] == '[') ++depth;
                if (text[i] == '}' || text[i] == ']') --depth;
                ++i;
                if (depth == 0) break;
            }
        } else {
            while (i < n && std::string_view(",} \t\n\r").find(text[i]) == std::string_view::npos) ++i;
        }
        if (key.is_string()) members[key.get<std::string>()] = text.substr(valueStart, std::min(i, n) - valueStart);
        skipSpace();
        if (i < n && text[i] == ',') ++i;
    }
    return members;
}

// Why a member cannot be stored (a 32-bit integer, a finite float or a string), or none when it can.
std::optional<std::string> Unstorable(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<std::string>("an integer out of range")
                   : std::nullopt;
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        return n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()
                   ? std::optional<std::string>("an integer out of range")
                   : std::nullopt;
    }
    if (value.is_number_float())
        return std::isfinite(static_cast<float>(value.get<double>()))
                   ? std::nullopt
                   : std::optional<std::string>("a number out of range");
    if (value.is_string()) return std::nullopt;
    const char* kind = value.is_object() ? "an object" : value.is_array() ? "an array" : value.is_null() ? "null" : "a boolean";
    return std::string(kind) + ", not a number or a string";
}

// Reads a JSON object of key -> integer (32-bit), float or string. Text that is not a JSON object is a reason
// to set aside the whole file; a member of another kind costs only itself: its text is kept, as a string, under
// the key's first free damaged name, and damaged gets one line per such key.
std::optional<Store> ParseStore(const std::string& text, std::string& reason, std::vector<std::string>& damaged) {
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
    std::vector<std::pair<std::string, std::string>> bad;  // key, what is wrong
    for (const auto& [key, value] : json.items()) {
        if (auto wrong = Unstorable(value)) {
            bad.emplace_back(key, *wrong);
        } else if (value.is_number_integer()) {
            store.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (value.is_number_float()) {
            store.emplace(key, static_cast<float>(value.get<double>()));
        } else {
            store.emplace(key, value.get<std::string>());
        }
    }
    if (bad.empty()) return store;
    const auto raw = RawMembers(text);
    for (const auto& [key, wrong] : bad) {
        const std::string aside = AtomicFile::DamagedName(
            key, [&](const std::string& name) { return json.contains(name) || store.contains(name); });
        auto it = raw.find(key);
        store.emplace(aside, it != raw.end() ? std::string(it->second) : json[key].dump());
        damaged.push_back("key '" + key + "' holds " + wrong + "; its text is kept under '" + aside + "'");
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

// Moves the file aside so the store can start from defaults; when that fails the file is kept where it is and
// the store never writes over it.
void SetAside(PrefsState& state, const fs::path& file, const std::string& reason) {
    std::string error;
    if (auto aside = AtomicFile::MoveAside(file, error)) {
        Console::Warning("Prefs: " + file.string() + " " + reason + "; moved aside to " + aside->string() +
                         "; starting from defaults");
        return;
    }
    state.keepFile = true;
    Console::Warning("Prefs: " + file.string() + " " + reason + " and could not be moved aside (" + error +
                     "); starting from defaults, and nothing is saved over it");
}

// Reads the whole file, or gives why it cannot be read.
std::optional<std::string> ReadWhole(const fs::path& file, std::string& reason) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool WriteNow(PrefsState& state) {
    state.pending = false;
    const fs::path file = state.folder / Prefs::FileName;
    if (state.keepFile) {
        Console::Warning("Prefs.Save: " + file.string() +
                         " could not be read at start and is kept as it is; nothing was saved");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(file, SerializeStore(state.values), error, state.beforeRename)) {
        Console::Warning("Prefs.Save: " + error);
        return false;
    }
    return true;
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
    state.pending = false;
    state.keepFile = false;
    fs::path file = folder / FileName;
    std::error_code ec;
    fs::path temp = file;
    temp += ".tmp";
    fs::remove(temp, ec);  // left by a Save that never reached its rename; the real file is still whole
    const fs::file_status status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found) return;
    if (ec) {
        // Nothing is known of what may be there, so nothing may replace it.
        state.keepFile = true;
        Console::Warning("Prefs: " + file.string() + " cannot be reached (" + ec.message() +
                         "); starting from defaults, and nothing is saved over it");
        return;
    }
    if (status.type() != fs::file_type::regular) {
        SetAside(state, file,
                 status.type() == fs::file_type::directory ? "is a folder, not a file" : "is not a regular file");
        return;
    }
    std::string reason;
    std::optional<std::string> text = ReadWhole(file, reason);
    if (!text) {
        SetAside(state, file, "cannot be read (" + reason + ")");
        return;
    }
    std::vector<std::string> damaged;
    if (auto store = ParseStore(*text, reason, damaged)) {
        state.values = std::move(*store);
        for (const auto& line : damaged) Console::Warning("Prefs: " + file.string() + ": " + line);
    } else {
        SetAside(state, file, "is damaged (" + reason + ")");
    }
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

bool Prefs::IsInt(std::string_view key) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.values.find(key);
    return it != state.values.end() && std::holds_alternative<int>(it->second);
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
    if (Engine::InFrame()) {
        state.pending = true;
        return true;
    }
    return WriteNow(state);
}

bool Prefs::WritePending() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    return !state.pending || WriteNow(state);
}

bool Prefs::IsSavePending() {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.pending;
}

std::string Prefs::KeepDamaged(std::string_view key, std::string_view text) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    const std::string name = AtomicFile::DamagedName(key, [&](const std::string& candidate) {
        auto it = state.values.find(candidate);
        if (it == state.values.end()) return false;
        auto* kept = std::get_if<std::string>(&it->second);
        return !kept || *kept != text;  // the same text kept before ends the search at its key
    });
    state.values.insert_or_assign(name, std::string(text));
    return name;
}

void Prefs::SetBeforeRenameHook(void (*hook)()) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.beforeRename = hook;
}

}  // namespace engine
