/*
 * Answers which cells a level's demo daubs, using a JSON text that is read on first use. A lookup
 * goes from GetRulerData to rulerDatas, which calls LoadRulerDatas while the static map is null,
 * and from there to ParseRulerDatas for the section named after the current play type. A failed
 * step comes back as an empty optional or a null pointer. A bad entry costs only itself, while an
 * unreadable text or an absent section leaves the map unmade.
 */
#include "rooms/RulerBingoDataManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/ResourceManager.h"
#include "framework/Util.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerGlobalData.h"
#include "shared/ObjectHelper.h"

namespace {

std::optional<std::int32_t> ParseLevel(std::string_view key) {
    std::int32_t level = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
    // The whole key has to be consumed: "12" gives 12, but "12a" stops early and is refused, as
    // are an empty key and a number too large for 32 bits.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return level;
}

}  // namespace

std::optional<RulerBingoDataItem> RulerBingoDataManager::GetRulerData(std::int32_t level) {
    if (level <= 0) level = PlayerGlobalData::gameNowPlayLevel;
    const auto* datas = rulerDatas();
    if (!datas) return std::nullopt;
    auto it = datas->find(level);
    if (it == datas->end()) return std::nullopt;
    // The caller gets a copy, so changing it leaves the shared map as it was.
    return it->second;
}

const std::map<std::int32_t, RulerBingoDataItem>* RulerBingoDataManager::rulerDatas() {
    if (!classRulerDatas) LoadRulerDatas();
    return classRulerDatas.get();
}

void RulerBingoDataManager::LoadRulerDatas() {
    auto text = ResourceManager::instance()->LoadAsset<std::string>("", PlayerGlobalData::rulerConfigPath);
    if (!text) return;
    auto section =
        ParseRulerDatas(*text, ClientServerLib::ObjectHelper::EnumName(GameTypeMannager::gamePlayType));
    // Leaving before the map is made keeps classRulerDatas null, and that null is what makes
    // rulerDatas load again.
    if (!section) return;
    // Once made the map is kept: a later change of play type still finds this section's entries.
    if (!classRulerDatas) classRulerDatas = std::make_unique<std::map<std::int32_t, RulerBingoDataItem>>();
    // From here on the map exists even if the section held no usable entry, so later lookups
    // simply miss without reading the text again.
    for (auto& [level, item] : *section) classRulerDatas->insert_or_assign(level, std::move(item));
}

std::optional<std::map<std::int32_t, RulerBingoDataItem>> RulerBingoDataManager::ParseRulerDatas(
    std::string_view text, std::string_view playType) {
    auto table = HashJsonExtensions::DecodeJson(text);
    if (!table) {
        Util::LogWarning("RulerConfig: the rule table is not a JSON object");
        return std::nullopt;
    }
    const Hashtable* section = HashJsonExtensions::GetHashtable(&*table, playType);
    if (!section) {
        Util::LogWarning("RulerConfig: no section \"" + std::string(playType) + "\"");
        return std::nullopt;
    }
    std::map<std::int32_t, RulerBingoDataItem> datas;
    for (const auto& [key, value] : section->items()) {
        auto level = ParseLevel(key);
        // A bad level skips the decoding, and a value that is no object is passed as null, which
        // decodes to none; the one check below therefore covers both cases.
        auto item = level ? HashTableToRulerDataItem(value.is_object() ? &value : nullptr) : std::nullopt;
        if (!item) {
            Util::LogWarning("RulerConfig: entry \"" + key + "\" of \"" + std::string(playType) +
                             "\" is malformed and left out");
            continue;
        }
        // Two keys can parse to the same level, such as "7" and "07"; the one visited later wins.
        datas.insert_or_assign(*level, std::move(*item));
    }
    return datas;
}

std::optional<RulerBingoDataItem> RulerBingoDataManager::HashTableToRulerDataItem(const Hashtable* entry) {
    if (!entry) return std::nullopt;
    const Hashtable* select = HashJsonExtensions::GetArrayList(entry, "selectindex");
    const Hashtable* specil = HashJsonExtensions::GetArrayList(entry, "speciltypes");
    // Types pair with cells by position, so four cells with two types are fine (the last two cells
    // get none), but two cells with four types are refused.
    if (!select || !specil || specil->size() > select->size()) return std::nullopt;
    RulerBingoDataItem item;
    for (const auto& value : *select) {
        auto cell = HashJsonExtensions::ToInt(value);
        // One bad cell rejects the whole entry, because dropping just that cell would shift the
        // later ones against their types.
        if (!cell || *cell < 1 || *cell > CellCount) return std::nullopt;
        item.selectNodeIndex.push_back(*cell);
    }
    for (const auto& value : *specil) {
        auto type = HashJsonExtensions::ToInt(value);
        if (!type) return std::nullopt;
        item.nodeSpecilType.push_back(*type);
    }
    return item;
}
