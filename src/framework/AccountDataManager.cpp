/*
 * Holds one user's typed values in a sorted map and moves them between memory and a binary file.
 * Init builds the path from the user, reads the file through ReadDataCache and leaves a usable map
 * even when that read fails. Setters go through Store and getters through Find, and both work on
 * the single StoreState that State returns. A save request ends in WriteNow, at once outside a
 * frame and by way of WritePending inside one. Init has to run before values can be stored or
 * found, and Close has to run before another user can be opened.
 */
#include "framework/AccountDataManager.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "framework/ByteBuffer.h"
#include "framework/Util.h"

namespace fs = std::filesystem;

namespace {

// inited and dataCache change together: Init sets both, while Close and DeleteAll clear both, so
// an inited store has a map. The user, file name and path outlive Close.
struct StoreState {
    std::optional<std::string> nowUserId;
    std::string datafileName{AccountDataManager::DefaultFileName};
    std::string dataFilePath;
    std::optional<AccountDataManager::DataMap> dataCache;  // none while closed
    bool inited = false;
    // The file is there but could not be read, nor moved aside: nothing is saved over it.
    bool keepFile = false;
    // A save asked for inside a frame: written once at the frame's end, or at once when the focus is lost.
    bool pending = false;
    // 0 stands for no hook; ForgetPending tests for it before removing one.
    int frameEndHook = 0;
    engine::Application::FocusListener focusLost;
};

// Built on the first call, so code that runs during static initialisation finds it ready too.
StoreState& State() {
    static StoreState state;
    return state;
}

std::int64_t NowTicks() { return engine::DateTime::Now().Ticks(); }

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    // Cleared first, since a stream need not set errno and an old value would then name the wrong
    // cause.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot be opened: ") + (errno ? std::strerror(errno) : "unknown error");
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = std::string("cannot be read: ") + (errno ? std::strerror(errno) : "unknown error");
        return false;
    }
    return true;
}

// Keeps what is in the file's place for inspection; start-up goes on with an empty store, which the next save
// writes anew. What cannot be moved aside stays where it is, and no save replaces it.
void SetAside(StoreState& s, const std::string& reason) {
    std::string error;
    if (auto aside = engine::AtomicFile::MoveAside(s.dataFilePath, error)) {
        Util::LogError("AccountDataManager: " + s.dataFilePath + " " + reason + "; moved to " + aside->string() +
                       ", the store opens empty");
        return;
    }
    s.keepFile = true;
    Util::LogError("AccountDataManager: " + s.dataFilePath + " " + reason + " and could not be moved aside (" +
                   error + "); the store opens empty and nothing is saved over it");
}

void NotInit() { Util::LogException("AccountDataManager not init"); }

// Writes the whole store now; false, with an error logged, when it could not be.
bool WriteNow(StoreState& s) {
    // Needs a map in dataCache, which the callers make sure of. Only the flag is cleared here;
    // callers run ForgetPending first, because the id of a hook left registered would be
    // overwritten by the next MarkPending.
    s.pending = false;
    if (s.keepFile) {
        Util::LogError("AccountDataManager: " + s.dataFilePath +
                       " could not be read when opened and is kept as it is; nothing was saved");
        return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes = AccountDataManager::SaveDataCache(&*s.dataCache);
    if (!bytes) {
        Util::LogError("AccountDataManager: the store could not be encoded; " + s.dataFilePath + " is unchanged");
        return false;
    }
    std::string error;
    if (!engine::AtomicFile::Write(
            s.dataFilePath, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
            error)) {
        Util::LogError("AccountDataManager: " + error);
        return false;
    }
    return true;
}

// Takes down the hook and the listener together, whichever of them fired, so that the other does
// not write the same changes again.
void ForgetPending(StoreState& s) {
    s.pending = false;
    if (s.frameEndHook) engine::Engine::RemovePhaseHook(s.frameEndHook);
    if (s.focusLost) engine::Application::RemoveFocusListener(s.focusLost);
    s.frameEndHook = 0;
    s.focusLost = {};
}

void WritePending() {
    StoreState& s = State();
    // Has to be worked out before ForgetPending, which clears pending.
    const bool due = s.pending && s.inited && s.dataCache;
    ForgetPending(s);
    if (due) WriteNow(s);
}

// Any number of saves in a frame make one write, at its end (the draw phase, the frame's last): a kill loses at
// most that frame's changes. A phone may stop the app for good once it has lost the focus, so that writes too.
void MarkPending(StoreState& s) {
    // An earlier save in this frame has registered both callbacks already; a second pair would
    // overwrite the ids of the first.
    if (s.pending) return;
    s.pending = true;
    // The callback captures nothing and looks the store up when it runs, so it writes the values
    // held then, including changes made after the request.
    s.frameEndHook = engine::Engine::AddPhaseHook(engine::FramePhase::Draw, [] { WritePending(); });
    s.focusLost = engine::Application::AddFocusListener(
        [](bool hasFocus) {
            if (!hasFocus) WritePending();
        },
        nullptr);
}

bool TooLong(std::string_view key, std::size_t size) {
    // 65535 bytes pass and 65536 are refused, the same limit as in ByteBuffer::WriteBytes.
    // Refusing here keeps one oversized value from making SaveDataCache fail for the whole store.
    if (size <= ByteBuffer::MaxBlockLength) return false;
    // Only the first 40 bytes of the key are logged, as the key itself may be the oversized part.
    Util::LogError("AccountDataManager: refused a key or value of " + std::to_string(size) + " bytes under '" +
                   std::string(key.substr(0, 40)) + "': the file holds at most 65535 bytes in each");
    return true;
}

}  // namespace

