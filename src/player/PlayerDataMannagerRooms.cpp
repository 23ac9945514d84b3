// The hub's room half: room table lookups, room records, per-room values and the planned bingo counts.
#include <algorithm>

#include "engine/core/Prefs.h"
#include "framework/SchudleManger.h"
#include "player/PlayerDataBase.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "player/StoredText.h"
#include "shared/JsonHelper.h"
#include "shared/RandomHelper.h"

namespace {

// Resolves the room at the moment of the call. GetPlayerSaveData, SavePlayerData and
// GetCardBingoCount pass their room through it.
std::int32_t CurrentRoom(std::int32_t room) {
    return room == -1 ? PlayerGlobalData::gameNowPlayLevel : room;
}

// Null when the table is not loaded or lacks the current room, so callers test it before reading a
// column. The pointer leads into the cached table and is not owned by the caller.
const Hashtable* CurrentRoomData() {
    return PlayerDataMannager::GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel);
}

// A stored JSON text read into value, or kept aside and logged when it does not read; value is then reset.
template <class T>
void ReadStored(std::string_view key, T& value) {
    const std::string text = StoredText::Read(key);
    // Nothing stored is not an error: value keeps what the caller put in, an empty map for both
    // callers here.
    if (text.empty()) return;
    std::string error;
    if (!ClientServerLib::JsonHelper::PopulateJson(text, value, &error)) {
        // Kept aside before going on, since the next save under this key replaces the stored text.
        StoredText::KeepDamaged(key, text, error);
        // Drops whatever was filled in before the failure, so the caller starts from an empty map
        // and not from half of one.
        value = T{};
    }
}

}  // namespace

// ---- Room table ----

const Hashtable* PlayerDataMannager::GetGameDataByGameLevel(std::int32_t room) {
    if (!s_GameData) s_GameData = RoomTable::Load();  // stays empty while the asset is missing
    if (!s_GameData) return nullptr;
    // Rooms are keyed by their decimal text, so room 3 is looked up as "3". An entry that is not
    // an object counts as missing.
    auto it = s_GameData->find(std::to_string(room));
    if (it == s_GameData->end() || !it->is_object()) return nullptr;
    return &*it;
}

std::vector<std::int32_t> PlayerDataMannager::yaZhuLevel() {
    std::vector<std::int32_t> levels;
    if (const Hashtable* room = CurrentRoomData())
        for (const auto& level : room->at("yazhulevel")) levels.push_back(StoredText::ToInt(level));
    return levels;
}

// With levels 10, 20 and 50, an amount of 40 has distances 30, 20 and 10 and gives index 2.
std::int32_t PlayerDataMannager::GetYaZhulevelIndex(std::int32_t amount) {
    const std::vector<std::int32_t> levels = yaZhuLevel();
    std::int64_t best = 1000000;
    std::int32_t index = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Widened to 64 bits first, so the subtraction cannot overflow for extreme amounts.
        const std::int64_t distance = std::abs(static_cast<std::int64_t>(levels[i]) - amount);
        // The strict comparison keeps the earlier level on a tie: 15 between 10 and 20 gives the
        // index of 10.
        if (distance < best) {
            best = distance;
            index = static_cast<std::int32_t>(i);
        }
    }
    return index;
}

std::int32_t PlayerDataMannager::zizuzirComplishSpriteReward() {
    const Hashtable* room = CurrentRoomData();
    return room ? StoredText::ToInt(room->at("spritecomplishreward")) : 0;
}

std::optional<std::string> PlayerDataMannager::titlePath() {
    return HashJsonExtensions::GetString(CurrentRoomData(), "title");
}

std::optional<std::string> PlayerDataMannager::backGroundPath() {
    return HashJsonExtensions::GetString(CurrentRoomData(), "background");
}

