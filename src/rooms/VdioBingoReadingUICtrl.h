#pragma once
// The video-bingo reading overlay beside the cards: the 75-number board that colours each called number and
// slides out for the winner list or the rocket button, the room's bonus pool (pot, five diamond slots,
// 24-hour window from the first diamond), the video-bingo game-over tips and the add-ball offer. Built on the
// round-flow overlay. Owned by the game screen's window; its tweens and delays are tied to it or to their
// copies. The pool's state lives in the room record, not here. Main thread only.

#include <array>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "round/BingoTimeReadingUICtrl.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class VdioBingoGameUICtrl;
class VdioBingoToolsUICtrl;

class VdioBingoReadingUICtrl : public BingoTimeReadingUICtrl {
public:
    // The live overlay when it is a video-bingo one, else null.
    static VdioBingoReadingUICtrl* Instance();
    static const std::array<engine::Color, 5> panelNumberShowColor;  // by column
    // hours:minutes:seconds, two digits each, days dropped; "00:00:00" at or below zero.
    static std::string FormatPoolTime(engine::TimeSpan left);

    void ShowBunsAddCoinEffect(int count);
    void ShowFlyDiamon(engine::Vector3 startPos) override;
    void VidoBingoTimeGameOver(std::function<void()> callback);
    void VidoBingoTimeGameOverNoDelay();
    void UpdateRedingRightShow(bool isShowPanle);
    void ShowBuyAddBall();
    void HiddenBuyAddBall();
    void BuyAddBallSucess();
    void CenterPanel();

    void OnClickPanelShowAndHidden();
    void OnClickBuyAddBall();
    void OnClickNoBuyAddBall();

    bool panelNumberIsShow() const { return _panelNumberIsShow; }
    bool isShowBunsTime() const { return m_IsShowBunsTime; }
    const std::vector<engine::Ref<engine::Text>>& panelNumbers() const { return _panelNumbers; }

protected:
    void ChildAwake() override;
    void ChildStart() override;
    void ChildUpdate() override;
    void OnNoBuyHuoJian() override;

private:
    void InitPanelNumbers();
    void InitBoundsPool();
    void ResetBunsDiamonData();
    void ShowDiamondSlot(int index, bool isOn);
    void OnChangeNumber(int number);
    void OnChangeNumberUseUp();
    void OnAddNumber(int count);
    void HideenAndShowPanel(bool isShow);
    void ShowHuoJianByPanel();
    void ShowPoolCoin();
    void StartPoolWindow();
    void ShrinkAndHide(engine::GameObject* panel, engine::Transform* content);

    engine::Ref<engine::GameObject> _buyAddBallUI;
    engine::Ref<engine::Transform> _buyAddBallContent;
    engine::Ref<engine::Transform> _numberShowPanel;
    std::vector<engine::Ref<engine::Text>> _panelNumbers;
    engine::Ref<engine::GameObject> _panelNumberShowAndHiddenButton;
    bool _panelNumberIsShow = true;
    engine::Vector3 _panelNumberShowPos;
    engine::Ref<engine::Transform> m_BunsPooL;
    engine::Ref<engine::Transform> m_BunsDiamonList;
    engine::Ref<engine::Text> m_BunsTimeText;
    engine::DateTime m_FirstGetDiaminTime;
    bool m_IsShowBunsTime = false;
    engine::TimeSpan m_BunsTimeSpan;
    float m_CurrentBounUpTextTime = 0;
    engine::TimeSpan m_TotalTimeSpan = engine::TimeSpan::FromHours(24);
    engine::Ref<engine::Text> m_BunsCoinText;
    engine::Ref<engine::GameObject> m_BunsAddCoinText;
    bool _CanShowHuoJian = false;
};