void AccountDataManager::Init(std::string_view userId, std::string_view fileName) {
    StoreState& s = State();
    if (s.inited) return;
    // The user comes first because fileDir reads it, and the path needs both the user and the file
    // name. The name stays in StoreState, so a later Init without one uses it again.
    s.nowUserId = std::string(userId);
    if (!fileName.empty()) s.datafileName = std::string(fileName);
    s.dataFilePath = fileDir() + s.datafileName;

    s.keepFile = false;

    std::error_code ec;
    // A failure here is not acted on: the status call reuses ec, and a folder that could not be
    // made shows up there or in ReadFile.
    fs::create_directories(fileDir(), ec);
    const fs::file_type kind = fs::status(s.dataFilePath, ec).type();
    // A new user gets an empty file. It then goes through ReadFile, gives no bytes, and the store
    // opens empty without a message.
    if (kind == fs::file_type::not_found) std::ofstream(s.dataFilePath, std::ios::binary).flush();

    DataMap map;
    std::vector<std::uint8_t> bytes;
    std::string error;
    // status may fill ec for a path that simply does not exist, so not_found is ruled out before
    // ec counts as an error.
    if (kind != fs::file_type::not_found && ec) {
        // Its folder cannot be looked into: whatever is there must not be replaced.
        s.keepFile = true;
        Util::LogError("AccountDataManager: " + s.dataFilePath + " cannot be reached (" + ec.message() +
                       "); the store opens empty and nothing is saved over it");
    } else if (kind == fs::file_type::directory) {
        SetAside(s, "is a folder, not a file");
    } else if (kind != fs::file_type::not_found && kind != fs::file_type::regular) {
        SetAside(s, "is not a regular file");
    } else if (!ReadFile(s.dataFilePath, bytes, error)) {
        // No bytes means an empty store. ReadDataCache returns nullopt for an empty array, which
        // would be taken for damage here.
        SetAside(s, error);
    } else if (!bytes.empty()) {
        if (auto read = ReadDataCache(bytes, error))
            map = std::move(*read);
        else
            SetAside(s, "is damaged (" + error + ")");
    }
    // Every branch above ends here, so the store opens whether or not the file could be used.
    s.dataCache = std::move(map);
    s.inited = true;
}

bool AccountDataManager::isInit() { return State().inited; }

std::string AccountDataManager::accountDataDir() { return Util::DataDir() + "AccountData/"; }

std::string AccountDataManager::fileDir() { return accountDataDir() + State().nowUserId.value_or("") + "/"; }

const std::string& AccountDataManager::dataFilePath() { return State().dataFilePath; }

const AccountDataManager::DataMap* AccountDataManager::Items() {
    const StoreState& s = State();
    return s.inited && s.dataCache ? &*s.dataCache : nullptr;
}

// The map's std::less<> compares a string_view directly, so a lookup builds no std::string. The
// pointer lasts until the key is erased or the map is dropped.
const AccountDataManager::DataItem* AccountDataManager::Find(std::string_view key) {
    const StoreState& s = State();
    if (!s.inited || !s.dataCache) return nullptr;
    auto it = s.dataCache->find(key);
    return it == s.dataCache->end() ? nullptr : &it->second;
}

// Adds or updates one item and returns it, so that the caller can adjust isAble or type. nullptr
// means nothing was stored: the key is empty or too long, or the store is closed.
AccountDataManager::DataItem* AccountDataManager::Store(std::string_view key, SerializeValue value) {
    if (key.empty() || TooLong(key, key.size())) return nullptr;
    StoreState& s = State();
    if (!s.inited || !s.dataCache) {
        NotInit();
        return nullptr;
    }
    // Taken before value is moved from below.
    const SerializeDataType type = SerializeDataTools::TypeOf(value);
    auto it = s.dataCache->find(key);
    if (it == s.dataCache->end()) {
        DataItem item{std::string(key), type, std::move(value), true, NowTicks()};
        // The pair builds its key before its value, so item.key is copied before item is moved
        // from.
        it = s.dataCache->emplace(item.key, std::move(item)).first;
    } else {
        it->second.data = std::move(value);
        // The first kind would make the value unsaveable; take the new one. The creation time stays.
        if (type != SerializeDataType::None) it->second.type = type;
    }
    return &it->second;
}

