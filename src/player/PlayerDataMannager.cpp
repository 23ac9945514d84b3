// The hub's round, balance, power-up and settings half; the room half is in PlayerDataMannagerRooms.cpp.
#include "player/PlayerDataMannager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Prefs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "player/PlayerGD.h"
#include "player/StoredText.h"
#include "shared/RandomHelper.h"

namespace {

// Settings are read through StoredText but written straight through engine::Prefs in WriteInt, so
// a getter and its setter meet only in the shared key.
std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue) {
    return StoredText::ReadInt(key, defaultValue);
}
void WriteInt(std::string_view key, std::int32_t value) {
    engine::Prefs::SetInt(key, value);
}

// Stands for "no stock". ToolsTypeToKey returns it for a type without a row in ToolKeys, and
// GetToolsCount compares against it.
constexpr std::string_view NullToolsKey = "NULL";

struct ToolKey {
    BingoNodeType type;
    std::string_view key;
};
// One table serves both directions of the lookup. Each type and each key appears once, so
// converting there and back gives the same value. The key texts are also the names inside the
// stored JSON, so after renaming one an existing count would no longer be found and would read as
// 0.
constexpr ToolKey ToolKeys[] = {
    {BingoNodeType::Coin, "AddCoin"},
    {BingoNodeType::Xp, "AddXp"},
    {BingoNodeType::Box, "Box"},
    {BingoNodeType::Bingo, "Bingo"},
    {BingoNodeType::AddTime, "AddTime"},
    {BingoNodeType::ZhuanShi, "ZhuanShi"},
    {BingoNodeType::AutoSelect1, "AutoSelect1"},
    {BingoNodeType::AutoSelect2, "AutoSelect2"},
    {BingoNodeType::AutoSelect3, "AutoSelect3"},
    {BingoNodeType::AutoSelect4, "AutoSelect4"},
    {BingoNodeType::AddBall_1, "AddBall_1"},
};

}  // namespace

// ---- Round ----

void PlayerDataMannager::gameState(GameState state) {
    // The message goes out before the assignment, so code running inside SendMessage still gets
    // the old state from gameState().
    MessageManger::SendMessage(ProjectMessage::OnGameMainStateChange, _gameSate);
    _gameSate = state;
}

// Card count and bet are already reset when Init is posted, while the win fields are cleared after
// it. PerBitCardCount and getAllBingoCount are not touched here.
void PlayerDataMannager::ResetOnGameStart() {
    CardCount = 2;
    TatalBetNumber = 0;
    gameState(GameState::Init);
    UserIsGetBigJiangDiao = false;
    getBoxForNowBureau = 0;
    nowBureauGetPuzzle = 0;
    nowBureauBetWin = 0;
}

// ---- Coins and gems ----

void PlayerDataMannager::ChangeCoin(std::int64_t count, bool isBrocast) {
    // Taken before the addition because the message carries the old balance: with 100 coins and a
    // count of -30 it carries 100, while PlayerGD already holds 70.
    const std::int64_t before = PlayerGD::r().CoinCount;
    PlayerGD::w().CoinCount += count;
    if (isBrocast) MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, before);
}

void PlayerDataMannager::ChangeDiamon(std::int64_t count, bool isBrocast) {
    const std::int64_t before = PlayerGD::r().DiamonCount;
    PlayerGD::w().DiamonCount += count;
    if (isBrocast) MessageManger::SendMessage(ProjectMessage::PlayerDiamonCountChange, before);
}

// ---- Power-ups ----

std::string_view PlayerDataMannager::ToolsTypeToKey(BingoNodeType type) {
    // A type without a row falls through to "NULL", which has no row itself, so ToolsKeyToType
    // turns it into None.
    for (const auto& entry : ToolKeys)
        if (entry.type == type) return entry.key;
    return NullToolsKey;
}

BingoNodeType PlayerDataMannager::ToolsKeyToType(std::string_view key) {
    for (const auto& entry : ToolKeys)
        if (entry.key == key) return entry.type;
    return BingoNodeType::None;
}

// Only builds the stock and does not store it, so a first stock reaches the preferences with the
// next save.
Hashtable PlayerDataMannager::InitToolsData() {
    const std::string text = PlayerGameToolsData();
    if (!text.empty()) {
        // A stored stock is taken as it is. Tools missing from it are not topped up to 2 and count
        // as 0 in GetToolsCount.
        if (std::optional<Hashtable> stored = HashJsonExtensions::DecodeJson(text)) return *stored;
        // The text is set aside here because the next save writes the new stock over the same key.
        StoredText::KeepDamaged(PlayerGameToolsDataKey, text, "not a JSON object");
    }
    Hashtable first = Hashtable::object();
    // AddTime and AutoSelect4 have a key but no starting entry, so they read 0 until
    // ChangeToolsCount adds some.
    for (std::string_view key : {"AddCoin", "AddXp", "Bingo", "Box", "AutoSelect1", "AutoSelect2",
                                 "AutoSelect3", "ZhuanShi", "AddBall_1"})
        first[std::string(key)] = 2;
    first[std::string(NullToolsKey)] = -1;
    return first;
}

