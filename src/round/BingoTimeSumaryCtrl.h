#pragma once
// The round summary: pays out what the round won in a fixed chain of count-ups, flying icons and pop-ups
// (gems for the bingos and the side bet, coins with the jackpot, experience with level-ups, puzzle pieces
// with their completion, boxes, finished quests), then offers Continue (back to the bet screen, an
// interstitial every second round of the room) and Lobby, and announces once a room the player's level has
// opened. The component of the window "Prefabs/BingoTime/UI/BingoTimeSummary"; the chain is a routine on it,
// and everything it schedules dies with it. Main thread only.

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
    struct Parts;
    void FindObjs();
    void CheckGetDajiang();
    void InitGameData();
    void InitUI();
    void CreateMap();
    void InitMap();
    void SetBackground();
    engine::Routine PayOut();
    engine::Routine StartAddLerpNumber();
    engine::Routine FlyZhuanShi();
    engine::Routine FlyCoin();
    engine::Routine FlyXp();
    engine::Routine FlyMapSprite();
    engine::Routine FlySperiteAnimation(int first, int count, int total);
    engine::Routine DoComPlishAndShowReward(int completions);
    engine::Routine DoSwapPuzzle(int carried);
    engine::Routine OpenBox();
    engine::Routine WaitForQuests();
    void ShowContiuneButton();
    void PlayOpenBoxAmimtaion(int coins);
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
    std::int64_t jackpotWon = 0;  // zeroed in the room's record once the coins are credited
    bool paidOut = false;
    bool isLeaving = false;
    bool waiting = false;  // a pop-up of the chain is open
    int answer = 0;        // the new-room pop-up's answer
};
