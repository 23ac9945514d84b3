#pragma once
// Static game-data hub shared by the bet screen, the round screens, the summary, the shop and the lobby: the
// round state and parameters, coin, gem and power-up changes, the stored game settings, and (the room half)
// the room table lookups, per-room jackpot and bonus-pool records, puzzle progress, unlock marks and the
// planned bingo counts. Never instantiated. A stored or derived value is a pair of functions: name() reads,
// name(value) writes. Room arguments of -1 mean the current room, PlayerGlobalData::gameNowPlayLevel. Main
// thread only. Sections: Round | Coins and gems | Power-ups | Settings | Room table | Room records | Per-room
// values | Plans

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "framework/BingoNodeType.h"
#include "player/GameState.h"
#include "player/RoomTable.h"

// The play mode; VdioBingo, never changed or read.
enum class GamePlayModel : std::int32_t { BingoTime = 0, VdioBingo = 1, None = 2 };
ENGINE_ENUM(GamePlayModel, BingoTime, VdioBingo, None)

class PlayerDataMannager {
public:
    PlayerDataMannager() = delete;

    // ---- Round ----
    static GameState gameState() { return _gameSate; }
    // Posts message 103 with the state before the write, then stores the new one; also when it is unchanged.
    static void gameState(GameState state);
    static inline GamePlayModel gamePlayModel = GamePlayModel::VdioBingo;

    static inline std::int32_t CardCount = 0;          // cards in the round (2 after ResetOnGameStart)
    static inline std::int32_t PerBitCardCount = 0;    // bet per card, in gems
    static inline std::int32_t TatalBetNumber = 0;     // cards x bet per card
    static inline bool UserIsGetBigJiangDiao = false;  // the round won the room's jackpot
    static inline std::int32_t getAllBingoCount = 0;  // bingos of all cards; pays bet per card x this in gems
    static inline std::int32_t nowBureauBetWin = 0;   // gems of the pirate room's side bet
    static inline std::int32_t nowBureauGetPuzzle = 0;
    static inline std::int32_t getBoxForNowBureau = 0;
    // The bet screen opens a round: 2 cards, no bet, state Init (posting 103), the round's wins cleared.
    static void ResetOnGameStart();

    static constexpr std::int32_t InviteRewardCount = 3000;  // coins per friend's invite code
    static constexpr std::int32_t costBuyTime10 = 1000;
    static constexpr std::int32_t costBuyTime20 = 2000;
    static constexpr float VdioBingoCanuseTime = 45.0f;  // seconds of the countdown after the last ball
    static constexpr std::array<std::int32_t, 5> zizuzirSpriteCountForPerBureau{0, 1, 2, 3, 4};
    static constexpr std::array<std::int32_t, 5> PuzzleTypeToCountList{6, 12, 24, 48, 64};
    static constexpr std::array<BingoNodeType, 9> needCalulatToolsTypes{
        BingoNodeType::Coin,        BingoNodeType::Xp,          BingoNodeType::Bingo,
        BingoNodeType::Box,         BingoNodeType::AddBall_1,   BingoNodeType::ZhuanShi,
        BingoNodeType::AutoSelect1, BingoNodeType::AutoSelect2, BingoNodeType::AutoSelect3};
    static constexpr const auto& basicPower = BingoNodeTypeExtent::basicPower;
    static constexpr const auto& rarePower = BingoNodeTypeExtent::rarePower;
    static constexpr const auto& epicPower = BingoNodeTypeExtent::epicPower;
    static constexpr float gameStartFlyObjUseTime = 1.0f;
    static constexpr float colseUIUseTime = 1.0f;
    static constexpr float openUIUseTime = 1.0f;
    static constexpr float UICloseAlpha = 0.5f;
    static inline engine::Vector3 localToWroldRate{1, 1, 1};  // measured and overwritten by the bet screen
    static inline const engine::Color ToolsOnGirdColor{0.7f, 0.7f, 0.7f, 0.4f};
    static inline const engine::Color AplachZero{1, 1, 1, 0};
    static constexpr std::array<std::int32_t, 4> CardToCanUseTime{60, 70, 80, 90};
    static constexpr float VidoBingoShowNumberSpeed = 4.0f;

