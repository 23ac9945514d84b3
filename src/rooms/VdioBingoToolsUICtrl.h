#pragma once
// The video-bingo tools overlay over the cards: the ball stage and the rail of the last five called balls,
// the balls left, the menu that pauses the round and opens the settings, the end-countdown panel with its end
// button, the add-ball button offered once when the balls are used up, and a hint hand. Built on the in-round
// display layer. Owned by the game screen's window; its moves and delays are tied to it or to the ball they
// move. Main thread only.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "round/BingoToolUiCtrl.h"

class VdioBingoGameUICtrl;
class VdioBingoReadingUICtrl;

class VdioBingoToolsUICtrl : public BingoToolUiCtrl {
public:
    static constexpr const char* vdioBingoShowTipHandKey = "vdioBingoShowTipHand";
    static constexpr const char* vdioBingoShowTipMuenKey = "vdioBingoShowTipMuen";
    static constexpr int _containerMaxCount = 5;

    void PlayBallStartShowAnimation(engine::GameObject& ball);
    void AddBall(engine::GameObject& ball);
    void ShowLeftNumber(int count);
    void MoveAddBall();
    void OnChangeBallUseUp();
    void OnAddNumber(int count);
    void ShowTipMuenButton();
    void OnClickMenuButton();
    void OnClickEndGame();
    void OnClickAddBallButton(engine::GameObject* button);

    const std::vector<engine::Ref<engine::GameObject>>& ballContainer() const { return _ballContainer; }
    engine::GameObject* addBallButton() const { return _nowAddBallOBj.Get(); }

protected:
    void ChildAwake() override;
    void ChildStart() override;

private:
    void ShowAddBallButton();
    void TimeTipShowHand();
    void TimeTipHiddenHand();
    void MoveRailBall(engine::Ref<engine::GameObject> ball, int place);

    std::vector<engine::Ref<engine::GameObject>> _ballContainer;  // newest first
    engine::Vector3 _ballMoveDistance;
    engine::Vector3 _ballStartShowScal{1.2f, 1.2f, 1.2f};
    engine::Ref<engine::Transform> _showBall;
    engine::Ref<engine::Transform> _uiBallContainer;
    engine::Ref<engine::GameObject> _menuButton;
    engine::Ref<engine::GameObject> _endGameButton;
    engine::Ref<engine::GameObject> _gameTimeObj;
    engine::Ref<engine::Text> _numberLeftText;
    engine::Ref<engine::GameObject> _addBallButtonTemp;
    engine::Ref<engine::GameObject> _tipHand;
    engine::Ref<VdioBingoGameUICtrl> _vdioBingoGameUICtrl;
    engine::Ref<VdioBingoReadingUICtrl> _vdioBingoReadingUI;
    bool _isShowAddBallButton = true;
    engine::Ref<engine::GameObject> _nowAddBallOBj;
    int _showAddBallTimes = 0;
};