std::int32_t PlayerDataMannager::NowLevelPuzzleType() {
    const Hashtable* room = CurrentRoomData();
    if (!room) return 0;
    // The table was validated when it was read: the list holds at least one type.
    const std::vector<std::int32_t> types =
        RoomTable::PuzzleTypes(room->at("spritetype").get<std::string>()).value();
    // The -1 reads the count of the current room, the same room whose list of types was fetched
    // above.
    const std::int32_t done = GetFinishPuzzleTimes(-1);
    // With three types, counts 0, 1 and 2 pick them in order. A count of 3 or more, or a negative
    // one, falls through to the last type.
    if (done >= 0 && done < static_cast<std::int32_t>(types.size()))
        return types[static_cast<std::size_t>(done)];
    return types.back();
}

std::int32_t PlayerDataMannager::GetPuzzleCount(std::int32_t) {
    // The clamp keeps the index inside the five-entry table: type 1 gives 12 pieces and type 7 is
    // treated as 4, giving 64. Without room data the type is 0, which gives 6.
    const std::int32_t type =
        std::clamp<std::int32_t>(NowLevelPuzzleType(), 0, PuzzleTypeToCountList.size() - 1);
    return PuzzleTypeToCountList[static_cast<std::size_t>(type)];
}

// Only reports the rooms and marks nothing, so the same rooms come back until SetLevelIsUnlocked
// is called for them. With room 1 marked, level 10 and unlock levels 1, 5 and 20, the result is
// room 2 alone.
std::vector<std::int32_t> PlayerDataMannager::GetNewOpenTheme() {
    std::vector<std::int32_t> rooms;
    const std::int32_t level = PlayerGlobalData::PlayerCurrentLevel();
    const std::int32_t count = PlayerGlobalData::GetLevelCount();
    for (std::int32_t room = 1; room <= count; ++room)
        if (level >= PlayerGlobalData::GetUnlockLevel(room) && !GetLevelIsUnlocked(room))
            rooms.push_back(room);
    return rooms;
}

// ---- Room records ----

std::optional<Hashtable> PlayerDataMannager::GetBigJiangDefleudData(std::int32_t room) {
    // Builds a fresh record without storing it; GetBigJingData puts it into the cache. The jackpot
    // is read as 64 bits, the pool as 32.
    const Hashtable* table = GetGameDataByGameLevel(room);
    if (!table) return std::nullopt;
    Hashtable record = Hashtable::object();
    record["jackpot"] = StoredText::ToLong(table->at("jackpot"));
    record["boundspool"] = StoredText::ToInt(table->at("boundspool"));
    record["diamoncount"] = 0;
    record["firstgetdiamontime"] = "";
    return record;
}

// The returned pointer leads into the cached records. Writing through it changes memory only, and
// SaveBigJiangData has to follow for the change to be stored.
Hashtable* PlayerDataMannager::GetBigJingData(std::int32_t room) {
    if (!s_GameBigJiangData) {
        const std::string text = StoredText::Read(gameDataBigJiangDatakey);
        Hashtable records = Hashtable::object();
        if (!text.empty()) {
            if (std::optional<Hashtable> decoded = HashJsonExtensions::DecodeJson(text))
                records = std::move(*decoded);
            else
                StoredText::KeepDamaged(gameDataBigJiangDatakey, text, "not a JSON object");
        }
        s_GameBigJiangData = std::make_unique<Hashtable>(std::move(records));
    }
    const std::string key = std::to_string(room);
    auto it = s_GameBigJiangData->find(key);
    // First use of this room: its record is created and the whole set written, so even a plain
    // getter can cause a write.
    if (it == s_GameBigJiangData->end()) {
        (*s_GameBigJiangData)[key] = GetBigJiangDefleudData(room).value_or(Hashtable());
        SaveBigJiangData();
        it = s_GameBigJiangData->find(key);
    }
    // A room without a table row was given a null entry above, and this check turns it into a null
    // pointer.
    return it->is_object() ? &*it : nullptr;
}

// Shared by the setters of the current room. Each call writes the records of every room as one
// text, since they share a single key.
void PlayerDataMannager::SetCurrentRoomRecord(const char* key, Hashtable value) {
    Hashtable* record = GetBigJingData(PlayerGlobalData::gameNowPlayLevel);
    if (!record) return;
    (*record)[key] = std::move(value);
    SaveBigJiangData();
}

