#pragma once
// The bet screen between the lobby (or the summary) and a round: card count and bet per card, the total, the
// pay table, the pieces a round carries, and the room's jackpot growing every second. Play takes the total in
// gems and opens the game screen; too few gems open the charge window on its gem tab. Hosts tutorial step 2
// and opens the how-to-play pop-up. The component of the window "Prefabs/BingoTime/UI/BingoYaZhuUI"; its
// scheduled calls, tweens and listeners die with it. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "meta/ITouristGuide.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class BingYaZhuaCtrl : public engine::Component, public ITouristGuide {
public:
    static inline engine::Ref<BingYaZhuaCtrl> instance;  // the bet screen created last

    static constexpr float JackpotPeriod =
        1.0f;  // seconds; the gathered time restarts from 0, not from the rest
    static constexpr float IdleSeconds = 5.0f;
    static constexpr float ControlsDelay = 0.1f;
    static constexpr float HowToPlayCheckDelay = 1.0f;

    std::vector<std::int32_t> m_PerCardLevel;  // the room's bet levels per card
    float m_UpdateJackpot = 0;                 // seconds gathered towards the next jackpot step
    std::array<engine::Ref<engine::Text>, 4> m_BingoModelNumbers;
    engine::Ref<engine::Button> dajiangTipButton;
    engine::Vector3 _dajiangTipStartPos, _dajiangTipEndPos;

    // The tutorial host's operations.
    // Any step hides the idle arrow.
    void StartGuide(int index) override;
    // 2: as Play; 4: the how-to-play pop-up; 5: step 2 again a second later.
    void EndGuide(int index) override;
    void OpenHowToPlay(bool isAuto);
    void OnCardSelect(std::int32_t cardCount);
    std::int32_t GetPerCardBit() const;
    std::int32_t GetIndexPerCardBit(std::int32_t bet) const;
    static std::string FormatNumber(std::int32_t number);

    void OnClickAddPitPerBtn();
    void OnClikcReducePerBtn();
    void OnCickStartGame();
    void OnClickBuyPower();
    void OnClickDajiangTip();
    void OnClickDaJiangTipClose();
    void BackDating();

    // The initial bet per card: the saved level index from 2 up, else the level nearest a tenth of the gems
    // (the first of equally near ones, none 10000 or more away), never below the second level.
    static std::int32_t InitialBet(const std::vector<std::int32_t>& levels, std::int32_t savedIndex,
                                   std::int64_t gems);
    // Whether Play has taken the stake; a second press does nothing. Play does nothing before the controls are
    // built (ControlsDelay after the start).
    bool IsStarting() const { return isStarting; }
    // The room has at least two bet levels, so a bet can be placed.
    bool CanBet() const { return m_PerCardLevel.size() >= 2; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindObjs();
    void BuildControls();
    void Refresh();
    void ShowJackpot();
    void CheckHowToPlay();
    void OnLeisure(std::uint8_t state);
    void BindTopBar();
    void SetBet(std::int32_t index);

    engine::Ref<engine::Transform> itemList;  // "YaZhuTip/UseCarList/ItemList"
    engine::Ref<engine::Text> totalBet, perCardBet, mapCount, jackpotText;
    engine::Ref<engine::Button> addButton, reduceButton, buyPowerButton, playButton, tipCloseButton;
    engine::Ref<engine::GameObject> jackpotObj, jackpotTip, tipStartArrow;
    engine::Ref<engine::Transform> jackpotTipStart, jackpotTipContent;
    engine::Ref<engine::Image> background, title;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isStarting = false;
    bool isLeaving = false;
    bool controlsBuilt = false;  // Play waits for the card count and bet it would pay
};
