#pragma once
// Static home of the player's small global values: level and experience, counters kept in the stored
// preferences under fixed keys, the room being played, the current round's winnings, the room table, a
// per-room play count, resource path prefixes and the number and time formats of the screens. Never
// instantiated. A stored value is a pair of functions: name() reads (with the key's default), name(value)
// writes, unflushed. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "framework/BingoNodeType.h"
#include "player/RoomTable.h"

namespace engine {
class Sprite;
}

// A room's payout currency, the room table's "paytype"; not used by the game flow.
enum class GamePayOutType : std::int32_t { None = 0, Diamon = 1, Coin = 2 };
ENGINE_ENUM(GamePayOutType, None, Diamon, Coin)

class PlayerGlobalData {
public:
    PlayerGlobalData() = delete;

    // ---- stored-preference keys (integers unless noted) ----
    static constexpr std::string_view PlayerXpNumberKey = "PlayerXpNumber";              // 0
    static constexpr std::string_view PlayerCurrentLevelKey = "PlayerCurrentLevel";      // 1
    static constexpr std::string_view PlayerSetSoundEffectKey = "PlayerSetSoundEffect";  // 1 on, 0 off
    static constexpr std::string_view PlayerSetBackgroundMusicKey =
        "PlayerSetBackgroundMusic";                                                     // 1 on, 0 off
    static constexpr std::string_view playerVoiceTypeKey = "playerVoiceTypeKey";        // 1 male, else female
    static constexpr std::string_view playerPalyTimesKey = "playerPalyBingoTimeTimes";  // 0
    static constexpr std::string_view PlayerGameRateStateKey = "PlayerGameRateState";   // 0
    static constexpr std::string_view playerGameRateLastKey = "playerGameRateLastKey";  // 0
    static constexpr std::string_view specilBoundsRewardKey = "specilBoundsRewardKey";  // 6
    static constexpr std::string_view playerPlayCurrentLevelTimeskey =
        "playerPlayCurrentLevelTimes";                                                          // JSON text
    static constexpr std::string_view PlayerBuyRemoveAdKey = "PlayerBuyRemoveAd";               // 0
    static constexpr std::string_view playerNowPassGamelevelKey = "playerNowPassGamelevelKey";  // 1
    static constexpr std::string_view isInstallFirstNoAdsKey = "isInstallFirstNoAdsKey";        // 1
    // Declared and never stored: coins, gems, times and the head picture live in the records.
    static constexpr std::string_view PlayerCoinCountkey = "PlayerCoinCount";
    static constexpr std::string_view PlayerDiamonCountKey = "PlayerDiamonCount";
    static constexpr std::string_view PlayerLastGetSpecitBounsTimeKey = "PlayerLastGetSpecitBounsTime";
    static constexpr std::string_view playerInstallAppTimeKey = "playerInstallAppTime";
    static constexpr std::string_view playerHeadPicUseIndexKey = "playerHeadPicUseIndex";

    // ---- resource path prefixes (the caller appends a name or number) ----
    static constexpr std::string_view levelCongfigPath = "GameData/GameLevelData";  // the room table
    static constexpr std::string_view playerHeadPicPath = "Sprite/BingoZizuZir/HeadPic/";
    static constexpr std::string_view gameMainPath = "Prefabs/Bingo2/GameType/";
    static constexpr std::string_view itemIconPath = "Sprite/Bingo2/ItemIcon/";
    static constexpr std::string_view rulerContentPath = "Prefabs/Bingo2/RulerContent/";
    static constexpr std::string_view rulerConfigPath = "GameData/RulerConfig";
    static constexpr std::string_view gameMainBackgroundPath = "Sprite/Bingo2/Background/";
    static constexpr std::string_view levelTitleSpritePath = "Sprite/Bingo2/TitleSprite/";
    static constexpr std::string_view taskTypeIconpath = "Sprite/Bingo2/TaskIcon/";
    static constexpr std::string_view levelSpritePath = "Sprite/LevelSprite/";
    static constexpr std::string_view daTingLevelSpritePath = "Sprite/Bingo2/LevelSprites/";
    static constexpr std::string_view headPicTempImageName = "headPic.png";

    // ---- round and room values, in memory ----
    static inline std::int32_t getCoinForNowBureau = 0;      // coins won in the current round
    static inline std::int32_t getXpForNowBureau = 0;        // experience won in the current round
    static inline std::int32_t getZhuanShiForNowBureau = 0;  // gems won in the current round
    static inline std::int32_t gameNowPlayLevel = 1;         // the room being played; room -1 means this one
    static inline std::int32_t gameNowPlaySmallLevel = 0;
    static inline std::int32_t bigLevelHaveSmallLevelCount = 10;
    static inline std::shared_ptr<const engine::Sprite> headPicSprite;  // set once the top bar has loaded it
    static constexpr std::int32_t localHeadpicCount = 12;               // built-in head pictures 1..12
    static constexpr std::int32_t spcilBoundsDefaultReward = 6;

    // ---- presentation values ----
    static constexpr float openUIUseTime = 1.0f;
    static constexpr float openSecodeUiUseTime =
        0.3f;  // seconds of the small pop-ups' open scale and close delay
    static inline const engine::Color transparent{1, 1, 1, 0};

    // ---- store pages (configuration) ----
    static inline std::string appMarketUrl = "https://store.example/apps/bingo";
    static inline std::string appQuitReconmentAppUrl = "https://store.example/apps/more-games";