void PlayerDataMannager::SaveBigJiangData() {
    // The deferred save can run after ResetForTests has emptied the cache; it then has nothing to
    // write and leaves the stored text alone.
    if (s_GameBigJiangData)
        engine::Prefs::SetString(gameDataBigJiangDatakey, HashJsonExtensions::ToJson(*s_GameBigJiangData));
}

std::int64_t PlayerDataMannager::DaJiangNumber() {
    return GetDajiangNumber(PlayerGlobalData::gameNowPlayLevel);
}

void PlayerDataMannager::DaJiangNumber(std::int64_t value) {
    SetCurrentRoomRecord("jackpot", value);
}

std::int64_t PlayerDataMannager::GetDajiangNumber(std::int32_t room) {
    const Hashtable* record = GetBigJingData(room);
    if (!record) return 0;
    auto it = record->find("jackpot");
    return it == record->end() ? 0 : StoredText::ToLong(*it);
}

// The new value is in the cache at once, so GetDajiangNumber returns it before anything is stored.
void PlayerDataMannager::SaveDajiangNumber(std::int32_t room, std::int64_t value) {
    Hashtable* record = GetBigJingData(room);
    if (!record) return;
    (*record)["jackpot"] = value;
    // A write is already planned and will pick up this value too. Ten calls in one frame, for one
    // room or several, lead to one write holding the last value of each.
    if (isSave) return;
    isSave = true;
    SchudleManger::instance()->NextFrame(engine::Delegate<void()>::Function([] {
        // Cleared when the write runs, so that the next change can plan another one.
        isSave = false;
        SaveBigJiangData();
    }));
}

namespace {

// Returns 0 both for a room without a record and for a record lacking this key.
std::int32_t RecordInt(const char* key) {
    const Hashtable* record = PlayerDataMannager::GetBigJingData(PlayerGlobalData::gameNowPlayLevel);
    if (!record) return 0;
    auto it = record->find(key);
    return it == record->end() ? 0 : StoredText::ToInt(*it);
}

}  // namespace

std::int32_t PlayerDataMannager::playerGameDiamonCount() {
    return RecordInt("diamoncount");
}

void PlayerDataMannager::playerGameDiamonCount(std::int32_t value) {
    SetCurrentRoomRecord("diamoncount", value);
}

std::int32_t PlayerDataMannager::PlayerGameCoinForDiamon() {
    return RecordInt("boundspool");
}

void PlayerDataMannager::PlayerGameCoinForDiamon(std::int32_t value) {
    SetCurrentRoomRecord("boundspool", value);
}

// Reads the fixed starting value from the table, while PlayerGameCoinForDiamon reads the pool as
// it stands in the room's record.
std::int32_t PlayerDataMannager::PlayerStartGameCoinForDiamon() {
    const Hashtable* room = CurrentRoomData();
    return room ? StoredText::ToInt(room->at("boundspool")) : 0;
}

std::int32_t PlayerDataMannager::PlayerStartDajingNumber() {
    const Hashtable* room = CurrentRoomData();
    return room ? StoredText::ToInt(room->at("jackpot")) : 0;
}

std::optional<std::string> PlayerDataMannager::PlayerGetFirstGetGameDiamonTime() {
    return HashJsonExtensions::GetString(GetBigJingData(PlayerGlobalData::gameNowPlayLevel),
                                         "firstgetdiamontime");
}

void PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(std::string_view ticks) {
    // Copied into a string of its own, so the record does not depend on the caller's buffer.
    SetCurrentRoomRecord("firstgetdiamontime", std::string(ticks));
}

std::int32_t PlayerDataMannager::bigJiangAddPerSecode() {
    return ClientServerLib::RandomHelper::Random(10, 200);
}

// ---- Per-room values ----

PlayerDataMannager::LevelContaner& PlayerDataMannager::GetKeyLevelContaner(std::string_view key) {
    auto it = playerNeedSavaData.find(key);
    // Each key is read from storage once. Even an empty map is cached, so a key with nothing
    // stored is not read again.
    if (it == playerNeedSavaData.end()) {
        LevelContaner map;
        ReadStored(key, map);
        // A std::map does not move its entries when others are added, so references handed out
        // earlier stay valid until ResetForTests clears the cache.
        it = playerNeedSavaData.emplace(std::string(key), std::move(map)).first;
    }
    return it->second;
}

