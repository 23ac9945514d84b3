#pragma once
// Base of the in-round display layer over the game screen: the called-ball stage with its spinning background
// and the ball templates in their five colours, the templates of the icons that fly when cells are daubed,
// the rising labels, time and bingo effects built from them, the game clock, the page buttons for three to
// six cards, the auto-daub switch and the back button. The room's tools overlay derives from it. A component
// of the layer's object; the static instance is the one created last while it lives. Main thread only;
// flights, delays and copies die with their objects.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"
#include "round/BallColor.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class BingoToolUiCtrl : public engine::Component {
public:
    static BingoToolUiCtrl* instance() { return s_instance.Get(); }

    engine::Ref<engine::GameObject> moveSelecdStartPos;  // "SelecdMoveStarPos"

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- Balls: the colour of a number's column, a ball made from that colour's template ----
    static BallColor GetBallColor(
        std::int32_t number);  // 1-15 red, 16-30 blue, 31-45 purple, 46-60 yellow, 61+ green
    engine::GameObject* CreateBall(std::int32_t number);
    engine::GameObject* CreateBall(BallColor color, std::int32_t number);
    void ShowCurrentNumber(std::int32_t number, bool isAnimation);
    engine::GameObject* currentBall() const { return m_CurrentBall.Get(); }
    void RotaBallBackground(bool isRota) { m_BallBackgroundIsRota = isRota; }

    // ---- Clock and switches ----
    // "0", whole minutes, ":", two-digit seconds: 45 is "00:45", 600 is "010:00".
    static std::string FormatTime(std::int32_t seconds);
    void ShowTime(std::int32_t seconds);
    void ShowAutoSelectButton(bool isShow);
    void OnCickAutoSelectBall(bool isOn);
    // Back to the bet screen, only while the round is played; the live screen closes its own window.
    void OnClickBackHomeBtn();

    // The icon template of an item ("FlyObj/..."); null for types without one.
    engine::GameObject* GetFlyObj(BingoNodeType type) const;
    engine::Transform* tempObjParent() const;  // "TempObjParent", or the layer itself

    // Page buttons: "ChangeCard" with "TwoPage" (3 or 4 cards) or "ThreePage" (5 or 6); none for 2 cards or
    // fewer.
    void InitPageSlider(std::int32_t cardCount);
    void UpdatePageButtons(std::int32_t page);  // 1-based
    void DoAddPage();                           // the next page, wrapping; only while paging is allowed
    void DoChangePage(std::int32_t page);       // 0-based; only while paging is allowed

    // Rising labels from a world position: "+n XP", "+n", or a template with a text.
    void ShowFlyXp(engine::Vector3 startPos, std::int32_t amount);
    void ShowFlyCoin(engine::Vector3 startPos, std::int32_t amount);
    void ShowFlayAdd(engine::Vector3 startPos, engine::GameObject* temp, const std::string& text);
    // "GameTime/TimeAddEeffect" and "GameTime/TimeReduceEeffect" with +n or -n.
    void ShowTimeAddEffect(std::int32_t amount);
    void ShowTimeReduceEffect(std::int32_t amount);
    // count copies of a template, one every delay seconds, each flying from start to end in time seconds; the
    // callback runs whenever a copy lands once all were made.
    void ShowCotiuneFlayObj(engine::GameObject* temp, engine::Vector3 startPos, engine::Vector3 endPos,
                            float time, float delay, std::int32_t count, std::function<void()> callback);
    void ShowBingoEffect(engine::Vector3 position, std::int32_t effectNumber);  // 1 to 5

protected:
    virtual void ChildAwake() {}
    virtual void ChildStart() {}

    engine::GameObject* FindPart(std::string_view path) const;  // a child by path, inactive ones too

    std::array<engine::Ref<engine::GameObject>, 5> ballPrefabs;  // "Ballprefabs" children, in BallColor order
    engine::Ref<engine::GameObject> m_BallShowPos;               // "Ball/Target"
    engine::Ref<engine::GameObject> m_BallAnimaTionCreatePos;    // "Ball/AnimaCreatePos"
    engine::Ref<engine::GameObject> m_BallAnimaTionDestroyPos;   // "Ball/AnimDestroyPos"

private:
    void ShowTimeEffect(engine::GameObject* temp, std::int32_t amount);
    void InitToolsUI();
    void FinishCurrentBall(engine::Ref<engine::GameObject> next, engine::Ref<engine::GameObject> previous,
                           std::int32_t number);

    static inline engine::Ref<BingoToolUiCtrl> s_instance;
    engine::Ref<engine::GameObject> m_FlyObj;
    engine::Ref<engine::Transform> m_TempObjParent;
    engine::Ref<engine::GameObject> m_ReduceTimeEffect;
    engine::Ref<engine::GameObject> m_AddTimeEffect;
    engine::Ref<engine::GameObject> _changePagePart;
    engine::Ref<engine::GameObject> _nowUsePagePart;
    engine::Ref<engine::GameObject> m_CurrentBall;
    engine::Ref<engine::GameObject> m_BallBackGround;  // "Ball/Background"
    bool m_BallBackgroundIsRota = false;
    engine::Vector3 m_BallBackgroundRotaSpeed{0, 0, -30};       // degrees per second, clockwise
    engine::Ref<engine::Text> m_TimeText;                       // "GameTime/Time"
    engine::Ref<engine::Button> m_BackHomeBtn;                  // "BackHome"
    std::vector<engine::Ref<engine::GameObject>> bingoEffects;  // "BingoEffect" children, at most five
    engine::Ref<engine::Toggle> _autoSelectButton;              // "AutoSelect"
};