    // ---- Coins and gems ----
    // Adds count to PlayerGD's balance (saved on the next frame); with isBrocast posts message 1 (coins) or
    // 20 (gems) with the balance before the change, as a 64-bit integer. No lower bound: callers check first.
    static void ChangeCoin(std::int64_t count, bool isBrocast);
    static void ChangeDiamon(std::int64_t count, bool isBrocast);

    // ---- Power-ups: the stock, a JSON object of stock key to count under "PlayerGameToolsData" ----
    static constexpr std::string_view PlayerGameToolsDataKey = "PlayerGameToolsData";
    // The stock of one type, loading the stock when needed; -1 for types without stock.
    static std::int32_t GetToolsCount(BingoNodeType type);
    // Adds count, spread over a tier's three tools; never below 0; types without stock are skipped. isSave
    // stores the whole stock. Posts nothing (the shop posts message 21).
    static void ChangeToolsCount(BingoNodeType type, std::int32_t count, bool isSave);
    static void SaveToolsData();
    static std::int32_t GetAllToolsCount();  // over needCalulatToolsTypes: the top bar's power count
    static const Hashtable* allToolsData();  // null until something loaded the stock
    static std::string_view ToolsTypeToKey(BingoNodeType type);  // "NULL" for types without stock
    static BingoNodeType ToolsKeyToType(std::string_view key);   // None for any other text
    // The stored stock, or the first stock (2 of each counted tool, "NULL" at -1) when nothing is stored.
    static Hashtable InitToolsData();
    static std::string PlayerGameToolsData();
    static void PlayerGameToolsData(std::string_view text);
    // all split over count parts, the first |all mod count| one larger: 10 over 3 gives 4, 3, 3. nullopt for
    // a count of 0 or less.
    static std::optional<std::vector<std::int32_t>> AverageAlloc(std::int32_t all, std::int32_t count);

    // ---- Settings (stored integers; writes are not flushed) ----
    static constexpr std::string_view systemyCallNumberSpeedLevelKey = "systemyCallNumberSpeedLevel";     // 3
    static constexpr std::string_view vdioBingoIsAutoSelectNumberKey = "vdioBingoIsAutoSelectNumberKey";  // 0
    static constexpr std::string_view bingoPlayerLastCardCountKey = "bingoPlayerLastCardCountKey";        // 2
    static constexpr std::string_view playerEarnZhuanshiCountForGameKey =
        "playerEarnZhuanshiCountForGame";  // 0
    static constexpr std::string_view playerLostZhuanshiCountForGameKey =
        "playerLostZhuanshiCountForGameKey";                                                         // 0
    static constexpr std::string_view playerLastIntoLevelKey = "playerLastIntoLevelKey";             // 1
    static constexpr std::string_view playerEarnZhuanshiLastSpinkey = "playerEarnZhuanshiLastSpin";  // 0
    static constexpr std::string_view playerPlayLevelTimesKey =
        "PlayerPlayLevelTimesKey";  // declared, unused
    static std::int32_t systemyCallNumberSpeedLevel();
    static void systemyCallNumberSpeedLevel(std::int32_t value);
    static std::int32_t vdioBingoIsAutoSelectNumber();
    static void vdioBingoIsAutoSelectNumber(std::int32_t value);
    static std::int32_t playerLastCardCount();
    static void playerLastCardCount(std::int32_t value);
    static std::int32_t playerEarnZhuanshiCountForGame();
    static void playerEarnZhuanshiCountForGame(std::int32_t value);
    static std::int32_t playerLostZhuanshiCountForGame();
    static void playerLostZhuanshiCountForGame(std::int32_t value);
    static std::int32_t playerLastIntoLevel();
    static void playerLastIntoLevel(std::int32_t value);
    static std::int32_t playerEarnZhuanshiLastSpin();
    static void playerEarnZhuanshiLastSpin(std::int32_t value);
    // Seconds between two balls by the stored speed level: 1: 7, 2: 6, 3: 5, 4: 4, 5: 3 (1
    // with AppConst::IsDebug), any other level 1.
    static float callNumberSpeedToTime();