Hashtable PlayerDataMannager::GetPlayerSaveData(std::string_view key, std::int32_t room,
                                                const Hashtable& defaultValue) {
    const LevelContaner& map = GetKeyLevelContaner(key);
    auto it = map.find(CurrentRoom(room));
    // Returns a copy, so changing the result does not touch the cache; SavePlayerData is the way
    // to write.
    return it == map.end() ? defaultValue : it->second;
}

// Only reads, in spite of its name: the default is neither inserted nor stored. Note that room and
// default come in the opposite order to GetPlayerSaveData.
Hashtable PlayerDataMannager::GetPDAndSetDD(std::string_view key, const Hashtable& defaultValue,
                                            std::int32_t room) {
    return GetPlayerSaveData(key, room, defaultValue);
}

void PlayerDataMannager::SavePlayerData(std::string_view key, const Hashtable& value, std::int32_t room) {
    // Taken by reference so that the cached map changes together with the stored text, and later
    // reads see the new value.
    LevelContaner& map = GetKeyLevelContaner(key);
    map[CurrentRoom(room)] = value;
    engine::Prefs::SetString(key, ClientServerLib::JsonHelper::NewToJson(map));
}

std::int32_t PlayerDataMannager::PuzzleCollectIsFinish() {
    return StoredText::ToInt(GetPlayerSaveData(playerCollectFinishSpriteBylevelKey, -1, 0)) == 1 ? 1 : 0;
}
// The value is stored as given, but the getter turns everything except 1 into 0, so a stored 2
// reads back as 0.
void PlayerDataMannager::PuzzleCollectIsFinish(std::int32_t value) {
    SavePlayerData(playerCollectFinishSpriteBylevelKey, value, -1);
}
std::int32_t PlayerDataMannager::ThisLevelCollectPuzzleCount() {
    return StoredText::ToInt(GetPlayerSaveData(playerNowGetMapAllCountKey, -1, 0));
}
void PlayerDataMannager::ThisLevelCollectPuzzleCount(std::int32_t value) {
    SavePlayerData(playerNowGetMapAllCountKey, value, -1);
}
std::int32_t PlayerDataMannager::playerIntoLevelTimes() {
    return StoredText::ToInt(GetPlayerSaveData(playerIntolevelTimeskey, -1, 0));
}
void PlayerDataMannager::playerIntoLevelTimes(std::int32_t value) {
    SavePlayerData(playerIntolevelTimeskey, value, -1);
}
std::int32_t PlayerDataMannager::GetFinishPuzzleTimes(std::int32_t room) {
    return StoredText::ToInt(GetPlayerSaveData(playerFinishPuzzleTimesKey, room, 0));
}
// The value comes first and the room second, both plain integers: (2, 3) records two finished
// puzzles for room 3, and swapping them still compiles.
void PlayerDataMannager::SetFinishPuzzleTimes(std::int32_t value, std::int32_t room) {
    SavePlayerData(playerFinishPuzzleTimesKey, value, room);
}
bool PlayerDataMannager::GetLevelIsUnlocked(std::int32_t room) {
    return StoredText::ToBool(GetPlayerSaveData(playerUnlockLevelDataKey, room, false));
}
void PlayerDataMannager::SetLevelIsUnlocked(std::int32_t room, bool isUnlocked) {
    SavePlayerData(playerUnlockLevelDataKey, isUnlocked, room);
}
void PlayerDataMannager::InitUnlockedLevelData() {
    SetLevelIsUnlocked(1, true);
}

// ---- Plans ----

bool PlayerDataMannager::IsSpecilLevel(std::int32_t room) {
    return std::find(specilLevels.begin(), specilLevels.end(), room) != specilLevels.end();
}