void AccountDataManager::SetLong(std::string_view key, std::int64_t value, bool isSave) {
    // The pointer doubles as a success flag: a refused key asks for no save.
    if (Store(key, value) && isSave) SaveData();
}

void AccountDataManager::SetDouble(std::string_view key, double value, bool isSave) {
    if (Store(key, value) && isSave) SaveData();
}

void AccountDataManager::SetString(std::string_view key, std::string_view value, bool isSave) {
    // An oversized text is turned away before Store, so the old value under the key stays. An
    // empty key skips this test and is dropped by Store without a log line.
    if (!key.empty() && TooLong(key, value.size())) return;
    DataItem* item = Store(key, std::string(value));
    if (!item) return;
    // Set again on each call, so a text stored after an empty one is written to the file again.
    item->isAble = !value.empty();
    if (isSave) SaveData();
}

void AccountDataManager::SetBytes(std::string_view key, std::optional<std::vector<std::uint8_t>> value, bool isSave) {
    if (!key.empty() && value && TooLong(key, value->size())) return;
    const bool given = value.has_value();
    DataItem* item = given ? Store(key, std::move(*value)) : Store(key, SerializeValue{});
    if (!item) return;
    // Store was handed a default value here, so the kind is set by hand: the key counts as a byte
    // array though it holds none.
    if (!given) item->type = SerializeDataType::Bytes;
    item->isAble = given;
    if (isSave) SaveData();
}

std::int64_t AccountDataManager::GetLong(std::string_view key, std::int64_t defaultValue) {
    const DataItem* item = Find(key);
    if (!item) return defaultValue;
    // Goes by the kind the variant really holds, not by item->type.
    if (auto v = std::get_if<std::int64_t>(&item->data)) return *v;
    Util::LogWarning("AccountDataManager.GetLong: '" + std::string(key) + "' holds another kind of value");
    return defaultValue;
}

std::int32_t AccountDataManager::GetInt(std::string_view key, std::int32_t defaultValue) {
    // A stored 4294967301 (2^32 + 5) comes back as 5, and 2147483648 as -2147483648. A 32-bit
    // default passes through unchanged.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLong(key, defaultValue)));
}

double AccountDataManager::GetDouble(std::string_view key, double defaultValue) {
    const DataItem* item = Find(key);
    if (!item) return defaultValue;
    if (auto v = std::get_if<double>(&item->data)) return *v;
    Util::LogWarning("AccountDataManager.GetDouble: '" + std::string(key) + "' holds another kind of value");
    return defaultValue;
}