    // ---- Room table (RoomTable.h; loaded on first use, tried again while the asset is missing) ----
    static const Hashtable* GetGameDataByGameLevel(
        std::int32_t room);                         // null when the room is not in the table
    static std::vector<std::int32_t> yaZhuLevel();  // the current room's bet levels per card
    // The index of the current room's bet level nearest to amount (the first of equally near ones); 0 for
    // none.
    static std::int32_t GetYaZhulevelIndex(std::int32_t amount);
    static std::int32_t zizuzirComplishSpriteReward();
    static std::optional<std::string> titlePath();
    static std::optional<std::string> backGroundPath();
    // The puzzle type of the current room's next puzzle: "spritetype" at the completion count, its last when
    // past.
    static std::int32_t NowLevelPuzzleType();
    static std::int32_t GetPuzzleCount(std::int32_t room);  // pieces of NowLevelPuzzleType (room not used)
    // Rooms 1..N, ascending, that the player's level has opened and that are not yet marked unlocked.
    static std::vector<std::int32_t> GetNewOpenTheme();

    // ---- Room records: "gameDataBigJiangData", room number to {jackpot, boundspool, diamoncount,
    // firstgetdiamontime} ----
    static constexpr std::string_view gameDataBigJiangDatakey = "gameDataBigJiangData";
    // The room's record, created from the room table (and stored) on first use; null for a room not in the
    // table.
    static Hashtable* GetBigJingData(std::int32_t room);
    static std::optional<Hashtable> GetBigJiangDefleudData(std::int32_t room);
    static std::int64_t DaJiangNumber();            // the current room's jackpot in coins
    static void DaJiangNumber(std::int64_t value);  // stores all records at once
    static std::int64_t GetDajiangNumber(std::int32_t room);
    // Sets the room's jackpot now and stores all records once, on the next frame, however often it is called.
    static void SaveDajiangNumber(std::int32_t room, std::int64_t value);
    static std::int32_t playerGameDiamonCount();  // bonus-pool diamonds collected in the current room
    static void playerGameDiamonCount(std::int32_t value);
    static std::int32_t PlayerGameCoinForDiamon();  // the current room's bonus pool in coins
    static void PlayerGameCoinForDiamon(std::int32_t value);
    static std::int32_t PlayerStartGameCoinForDiamon();  // the table's starting pool of the current room
    static std::int32_t PlayerStartDajingNumber();       // the table's starting jackpot of the current room
    // Local-clock ticks, as decimal text, of the first pool diamond; none when not text.
    static std::optional<std::string> PlayerGetFirstGetGameDiamonTime();
    static void PlayerGetFirstGetGameDiamonTime(std::string_view ticks);
    static std::int32_t bigJiangAddPerSecode();  // a random jackpot growth step, 10 to 199

    // ---- Per-room values: JSON maps of room number to a number or flag, each under its own key ----
    static constexpr std::string_view playerCollectFinishSpriteBylevelKey =
        "zizuZirpalyerCollectFinishSpriteBylevel";
    static constexpr std::string_view playerNowGetMapAllCountKey = "zizuZirplayerNowGetMapAllCount";
    static constexpr std::string_view playerFinishPuzzleTimesKey = "playerPuzzleTimesKey";
    static constexpr std::string_view playerUnlockLevelDataKey = "playerUnlockLevelDataKey";
    static constexpr std::string_view playerIntolevelTimeskey = "playerIntolevelTimeskey";
    static constexpr std::string_view playerUnlockLevelShowKey =
        "playerUnlockLevelShowKey";  // declared, unused
    using LevelContaner = std::map<std::int32_t, Hashtable>;
    static LevelContaner& GetKeyLevelContaner(std::string_view key);
    // The room's value, or defaultValue (not inserted) when there is none.
    static Hashtable GetPlayerSaveData(std::string_view key, std::int32_t room,
                                       const Hashtable& defaultValue);
    static Hashtable GetPDAndSetDD(std::string_view key, const Hashtable& defaultValue, std::int32_t room);
    // Sets the room's value and stores the whole map at once (not flushed).
    static void SavePlayerData(std::string_view key, const Hashtable& value, std::int32_t room);
    static std::int32_t PuzzleCollectIsFinish();  // 1 only when the stored value is 1
    static void PuzzleCollectIsFinish(std::int32_t value);
    static std::int32_t ThisLevelCollectPuzzleCount();
    static void ThisLevelCollectPuzzleCount(std::int32_t value);
    static std::int32_t playerIntoLevelTimes();
    static void playerIntoLevelTimes(std::int32_t value);
    static std::int32_t GetFinishPuzzleTimes(std::int32_t room);
    static void SetFinishPuzzleTimes(std::int32_t value, std::int32_t room);
    static bool GetLevelIsUnlocked(std::int32_t room);
    static void SetLevelIsUnlocked(std::int32_t room, bool isUnlocked);
    static void InitUnlockedLevelData();  // marks room 1 unlocked