// The upper bound is exclusive, giving 2 or 3 for special rooms and 2 to 4 for the others.
// GetLevelDatas relies on a gap of at least 2 to keep filled slots apart.
std::int32_t PlayerDataMannager::GetLevelInterval(std::int32_t, bool isSpecil) {
    return ClientServerLib::RandomHelper::Random(2, isSpecil ? 4 : 5);
}

std::int32_t PlayerDataMannager::GetBingoCount(std::int32_t, bool isSpecil) {
    if (isSpecil) return 1;
    // The index drawn from the weights starts at 0, so 1 is added: index 0, with weight 0.7, means
    // one bingo.
    return 1 + ClientServerLib::RandomHelper::RandomGetIndexByProbability(bingoCountProbility);
}

// Builds a plan of mostly zero slots with a bingo count at random distances. Gaps of 2, then 3,
// fill slots 1 and 4.
std::vector<std::int32_t> PlayerDataMannager::GetLevelDatas(std::int32_t room) {
    const bool isSpecil = IsSpecilLevel(room);
    std::int32_t gap = GetLevelInterval(0, isSpecil);
    std::vector<std::int32_t> plan(PlanLength, 0);
    for (auto& slot : plan) {
        // A gap of g leaves g - 1 slots at 0 before the next filled one, so slot 0 stays 0. Over
        // 20 slots a special room gets 6 to 10 filled slots, the others 5 to 10.
        if (--gap > 0) continue;
        slot = GetBingoCount(room, isSpecil);
        gap = GetLevelInterval(room, isSpecil);
    }
    return plan;
}

std::int32_t PlayerDataMannager::GetCardBingoCount(std::int32_t room) {
    room = CurrentRoom(room);
    // Returns before the plan is touched, so these early cards use up no slot.
    if (PlayerGlobalData::playerPlayNowlevelTimes() < 2) return 1;
    if (!s_probalityData) {
        s_probalityData = std::make_unique<std::map<std::int32_t, CardBingoCountData>>();
        ReadStored(specilBingoProbailityKey, *s_probalityData);
    }
    // Creates an entry without data for a room seen for the first time, which the next check turns
    // into a new plan.
    CardBingoCountData& plan = (*s_probalityData)[room];
    // A stored index outside the plan (edited or damaged text) starts a new plan instead of reading past it.
    if (!plan.data || plan.index < 0 || plan.index >= static_cast<std::int32_t>(plan.data->size())) {
        plan.index = 0;
        plan.data = GetLevelDatas(room);
    }
    // May well be 0, which is an ordinary slot meaning no planned bingo.
    const std::int32_t count = (*plan.data)[static_cast<std::size_t>(plan.index)];
    // After slot 19 the index becomes 20, outside the plan, and the next call for this room starts
    // a new one.
    ++plan.index;
    // The index advances in memory at once, and the save writes it as it stands when the job runs,
    // including cards dealt later in the same frame.
    SchudleManger::instance()->NextFrameCallOnce(PlayerSaveJobs::BingoPlans,
                                                 engine::Delegate<void()>::Function(&SaveProbalityData));
    return count;
}

void PlayerDataMannager::SaveProbalityData() {
    if (s_probalityData)
        engine::Prefs::SetString(specilBingoProbailityKey,
                                 ClientServerLib::JsonHelper::NewToJson(*s_probalityData));
}

// Pointers and references obtained earlier from the table, stock, record and per-room caches are
// invalid afterwards. CardCount goes back to 0, not to the 2 that ResetOnGameStart sets.
void PlayerDataMannager::ResetForTests() {
    _gameSate = GameState::Init;
    CardCount = PerBitCardCount = TatalBetNumber = 0;
    UserIsGetBigJiangDiao = false;
    getAllBingoCount = nowBureauBetWin = nowBureauGetPuzzle = getBoxForNowBureau = 0;
    localToWroldRate = engine::Vector3{1, 1, 1};
    s_ToolsData.reset();
    s_GameData.reset();
    s_GameBigJiangData.reset();
    // Left at true, the flag would make SaveDajiangNumber wait for a write that might no longer
    // come.
    isSave = false;
    playerNeedSavaData.clear();
    s_probalityData.reset();
    canUseNumbers.clear();
}
