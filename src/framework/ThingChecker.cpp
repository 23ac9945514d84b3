/*
 * Keeps one in-memory map of finished things in front of the account data store. Queries,
 * additions and saves go through Loaded, which fills the map on first use; Save writes the whole
 * map back as JSON.
 */
#include "framework/ThingChecker.h"

#include <optional>

#include "framework/AccountDataManager.h"
#include "framework/Util.h"
#include "shared/JsonHelper.h"

namespace {

using Things = std::map<std::string, std::string, std::less<>>;

std::optional<Things>& Cache() {
    static std::optional<Things> cache;
    return cache;
}

Things& Loaded() {
    std::optional<Things>& cache = Cache();
    if (cache) return *cache;
    // The empty map is set before reading, so missing or unreadable text counts as loaded and is
    // not read again until Reset.
    cache.emplace();
    const std::string text = AccountDataManager::GetString(ThingChecker::_saveDakey, "").value_or("");
    if (text.empty()) return *cache;
    std::string error;
    if (auto read = ClientServerLib::JsonHelper::NewDecodeJosn<std::map<std::string, std::string>>(text, &error)) {
        cache->insert(read->begin(), read->end());
    } else {
        Util::LogError("ThingChecker: the stored text is not a JSON object of texts (" + error + "); starting empty");
    }
    return *cache;
}

}  // namespace

// Only the key's presence counts; a key with empty data is also done.
bool ThingChecker::ThingIsDo(std::string_view key) { return Loaded().contains(key); }

void ThingChecker::AddDoting(std::string_view key, std::string_view data, bool isSave) {
    Loaded().insert_or_assign(std::string(key), std::string(data));
    if (isSave) Save();
}

void ThingChecker::Save() {
    const Things& things = Loaded();
    // A copy with the default comparator, the same map type that Loaded decodes.
    const std::map<std::string, std::string> plain(things.begin(), things.end());
    AccountDataManager::SetString(_saveDakey, ClientServerLib::JsonHelper::NewToJson(plain), true);
}

// Entries added without a save are dropped too.
void ThingChecker::Reset() { Cache().reset(); }