    // ---- Plans: the planned bingo counts, "specilBingoProbaility", room number to {index, data} ----
    static constexpr std::string_view specilBingoProbailityKey = "specilBingoProbaility";
    static constexpr std::array<std::int32_t, 5> specilLevels{2, 4, 6, 8, 16};  // one bingo, gaps of 2 or 3
    static inline const std::vector<float> bingoCountProbility{0.7f, 0.2f, 0.09f, 0.01f};  // of 1 to 4 bingos
    static constexpr std::int32_t PlanLength = 20;
    struct CardBingoCountData {
        std::int32_t index = 0;                         // the next slot to use
        std::optional<std::vector<std::int32_t>> data;  // the plan's slots; absent until the first plan
        ENGINE_FIELDS(CardBingoCountData, index, data)
    };
    // The bingo count a new card is built for: 1 while the current room has been played fewer than 2 times,
    // else the next slot of the room's plan (a new plan when it is used up); the plans are stored next frame.
    static std::int32_t GetCardBingoCount(std::int32_t room);
    static std::vector<std::int32_t> GetLevelDatas(std::int32_t room);  // a new plan of PlanLength slots
    static bool IsSpecilLevel(std::int32_t room);
    static std::int32_t GetLevelInterval(std::int32_t room, bool isSpecil);  // 2-3 special, else 2-4
    static std::int32_t GetBingoCount(std::int32_t room, bool isSpecil);     // 1 special, else 1-4 weighted
    static std::int32_t GetlevelDataCount(std::int32_t, bool) { return PlanLength; }
    static void SaveProbalityData();
    static const std::map<std::int32_t, CardBingoCountData>* probalityData() { return s_probalityData.get(); }

    // ---- the round's unique-number pool (the card-number generators draw through it) ----
    static inline std::vector<std::int32_t> canUseNumbers;
    // min(count, max - min) distinct numbers of [min, max) in random order; the pool keeps the rest of the
    // range.
    static std::vector<std::int32_t> CreateNumbersForRange(std::int32_t min, std::int32_t max,
                                                           std::int32_t count, bool isfrehCanuseNuber);

    // Forgets every cache and in-memory value (tests and a wiped store); stored values stay.
    static void ResetForTests();

private:
    static Hashtable& ToolsData();  // loads the stock when needed
    static void SaveBigJiangData();
    // Sets one value of the current room's record and stores all records at once; nothing without a record.
    static void SetCurrentRoomRecord(const char* key, Hashtable value);

    static inline GameState _gameSate = GameState::Init;
    static inline std::unique_ptr<Hashtable> s_ToolsData;
    static inline std::optional<Hashtable> s_GameData;
    static inline std::unique_ptr<Hashtable> s_GameBigJiangData;
    static inline bool isSave = false;  // a deferred write of the room records is pending
    static inline std::map<std::string, LevelContaner, std::less<>> playerNeedSavaData;
    static inline std::unique_ptr<std::map<std::int32_t, CardBingoCountData>> s_probalityData;
};