    // ---- stored values (plain reads with the key's default; writes are not flushed) ----
    static std::int32_t PlayerCurrentLevel();
    static void PlayerCurrentLevel(std::int32_t value);
    static std::int32_t PlayerXpNumber();
    static void PlayerXpNumber(std::int32_t value);
    static std::int32_t playTimes();
    static void playTimes(std::int32_t value);
    static std::int32_t gameRateState();
    static void gameRateState(std::int32_t value);
    static std::int32_t gameRateLastLevel();
    static void gameRateLastLevel(std::int32_t value);
    static std::int32_t SpecilBounsCount();
    static void SpecilBounsCount(std::int32_t value);
    static std::int32_t isBuyRemoveAd();
    static void isBuyRemoveAd(std::int32_t value);
    static std::int32_t playerNowPassGamelevel();
    static void playerNowPassGamelevel(std::int32_t value);
    static std::int32_t isInstallFirstNoAds();  // 1 when the stored value is 1, else 0
    static void isInstallFirstNoAds(std::int32_t value);

    // Now minus PlayerGD's install time; goes through PlayerGD::w(), so each read schedules a save of the
    // record.
    static engine::TimeSpan playerInstallTimeForNow();
    // The three round winnings back to 0 (the bet screen, when it opens).
    static void ResetOnGameStart();
    static std::int32_t GetLevelUpReward(std::int32_t level) { return level * 50 + 100; }
    // xp over the experience the level needs; a negative xp means the stored PlayerXpNumber. May exceed 1.
    static float GetLevelProgress(std::int32_t xp);
    // Experience needed to leave the stored level: 200, 500, 1000 for levels 3 to 7, 1500 from 8 and below 1.
    static std::int32_t levelUpNeedSpinTimes();
    static std::int32_t levelUpNeedSpinTimes(std::int32_t level);
    static engine::TimeSpan TotalCanGetSpecilBounsTime();  // 4 hours
    // The room's background (gameMainBackgroundPath + number); room -1 is the current room. Null when
    // missing.
    static std::shared_ptr<const engine::Sprite> LoadBackgroundSprite(std::int32_t room);
    static std::shared_ptr<const engine::Sprite> LoadLocalHeadPic(std::string_view number);
    // The icon of an item or reward type: itemIconPath + the type's name ("Coin", "ZhuanShi", ...).
    static std::shared_ptr<const engine::Sprite> LoadItemIcon(BingoNodeType type);

    // ---- the room table (RoomTable.h), loaded once ----
    static const Hashtable& gameLevelData();
    static const Hashtable* GetLevelDataBylevel(std::int32_t room);  // null when missing or not an object
    static std::int32_t GetLevelCount();
    static std::int32_t GetUnlockLevel(std::int32_t room);  // -1 for a room not in the table
    static bool GetLevelHasJackpot(std::int32_t room);      // room -1: the current room; false when missing
    static std::int32_t GetPayOutTypeByLevel(std::int32_t room);

    // The bet-level index last chosen in the current room during this run; -1 when none.
    static std::int32_t lastYaZhuLevel();
    static void lastYaZhuLevel(std::int32_t index);
    // How often the current room's game screen woke (stored per room under playerPlayCurrentLevelTimes).
    static std::int32_t playerPlayNowlevelTimes();
    static void playerPlayNowlevelTimes(std::int32_t value);

    // The current room's entry of the per-room JSON map under key; a missing entry gets defaultValue, cached
    // without saving. Numbers read back from stored text are 64-bit; callers convert.
    static Hashtable GetPlayerSaveData(std::string_view key, std::int32_t defaultValue);
    // Sets the current room's entry and stores the whole map at once (not flushed); nothing when unchanged.
    static void SavePlayerData(std::string_view key, const Hashtable& value);

    // ---- formats ----
    // Digit groups: 1234567 with ',' and 3 gives "1,234,567"; amounts below 10^group (negatives too) stay
    // plain.
    static std::string GetMonoyString(std::int64_t amount, char separator = ',', std::int32_t group = 3);
    // The fraction of value with the decimal separator, e.g. ".5" for 2.5 and 1 decimal; empty when it is
    // below 0.1^decimals.
    static std::string GetMoneyFloatUnit(float value, std::int32_t decimals);
    // Up to 1000 plain; then number/1000 with format and "k"; from 1000001 number/1000000 and "M". The format
    // is "f" or "F" with a digit count ("f2"); anything else counts as "f2".
    static std::string GetBigNumberString(std::int32_t number, std::string_view format = "f2");
    // "hh:mm:ss" of total minus the time since start (whole days dropped); 00:00:00 once it has run out.
    static std::string GetShengYuTime(engine::TimeSpan total, engine::DateTime start);
    // The same at the instant now, for a caller that read the clock once for several values.
    static std::string GetShengYuTime(engine::TimeSpan total, engine::DateTime start, engine::DateTime now);

    // Forgets every cache and in-memory value (tests and a wiped store); keys keep their stored values.
    static void ResetForTests();

private:
    static inline engine::TimeSpan s_TotalCanGetSpecilBounsTime{};
    static inline std::unique_ptr<Hashtable> s_GameLevelData;
    static inline std::unique_ptr<std::map<std::int32_t, std::int32_t>> palyerYaZhuData;
    static inline std::map<std::string, Hashtable, std::less<>> playerNeedSavaData;
};
