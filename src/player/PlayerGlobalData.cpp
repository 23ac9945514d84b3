/*
 * Keeps the player's small values in three ways. Plain integers are read from and written to the
 * stored preferences on each call. The room table, the bet choices and the per-room maps are
 * loaded or created on first use and then kept in static caches. Per-room values are filed under
 * gameNowPlayLevel, so the current room must be set before they are read or written. The sprite
 * loaders and text formats hold no state of their own. ResetForTests empties the caches, and the
 * next use fills them again.
 */
#include "player/PlayerGlobalData.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Prefs.h"
#include "engine/render/Sprite.h"
#include "framework/ResourceManager.h"
#include "player/PlayerGD.h"
#include "player/StoredText.h"

namespace {

std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue) {
    return StoredText::ReadInt(key, defaultValue);
}
void WriteInt(std::string_view key, std::int32_t value) {
    engine::Prefs::SetInt(key, value);
}

// A sprite of the default bundle by path; null, with the loader's warning, when missing.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) {
    return ResourceManager::instance()->LoadAsset<engine::Sprite>("", path);
}

// Pads to at least two characters: 5 gives "05", 12 gives "12".
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Fixed-point text of value with the digit count of a "f2"-style format (2 when the format is anything else).
std::string FormatFixed(double value, std::string_view format) {
    int decimals = 2;
    if (format.size() >= 2 && (format[0] == 'f' || format[0] == 'F')) {
        int parsed = 0;
        bool digits = true;
        for (char c : format.substr(1)) {
            // Once parsed is above 9 a further digit is refused, so "f12" asks for 12 decimals
            // while "f123" falls back to 2. The limit also keeps parsed from overflowing on a long
            // digit string.
            if (c < '0' || c > '9' || parsed > 9)
                digits = false;
            else
                parsed = parsed * 10 + (c - '0');
        }
        if (digits) decimals = parsed;
    }
    // snprintf stays within the buffer and ends the text with a null; anything longer than 63
    // characters is cut.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

// ---- stored values ----

std::int32_t PlayerGlobalData::PlayerCurrentLevel() {
    // The default is 1 because levels count from 1: levelUpNeedSpinTimes asks 200 for level 1, but
    // 1500 for a level of 0.
    return ReadInt(PlayerCurrentLevelKey, 1);
}
void PlayerGlobalData::PlayerCurrentLevel(std::int32_t value) {
    WriteInt(PlayerCurrentLevelKey, value);
}
std::int32_t PlayerGlobalData::PlayerXpNumber() {
    return ReadInt(PlayerXpNumberKey, 0);
}
// Only the number is stored. The level stays as it is when the experience passes what the level
// needs, so a caller that adds experience has to raise the level itself.
void PlayerGlobalData::PlayerXpNumber(std::int32_t value) {
    WriteInt(PlayerXpNumberKey, value);
}
std::int32_t PlayerGlobalData::playTimes() {
    return ReadInt(playerPalyTimesKey, 0);
}
void PlayerGlobalData::playTimes(std::int32_t value) {
    WriteInt(playerPalyTimesKey, value);
}
std::int32_t PlayerGlobalData::gameRateState() {
    return ReadInt(PlayerGameRateStateKey, 0);
}
void PlayerGlobalData::gameRateState(std::int32_t value) {
    WriteInt(PlayerGameRateStateKey, value);
}
std::int32_t PlayerGlobalData::gameRateLastLevel() {
    return ReadInt(playerGameRateLastKey, 0);
}
void PlayerGlobalData::gameRateLastLevel(std::int32_t value) {
    WriteInt(playerGameRateLastKey, value);
}
std::int32_t PlayerGlobalData::SpecilBounsCount() {
    return ReadInt(specilBoundsRewardKey, spcilBoundsDefaultReward);
}
void PlayerGlobalData::SpecilBounsCount(std::int32_t value) {
    WriteInt(specilBoundsRewardKey, value);
}
std::int32_t PlayerGlobalData::isBuyRemoveAd() {
    return ReadInt(PlayerBuyRemoveAdKey, 0);
}
// This preference is separate from PlayerGD::IsBuyRemoveAd; writing it leaves the record's flag
// unchanged.
void PlayerGlobalData::isBuyRemoveAd(std::int32_t value) {
    WriteInt(PlayerBuyRemoveAdKey, value);
}
std::int32_t PlayerGlobalData::playerNowPassGamelevel() {
    return ReadInt(playerNowPassGamelevelKey, 1);
}
void PlayerGlobalData::playerNowPassGamelevel(std::int32_t value) {
    WriteInt(playerNowPassGamelevelKey, value);
}
std::int32_t PlayerGlobalData::isInstallFirstNoAds() {
    // A missing key counts as 1, so the flag reads as set until some other value is written.
    // Values such as 2 or -1 read as 0.
    return ReadInt(isInstallFirstNoAdsKey, 1) == 1 ? 1 : 0;
}
void PlayerGlobalData::isInstallFirstNoAds(std::int32_t value) {
    WriteInt(isInstallFirstNoAdsKey, value);
}

engine::TimeSpan PlayerGlobalData::playerInstallTimeForNow() {
    // Both sides in UTC: a stored local time may come back with another kind than the clock's.
    return engine::DateTime::Now().ToUniversalTime() - PlayerGD::w().playerInstallAppTime.ToUniversalTime();
}

// Clears just the winnings; the room being played and the per-room caches stay.
void PlayerGlobalData::ResetOnGameStart() {
    getCoinForNowBureau = 0;
    getXpForNowBureau = 0;
    getZhuanShiForNowBureau = 0;
}

float PlayerGlobalData::GetLevelProgress(std::int32_t xp) {
    // Zero is a real amount and is used as given; only a negative xp selects the stored one. The
    // divisor comes from the stored level even when xp is passed in: at level 2, 250 gives 250 /
    // 500 = 0.5. It is at least 200, so the division never meets a zero.
    if (xp < 0) xp = PlayerXpNumber();
    return static_cast<float>(xp) / static_cast<float>(levelUpNeedSpinTimes());
}

std::int32_t PlayerGlobalData::levelUpNeedSpinTimes() {
    return levelUpNeedSpinTimes(PlayerCurrentLevel());
}

std::int32_t PlayerGlobalData::levelUpNeedSpinTimes(std::int32_t level) {
    if (level == 1) return 200;
    if (level == 2) return 500;
    if (level >= 3 && level <= 7) return 1000;
    return 1500;
}

engine::TimeSpan PlayerGlobalData::TotalCanGetSpecilBounsTime() {
    // Zero means "not set yet", which is also the state ResetForTests restores.
    if (s_TotalCanGetSpecilBounsTime == engine::TimeSpan::Zero())
        s_TotalCanGetSpecilBounsTime = engine::TimeSpan(4, 0, 0);
    return s_TotalCanGetSpecilBounsTime;
}

std::shared_ptr<const engine::Sprite> PlayerGlobalData::LoadBackgroundSprite(std::int32_t room) {
    if (room == -1) room = gameNowPlayLevel;
    return LoadSprite(std::string(gameMainBackgroundPath) + std::to_string(room));
}

std::shared_ptr<const engine::Sprite> PlayerGlobalData::LoadItemIcon(BingoNodeType type) {
    // The enumerator's name is part of the resource path, so renaming one in BingoNodeType also
    // needs its icon renamed. A value without an enumerator gives null here without trying to load
    // anything.
    for (const auto& entry : engine::EnumValuesOf<BingoNodeType>())
        if (entry.value == type) return LoadSprite(std::string(itemIconPath) + std::string(entry.name));
    return nullptr;
}

std::shared_ptr<const engine::Sprite> PlayerGlobalData::LoadLocalHeadPic(std::string_view number) {
    return LoadSprite(std::string(playerHeadPicPath) + std::string(number));
}

// ---- the room table ----

const Hashtable& PlayerGlobalData::gameLevelData() {
    // A failed load is cached as an empty table, so it is not tried again until ResetForTests. The
    // returned reference is valid until then.
    if (!s_GameLevelData)
        s_GameLevelData = std::make_unique<Hashtable>(RoomTable::Load().value_or(Hashtable::object()));
    return *s_GameLevelData;
}

// Rooms are keyed by their number as decimal text, room 3 under "3". The pointer leads into the
// cached table: do not keep it across ResetForTests.
const Hashtable* PlayerGlobalData::GetLevelDataBylevel(std::int32_t room) {
    const Hashtable& table = gameLevelData();
    auto it = table.find(std::to_string(room));
    if (it == table.end() || !it->is_object()) return nullptr;
    return &*it;
}

std::int32_t PlayerGlobalData::GetLevelCount() {
    // RoomTable::Parse accepts only rooms 1 to n without gaps, so the count is also the highest
    // room number. It is 0 when no table could be loaded.
    return static_cast<std::int32_t>(gameLevelData().size());
}

std::int32_t PlayerGlobalData::GetUnlockLevel(std::int32_t room) {
    const Hashtable* entry = GetLevelDataBylevel(room);
    // at() and get() throw on a missing key or a wrong type; they rely on RoomTable having checked
    // each room at load. Room -1 is not replaced by the current room here, it is simply not found.
    return entry ? entry->at("unlocklevel").get<std::int32_t>() : -1;
}

bool PlayerGlobalData::GetLevelHasJackpot(std::int32_t room) {
    if (room == -1) room = gameNowPlayLevel;
    const Hashtable* entry = GetLevelDataBylevel(room);
    return entry && entry->at("hasJackpot").get<bool>();
}

std::int32_t PlayerGlobalData::GetPayOutTypeByLevel(std::int32_t room) {
    if (room == -1) room = gameNowPlayLevel;
    const Hashtable* entry = GetLevelDataBylevel(room);
    return entry ? entry->at("paytype").get<std::int32_t>() : static_cast<std::int32_t>(GamePayOutType::None);
}

// ---- per-room values ----

std::int32_t PlayerGlobalData::lastYaZhuLevel() {
    if (!palyerYaZhuData) palyerYaZhuData = std::make_unique<std::map<std::int32_t, std::int32_t>>();
    // find() adds no entry, so a room without a choice stays distinct from one where index 0 was
    // chosen.
    auto it = palyerYaZhuData->find(gameNowPlayLevel);
    return it == palyerYaZhuData->end() ? -1 : it->second;
}

void PlayerGlobalData::lastYaZhuLevel(std::int32_t index) {
    if (!palyerYaZhuData) palyerYaZhuData = std::make_unique<std::map<std::int32_t, std::int32_t>>();
    (*palyerYaZhuData)[gameNowPlayLevel] = index;
}

std::int32_t PlayerGlobalData::playerPlayNowlevelTimes() {
    return StoredText::ToInt(GetPlayerSaveData(playerPlayCurrentLevelTimeskey, 0));
}

void PlayerGlobalData::playerPlayNowlevelTimes(std::int32_t value) {
    SavePlayerData(playerPlayCurrentLevelTimeskey, value);
}

Hashtable PlayerGlobalData::GetPlayerSaveData(std::string_view key, std::int32_t defaultValue) {
    auto cached = playerNeedSavaData.find(key);
    if (cached == playerNeedSavaData.end()) {
        // Text that does not decode is treated as an empty map, so the rooms start again from
        // their defaults.
        Hashtable table = HashJsonExtensions::DecodeJson(StoredText::Read(key)).value_or(Hashtable::object());
        cached = playerNeedSavaData.emplace(std::string(key), std::move(table)).first;
    }
    Hashtable& table = cached->second;
    const std::string room = std::to_string(gameNowPlayLevel);
    auto entry = table.find(room);
    // The default stays in the cache: a later call for the same room and key gets this first
    // default, even when it passes another one.
    if (entry == table.end()) entry = table.emplace(room, defaultValue).first;
    // The caller receives a copy; changing it affects neither the cache nor the stored text.
    return *entry;
}

void PlayerGlobalData::SavePlayerData(std::string_view key, const Hashtable& value) {
    // This call also loads the map and creates the room's entry, which is why the find() below
    // needs no check. For a room with no entry yet, saving 0 equals the default just cached and
    // writes nothing.
    if (GetPlayerSaveData(key, 0) == value) return;
    Hashtable& table = playerNeedSavaData.find(key)->second;
    table[std::to_string(gameNowPlayLevel)] = value;
    // The text covers all rooms in the cached map, including those that hold only a default from
    // an earlier read.
    engine::Prefs::SetString(key, HashJsonExtensions::ToJson(table));
}

// ---- formats ----

std::string PlayerGlobalData::GetMonoyString(std::int64_t amount, char separator, std::int32_t group) {
    const std::string digits = std::to_string(amount);
    if (group <= 0) return digits;
    // This also returns negative amounts early, so the grouping below never has to deal with a
    // minus sign.
    if (static_cast<float>(std::pow(10.0, group)) > static_cast<float>(amount)) return digits;
    const std::size_t size = static_cast<std::size_t>(group);
    // The head is the short leftmost group: "1234567" in threes has 7 % 3 = 1, so "1" comes first,
    // then "234" and "567".
    const std::size_t head = digits.size() % size;
    std::string out = digits.substr(0, head);
    if (head != 0) out += separator;
    for (std::size_t i = head; i < digits.size(); ++i) {
        const std::size_t index = i - head;
        // Index 0 is skipped because the head has already added its separator; with no head,
        // "123456" would otherwise begin with one.
        if (index != 0 && index % size == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string PlayerGlobalData::GetMoneyFloatUnit(float value, std::int32_t decimals) {
    const double fraction = static_cast<double>(value) - std::floor(static_cast<double>(value));
    // For 2.05 and 1 decimal the fraction is below 0.1, so the result is empty rather than ".0".
    if (decimals <= 0 || std::pow(0.1, decimals) > fraction) return {};
    const std::string text = FormatFixed(value, "f" + std::to_string(decimals));
    // One more than the digits, to take in the separator: "2.50" with 2 decimals keeps its last 3
    // characters, ".50".
    const std::size_t length = static_cast<std::size_t>(decimals) + 1;
    return text.size() <= length ? text : text.substr(text.size() - length);
}

std::string PlayerGlobalData::GetBigNumberString(std::int32_t number, std::string_view format) {
    // With "f2", 1000 stays "1000", 1500 gives "1.50k", 1000000 gives "1000.00k" and 2500000 gives
    // "2.50M". Negative numbers are returned plain, whatever their size.
    if (number <= 1000) return std::to_string(number);
    if (number <= 1000000) return FormatFixed(static_cast<float>(number) / 1000.0f, format) + "k";
    return FormatFixed(static_cast<float>(number) / 1000000.0f, format) + "M";
}

std::string PlayerGlobalData::GetShengYuTime(engine::TimeSpan total, engine::DateTime start) {
    return GetShengYuTime(total, start, engine::DateTime::Now());
}

std::string PlayerGlobalData::GetShengYuTime(engine::TimeSpan total, engine::DateTime start,
                                             engine::DateTime now) {
    // Both instants are converted to UTC so that a start stored in another kind than now still
    // gives the true elapsed time. With 4 hours in total and 1:30:00 elapsed, "02:30:00" remains.
    engine::TimeSpan remaining = total - (now.ToUniversalTime() - start.ToUniversalTime());
    // Past the end the counter rests at zero instead of showing negative parts such as "0-1".
    if (remaining < engine::TimeSpan::Zero()) remaining = engine::TimeSpan::Zero();
    return TwoDigits(remaining.Hours()) + ":" + TwoDigits(remaining.Minutes()) + ":" +
           TwoDigits(remaining.Seconds());
}

// Destroys the room table, so references from gameLevelData and pointers from GetLevelDataBylevel
// must not be used afterwards. Values passed to SavePlayerData are already in the preferences and
// survive.
void PlayerGlobalData::ResetForTests() {
    getCoinForNowBureau = getXpForNowBureau = getZhuanShiForNowBureau = 0;
    gameNowPlayLevel = 1;
    gameNowPlaySmallLevel = 0;
    headPicSprite.reset();
    s_TotalCanGetSpecilBounsTime = engine::TimeSpan::Zero();
    s_GameLevelData.reset();
    palyerYaZhuData.reset();
    playerNeedSavaData.clear();
}