Hashtable& PlayerDataMannager::ToolsData() {
    if (!s_ToolsData) s_ToolsData = std::make_unique<Hashtable>(InitToolsData());
    return *s_ToolsData;
}

const Hashtable* PlayerDataMannager::allToolsData() {
    return s_ToolsData.get();
}

std::int32_t PlayerDataMannager::GetToolsCount(BingoNodeType type) {
    const std::string_view key = ToolsTypeToKey(type);
    // Loaded before the type is checked, so allToolsData() is not null after this call even for a
    // type without stock.
    Hashtable& tools = ToolsData();
    // Types without stock read -1 even when a stored stock lacks its "NULL" entry.
    if (key == NullToolsKey) return -1;
    auto it = tools.find(std::string(key));
    if (it == tools.end()) return 0;
    return StoredText::ToInt(*it);
}

// The count may be negative to take tools away. Without isSave the change lives only in memory
// until a later save.
void PlayerDataMannager::ChangeToolsCount(BingoNodeType type, std::int32_t count, bool isSave) {
    const std::vector<BingoNodeType> group = BingoNodeTypeExtent::GetGatherPowers(type);
    const auto shares = AverageAlloc(count, static_cast<std::int32_t>(group.size()));
    // An empty group has nothing to share among, so AverageAlloc gives nullopt and the stock stays
    // as it was.
    if (!shares) return;
    Hashtable& tools = ToolsData();
    for (std::size_t i = 0; i < group.size(); ++i) {
        const std::int32_t stock = GetToolsCount(group[i]);
        // The share of a skipped tool is not passed on to the others in the group.
        if (stock == -1) continue;
        // Added in 64 bits so that a stock near the 32-bit maximum cannot overflow before the
        // clamp. A stock of 1 with a share of -3 gives -2 and is stored as 0.
        const std::int64_t next = static_cast<std::int64_t>(stock) + (*shares)[i];
        tools[std::string(ToolsTypeToKey(group[i]))] = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(next, 0, std::numeric_limits<std::int32_t>::max()));
    }
    if (isSave) PlayerGameToolsData(HashJsonExtensions::ToJson(tools));
}

// Goes through ToolsData(), so a stock not yet loaded is read first and then written back instead
// of being replaced by nothing.
void PlayerDataMannager::SaveToolsData() {
    PlayerGameToolsData(HashJsonExtensions::ToJson(ToolsData()));
}

// Each listed type has a row in ToolKeys, so the -1 for types without stock does not enter the
// sum. The first stock gives 9 x 2 = 18.
std::int32_t PlayerDataMannager::GetAllToolsCount() {
    std::int32_t total = 0;
    for (BingoNodeType type : needCalulatToolsTypes) total += GetToolsCount(type);
    return total;
}

std::string PlayerDataMannager::PlayerGameToolsData() {
    return StoredText::Read(PlayerGameToolsDataKey);
}
void PlayerDataMannager::PlayerGameToolsData(std::string_view text) {
    engine::Prefs::SetString(PlayerGameToolsDataKey, text);
}

// The parts add up to exactly all, also when it is negative: -7 over 3 gives q = -2 and r = -1,
// hence -3, -2, -2.
std::optional<std::vector<std::int32_t>> PlayerDataMannager::AverageAlloc(std::int32_t all,
                                                                          std::int32_t count) {
    if (count <= 0) return std::nullopt;
    const std::int32_t q = all / count;
    std::int32_t r = all % count;  // carries the sign of all
    const std::int32_t s = (all > 0) - (all < 0);
    std::vector<std::int32_t> parts(static_cast<std::size_t>(count), q);
    for (auto& part : parts) {
        // The remainder is smaller in size than count, so it reaches 0 before the parts run out;
        // the parts left over keep q.
        if (r == 0) break;
        part = q + s;
        r -= s;
    }
    return parts;
}

// ---- Settings ----