float AccountDataManager::GetFloat(std::string_view key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

std::optional<std::string> AccountDataManager::GetString(std::string_view key, std::optional<std::string> defaultValue) {
    const DataItem* item = Find(key);
    if (!item) return defaultValue;
    if (auto v = std::get_if<std::string>(&item->data)) return *v;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> AccountDataManager::GetBytes(
    std::string_view key, std::optional<std::vector<std::uint8_t>> defaultValue) {
    const DataItem* item = Find(key);
    if (!item) return defaultValue;
    if (auto v = std::get_if<std::vector<std::uint8_t>>(&item->data)) return *v;
    return std::nullopt;
}

// Also true for a key that is held in memory but not written, such as one with an empty text;
// after a reopen that key is gone.
bool AccountDataManager::HasKey(std::string_view key) { return Find(key) != nullptr; }

bool AccountDataManager::CheckIsOutTime(std::string_view key, double seconds, bool isOutTimeDelete, bool isSave) {
    const DataItem* item = Find(key);
    if (!item) return true;
    const double elapsed = static_cast<double>(NowTicks() - item->addTime);
    // A second is 10,000,000 ticks: with seconds = 2, an age of 20,000,000 ticks is still in time
    // and 20,000,001 is not. A clock set back can make elapsed negative, which counts as in time.
    if (!(elapsed > seconds * 10'000'000.0)) return false;
    if (isOutTimeDelete) {
        // Erased through an iterator, since erasing a map entry directly by string_view needs
        // C++23.
        State().dataCache->erase(State().dataCache->find(key));
        if (isSave) SaveData();
    }
    return true;
}

bool AccountDataManager::SaveData() {
    StoreState& s = State();
    if (!s.inited || !s.dataCache) return false;
    // A store with keepFile set does not queue: it goes on to WriteNow, so the caller gets false
    // at once instead of a true that cannot be kept.
    if (engine::Engine::InFrame() && !s.keepFile) {
        MarkPending(s);
        return true;
    }
    ForgetPending(s);
    return WriteNow(s);
}

bool AccountDataManager::IsSavePending() { return State().pending; }

void AccountDataManager::DeleteKey(std::string_view key, bool isSave) {
    StoreState& s = State();
    if (!s.inited || !s.dataCache || s.dataCache->empty()) return;
    // With isSave, a key that was not there still leads to a save.
    if (auto it = s.dataCache->find(key); it != s.dataCache->end()) s.dataCache->erase(it);
    if (isSave) SaveData();
}

void AccountDataManager::DeleteAll() {
    StoreState& s = State();
    std::error_code ec;
    if (!s.inited) {
        // A closed store can still delete its last file, since Close leaves the path in place.
        if (!s.dataFilePath.empty()) fs::remove(s.dataFilePath, ec);
        return;
    }
    if (!s.dataCache || s.dataCache->empty()) return;
    ForgetPending(s);
    s.dataCache->clear();
    fs::remove(s.dataFilePath, ec);
    // Init returns at once while inited is set, so it is cleared first. Reopening for the same
    // user makes the empty file again and resets keepFile.
    s.inited = false;
    s.dataCache.reset();
    Init(s.nowUserId.value_or(""));
}

void AccountDataManager::Clearn() {
    std::error_code ec;
    fs::remove_all(accountDataDir(), ec);
    fs::create_directories(accountDataDir(), ec);
    // An open store keeps saving into its user's folder.
    if (State().inited) fs::create_directories(fileDir(), ec);
}

void AccountDataManager::Close(bool isSaveData) {
    StoreState& s = State();
    if (!s.inited) return;
    // A save asked for earlier in this frame is written too: the map goes now.
    const bool save = isSaveData || s.pending;
    ForgetPending(s);
    // Calls WriteNow rather than SaveData, which inside a frame would only queue the write, and
    // the map is gone by the frame's end.
    if (save) WriteNow(s);
    s.dataCache.reset();
    s.inited = false;
}

std::optional<AccountDataManager::DataMap> AccountDataManager::ReadDataCache(std::span<const std::uint8_t> bytes,
                                                                             std::string& error) {
    if (bytes.empty()) return std::nullopt;
    ByteBuffer buffer(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    const std::int32_t count = buffer.ReadInt();
    // Each item takes at least 11 bytes (key count, type, addTime): a larger count cannot be right.
    if (buffer.Failed() || count < 0 || static_cast<std::size_t>(count) > buffer.Remaining() / 11) {
        error = "the item count " + std::to_string(count) + " does not fit the file";
        return std::nullopt;
    }
    DataMap map;
    for (std::int32_t i = 0; i < count; ++i) {
        DataItem item;
        item.key = buffer.ReadString();
        item.type = static_cast<SerializeDataType>(buffer.ReadByte());
        item.data = SerializeDataTools::ReadDataByType(item.type, &buffer);
        item.addTime = buffer.ReadLong();
        item.isAble = true;
        // One test after the reads is enough, because the buffer's failed flag stays set once a
        // read has failed.
        if (buffer.Failed()) {
            error = "item " + std::to_string(i + 1) + " of " + std::to_string(count) + " is cut short";
            return std::nullopt;
        }
        // Keys are compared as ReadString returns them, after its UTF-8 repair.
        if (map.contains(item.key)) {
            error = "the key '" + item.key + "' appears twice";
            return std::nullopt;
        }
        // A copy, so that the stored item keeps its own key when it is moved into the map.
        std::string key = item.key;
        map.emplace(std::move(key), std::move(item));
    }
    return map;
}

std::optional<std::vector<std::uint8_t>> AccountDataManager::SaveDataCache(const DataMap* map) {
    if (!map) return std::nullopt;
    std::int32_t count = 0;
    // The count precedes the items in the file, so it is worked out in a pass of its own with the
    // same isAble test: three items with one switched off give 2.
    for (const auto& [key, item] : *map) count += item.isAble ? 1 : 0;
    ByteBuffer buffer;
    buffer.WriteInt(count);
    for (const auto& [key, item] : *map) {
        if (!item.isAble) continue;
        buffer.WriteString(item.key);
        buffer.WriteByte(static_cast<std::uint8_t>(item.type));
        if (!SerializeDataTools::WriteDataByType(&buffer, item.type, item.data)) return std::nullopt;
        buffer.WriteLong(item.addTime);
    }
    // Catches a key too long for WriteString, whose result is not looked at in the loop.
    if (buffer.Failed()) return std::nullopt;
    return buffer.ToBytes();
}
