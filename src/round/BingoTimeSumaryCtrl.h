#pragma once
// The round summary: credits what the round won to the records when it opens, all of it with one save
// (gems for the bingos and the side bet, coins with the jackpot, experience with level-ups, puzzle pieces
// with their completion, boxes), so a kill at any moment of it loses nothing and pays nothing twice. A fixed
// chain of count-ups, flying icons and pop-ups then shows the pay-out (the finished quests pay as they are
// closed), and offers Continue (back to the bet screen, an interstitial every second round of the room) and
// Lobby, and announces once a room the player's level has opened. The component of the window
// "Prefabs/BingoTime/UI/BingoTimeSummary"; the chain is a routine on it, and everything it schedules dies
// with it. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class BingoTimeSumaryCtrl : public engine::Component {
public:
    static inline engine::Ref<BingoTimeSumaryCtrl> instance;  // the summary created last

    float m_StartAddLerpTime = 1;  // seconds of the first count-up
    float m_FlyDelayTime = 0.2f;   // seconds between two flying icons
    float m_FlyTime = 0.5f;        // seconds of one icon's flight
    int m_FlyMaxCount = 5;         // most icons flown for one amount
    std::string _mapPath = "Prefabs/ZizuZirBingo/Map/MapPic";
    std::vector<std::string> spriteComplishTipString{"Complish Rewards:", "Rewards:Hourly Bonus"};
    int _mapAllCount = 0;
    ENGINE_FIELDS(BingoTimeSumaryCtrl, m_StartAddLerpTime, m_FlyDelayTime, m_FlyTime, m_FlyMaxCount, _mapPath,
                  spriteComplishTipString)

    // Rows of "Content/ToolsList".
    enum Row { CoinRow = 0, GemRow = 1, XpRow = 2, PieceRow = 3, BoxRow = 4 };
    static constexpr float BoxInterval = 4.0f;  // seconds from one box to the next

    void OnClickContiuneBtn();
    void OnClickLobbyBtn();
    // Back to the bet screen (once; a second press of either button does nothing).
    void DoContiuneThing();
    void DoLobbyThing();
    void BackDating();
    // Writes the new-room event and shows the pop-up when the player's level opened a room not yet announced;
    // answers the announced room, or 0.
    std::int32_t CheckNewThemeOpen();
    // Shows an interstitial after every second round of the room (unless ads are removed).
    static bool CheckPlayInterAd();
    // "{0}/{1}" progress and big-number texts of the counters.
    static std::string Format(float value);

    // The coins the round pays, with the jackpot when it was won: 64-bit, so a large jackpot is paid whole.
    std::int64_t RoundCoins() const { return roundCoins; }
    bool IsPaidOut() const { return paidOut; }
    bool IsLeaving() const { return isLeaving; }

    void Awake() override;
    void Start() override;

private:
    // What the opening credit wrote, for the chain to show.
    struct LevelUp {
        std::int32_t xp = 0;     // experience shown filling the level
        std::int32_t level = 0;  // the level reached
    };
    struct PayOutShown {
        std::int64_t coinsBefore = 0, gemsBefore = 0;  // the balances before the credit
        std::int64_t gems = 0;                         // bingos and gem cells
        std::int64_t betWin = 0;                       // the side bet's gems
        std::vector<int> boxCoins;                     // one draw a box
        std::int32_t xp = 0;                           // the round's experience
        std::int32_t xpLevel = 1, xpBefore = 0;        // level and experience before the credit
        std::vector<LevelUp> levelUps;
        std::int32_t xpRest = 0;  // experience shown after the last level-up
        int pieces = 0;           // the round's pieces
        int piecesFirst = 0, piecesPlaced = 0, piecesCarried = 0;
        int completions = 0;  // the room's puzzle completions the round reached; 0 when none
    };
    void FindObjs();
    void CheckGetDajiang();
    void InitGameData();
    void InitUI();
    void CreateMap();
    void InitMap(int collected);
    void SetBackground();
    void Credit();
    void CreditPuzzle();
    engine::Routine PayOut();
    engine::Routine StartAddLerpNumber();
    engine::Routine FlyZhuanShi();
    engine::Routine FlyCoin();
    engine::Routine FlyXp();
    engine::Routine FlyMapSprite();
    engine::Routine FlySperiteAnimation(int first, int count, int total);
    engine::Routine DoComPlishAndShowReward();
    engine::Routine DoSwapPuzzle();
    engine::Routine OpenBox();
    engine::Routine WaitForQuests();
    void ShowContiuneButton();
    void PlayOpenBoxAmimtaion(std::int64_t before, int coins);
    void ShowCotiuneFlayObj(engine::GameObject* icon, engine::Vector3 start, engine::Vector3 end, int count);
    float FlyDuration(int count) const { return m_FlyTime + m_FlyDelayTime * static_cast<float>(count); }
    void Leave(bool toLobby);

    engine::Ref<engine::Transform> content, toolsList, mapSprite, completeMark, betWinObj;
    engine::Ref<engine::Text> bingoCount, mapProgress, mapReward, complishTip, betWinCount;
    engine::Ref<engine::Button> continueButton, lobbyButton;
    engine::Ref<engine::Image> spriteBackground, background;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> map;  // the puzzle picture shown
    std::int64_t roundCoins = 0;
    std::int64_t jackpotWon = 0;  // zeroed in the room's record with the credit of the coins
    PayOutShown shown;
    bool credited = false;
    bool paidOut = false;
    bool isLeaving = false;
    bool waiting = false;  // a pop-up of the chain is open
    int answer = 0;        // the new-room pop-up's answer
};