std::int32_t PlayerDataMannager::systemyCallNumberSpeedLevel() {
    // The default level 3 means 5 seconds between balls in callNumberSpeedToTime.
    return ReadInt(systemyCallNumberSpeedLevelKey, 3);
}
void PlayerDataMannager::systemyCallNumberSpeedLevel(std::int32_t value) {
    WriteInt(systemyCallNumberSpeedLevelKey, value);
}
std::int32_t PlayerDataMannager::vdioBingoIsAutoSelectNumber() {
    return ReadInt(vdioBingoIsAutoSelectNumberKey, 0);
}
void PlayerDataMannager::vdioBingoIsAutoSelectNumber(std::int32_t value) {
    WriteInt(vdioBingoIsAutoSelectNumberKey, value);
}
std::int32_t PlayerDataMannager::playerLastCardCount() {
    return ReadInt(bingoPlayerLastCardCountKey, 2);
}
void PlayerDataMannager::playerLastCardCount(std::int32_t value) {
    WriteInt(bingoPlayerLastCardCountKey, value);
}
std::int32_t PlayerDataMannager::playerEarnZhuanshiCountForGame() {
    return ReadInt(playerEarnZhuanshiCountForGameKey, 0);
}
void PlayerDataMannager::playerEarnZhuanshiCountForGame(std::int32_t value) {
    WriteInt(playerEarnZhuanshiCountForGameKey, value);
}
std::int32_t PlayerDataMannager::playerLostZhuanshiCountForGame() {
    return ReadInt(playerLostZhuanshiCountForGameKey, 0);
}
void PlayerDataMannager::playerLostZhuanshiCountForGame(std::int32_t value) {
    WriteInt(playerLostZhuanshiCountForGameKey, value);
}
std::int32_t PlayerDataMannager::playerLastIntoLevel() {
    return ReadInt(playerLastIntoLevelKey, 1);
}
void PlayerDataMannager::playerLastIntoLevel(std::int32_t value) {
    WriteInt(playerLastIntoLevelKey, value);
}
std::int32_t PlayerDataMannager::playerEarnZhuanshiLastSpin() {
    return ReadInt(playerEarnZhuanshiLastSpinkey, 0);
}
void PlayerDataMannager::playerEarnZhuanshiLastSpin(std::int32_t value) {
    WriteInt(playerEarnZhuanshiLastSpinkey, value);
}

float PlayerDataMannager::callNumberSpeedToTime() {
    switch (systemyCallNumberSpeedLevel()) {
        case 1:
            return 7;
        case 2:
            return 6;
        case 3:
            return 5;
        case 4:
            return 4;
        case 5:
            return AppConst::IsDebug ? 1.0f : 3.0f;
        // The setter stores any integer unchecked, so levels such as 0 or 6 end up here.
        default:
            return 1;
    }
}

// ---- the unique-number pool ----

std::vector<std::int32_t> PlayerDataMannager::CreateNumbersForRange(std::int32_t min, std::int32_t max,
                                                                    std::int32_t count,
                                                                    bool isfrehCanuseNuber) {
    std::vector<std::int32_t> result;
    // Without this the pool carries over from earlier calls, so numbers already drawn stay out
    // until the range runs short.
    if (isfrehCanuseNuber) canUseNumbers.clear();
    auto inRange = [&] {
        std::vector<std::int32_t> candidates;
        for (std::int32_t n : canUseNumbers)
            if (n >= min && n < max) candidates.push_back(n);
        return candidates;
    };
    auto removeFromPool = [](std::int32_t n) {
        for (auto it = canUseNumbers.begin(); it != canUseNumbers.end(); ++it)
            if (*it == n) {
                canUseNumbers.erase(it);
                return;
            }
    };
    std::vector<std::int32_t> candidates = inRange();
    // Too few numbers are left, so those are taken first and the range is then refilled. With 5
    // left of [1, 6) and a count of 3, the result starts with 5 and gets two more from 1 to 4.
    if (static_cast<std::int32_t>(candidates.size()) < count) {
        for (std::int32_t n : candidates) {
            result.push_back(n);
            removeFromPool(n);
        }
        // The numbers of the range still in the pool were removed just above, so the refill does
        // not create duplicates. Numbers outside the range stay in the pool.
        for (std::int32_t n = min; n < max; ++n) canUseNumbers.push_back(n);
        std::sort(canUseNumbers.begin(), canUseNumbers.end());
        candidates = inRange();
    }
    ClientServerLib::RandomHelper::RandomConfuse(candidates);
    for (std::int32_t n : candidates) {
        if (static_cast<std::int32_t>(result.size()) >= count) break;
        // After a refill the candidates again include the numbers taken before it. Skipping them
        // keeps the result distinct, and they remain in the pool for a later call.
        if (std::find(result.begin(), result.end(), n) != result.end()) continue;
        result.push_back(n);
        removeFromPool(n);
    }
    return result;
}
