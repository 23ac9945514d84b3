/*
 * Moves called balls from the stage to a short rail and handles what follows when the balls run
 * out. A ball is first shown by PlayBallStartShowAnimation and later handed to AddBall, which puts
 * it at the front of the rail and shifts the others along. The game screen's two events drive the
 * end state: running out swaps the meter for the countdown panel and may offer the add-ball
 * button, and added balls swap them back. One hint hand serves both the menu and the countdown, so
 * showing it for one moves it away from the other.
 */
#include "rooms/VdioBingoToolsUICtrl.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "player/PlayerDataMannager.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "rooms/VdioBingoReadingUICtrl.h"
#include "rooms/VdioBingoSetUICtrl.h"
#include "round/ToolsPowerUICtrl.h"

namespace {

void PlayClip(engine::GameObject& go, std::string_view clip) {
    if (auto* animation = go.GetComponent<engine::Animation>()) animation->Play(clip);
}

// The power meter is a separate object reached through its own instance, which may not exist; then
// nothing happens.
void ShowMeter(bool isShow) {
    if (ToolsPowerUICtrl* meter = ToolsPowerUICtrl::instance()) meter->gameObject().SetActive(isShow);
}

}  // namespace

// A part missing from the template leaves its reference null, and the methods that use it check
// for that before acting.
void VdioBingoToolsUICtrl::ChildAwake() {
    if (engine::GameObject* ball = FindPart("Ball")) _showBall = &ball->transform();
    if (engine::GameObject* rail = FindPart("BallContaner")) _uiBallContainer = &rail->transform();
    _menuButton = FindPart("menu");
    _endGameButton = FindPart("GameTime/EndButton");
    _gameTimeObj = FindPart("GameTime");
    if (engine::GameObject* left = FindPart("NumberLeft"))
        _numberLeftText = left->GetComponent<engine::Text>();
    _addBallButtonTemp = FindPart("Ball/AddBallButton");
    _tipHand = FindPart("Hand");
    if (engine::GameObject* menu = _menuButton.Get())
        if (auto* button = menu->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { OnClickMenuButton(); }, this);
    if (engine::GameObject* end = _endGameButton.Get())
        if (auto* button = end->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { OnClickEndGame(); }, this);
}

void VdioBingoToolsUICtrl::ChildStart() {
    float width = 0;
    if (engine::GameObject* target = m_BallShowPos.Get())
        if (auto* rect = target->GetComponent<engine::RectTransform>()) width = rect->sizeDelta().x;
    // One rail step is the ball width plus a tenth as a gap, scaled to world units. A width of 100
    // at a rate of 0.01 gives 1.1, so the ball at place 3 rests 3.3 from the first place.
    _ballMoveDistance = {1.1f * width * PlayerDataMannager::localToWroldRate.x, 0, 0};
    _vdioBingoGameUICtrl = VdioBingoGameUICtrl::Instance();
    _vdioBingoReadingUI = VdioBingoReadingUICtrl::Instance();
    // Subscribes to both events that switch this overlay between its playing and its ended state.
    // Without the screen neither arrives.
    if (VdioBingoGameUICtrl* screen = _vdioBingoGameUICtrl.Get()) {
        screen->onChangeBallUseUp.AddListener([this] { OnChangeBallUseUp(); }, this);
        screen->onAddNumber.AddListener([this](int count) { OnAddNumber(count); }, this);
    }
}

// ---- stage and rail ----

void VdioBingoToolsUICtrl::PlayBallStartShowAnimation(engine::GameObject& ball) {
    if (engine::Transform* stage = _showBall.Get()) ball.SetParent(&stage->gameObject(), false);
    if (engine::GameObject* create = m_BallAnimaTionCreatePos.Get())
        ball.transform().SetPosition(create->transform().position());
    // The ball starts enlarged here; MoveRailBall brings it down to normal size on its way along
    // the rail.
    ball.transform().localScale = _ballStartShowScal;
    PlayClip(ball, "VdioNumberBall");
}

// Takes over the ball's place in the scene: it becomes a child of the rail and is destroyed from
// here once newer balls push it out.
void VdioBingoToolsUICtrl::AddBall(engine::GameObject& ball) {
    if (engine::Transform* rail = _uiBallContainer.Get()) ball.SetParent(&rail->gameObject(), true);
    _ballContainer.insert(_ballContainer.begin(), engine::Ref<engine::GameObject>(&ball));
    // Balls destroyed elsewhere leave empty references. They are dropped before the places are
    // counted, or they would leave gaps in the rail and push live balls out early.
    std::erase_if(_ballContainer, [](const engine::Ref<engine::GameObject>& b) { return !b; });
    const int n = static_cast<int>(_ballContainer.size());
    for (int i = 0; i < n; ++i) {
        // Held as a reference because the move may start up to half a second later, when the ball
        // could be gone. With six balls the oldest starts at 0 s and the newest at 0.5 s.
        engine::Ref<engine::GameObject> moved = _ballContainer[i];
        // The oldest moves first, each newer one 0.1 s after the one before.
        SchudleManger::instance()->Schudle(
            SchudleManger::Action::Function([this, moved, i] { MoveRailBall(moved, i); }, this),
            (n - 1 - i) * 0.1f, this);
    }
    // The surplus ball leaves the list at once, so the next call does not count it, but its object
    // lives on for the second its last move takes.
    if (n > _containerMaxCount) {
        engine::GameObject* oldest = _ballContainer.back().Get();
        _ballContainer.pop_back();
        if (oldest) engine::Destroy(oldest, 1.0f);  // after its move to the sixth place
    }
}

void VdioBingoToolsUICtrl::MoveRailBall(engine::Ref<engine::GameObject> ball, int place) {
    engine::GameObject* b = ball.Get();
    engine::GameObject* first = m_BallAnimaTionDestroyPos.Get();
    if (!b || !first) return;
    // Measured from the fixed first place and not from where the ball is now, so a ball still in
    // motion ends on its exact place.
    const engine::Vector3 target =
        first->transform().position() + _ballMoveDistance * static_cast<float>(place);
    engine::MoveTo(b->transform(), target, 1.0f).SetEase(engine::Ease::Linear);
    engine::ScaleTo(b->transform(), engine::Vector3{1, 1, 1}, 1.0f).SetEase(engine::Ease::Linear);
    PlayClip(*b, "VdioBallRotation");
}

void VdioBingoToolsUICtrl::ShowLeftNumber(int count) {
    if (engine::Text* text = _numberLeftText.Get()) text->text = std::to_string(count);
}

// ---- end of the balls and extra balls ----

void VdioBingoToolsUICtrl::OnChangeBallUseUp() {
    ShowMeter(false);
    if (engine::GameObject* time = _gameTimeObj.Get()) time->SetActive(true);
    TimeTipShowHand();
    if (_isShowAddBallButton) ShowAddBallButton();
}

// Offers the button at most once in the life of this overlay, however often the balls are used up.
void VdioBingoToolsUICtrl::ShowAddBallButton() {
    if (_showAddBallTimes > 0) return;
    engine::GameObject* source = _addBallButtonTemp.Get();
    engine::Transform* stage = _showBall.Get();
    if (!source || !stage) return;
    // Counted only after the template and stage are found, so a call that lacks either does not
    // use up the single offer.
    ++_showAddBallTimes;
    engine::GameObject* button = ProjectCommonFunction::CreateObj(*source, &stage->gameObject(), true);
    if (!button) return;
    if (auto* click = button->GetComponent<engine::Button>()) {
        engine::Ref<engine::GameObject> live(button);
        click->onClick.AddListener([this, live] { OnClickAddBallButton(live.Get()); }, this);
    }
    button->transform().localScale = {1.2f, 1.2f, 1};
    PlayClip(*button, "VdioNumberBall");
    _nowAddBallOBj = button;
}

void VdioBingoToolsUICtrl::OnClickAddBallButton(engine::GameObject* button) {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // After game over the press only clicks: the offer stays closed and the button stays visible.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    _isShowAddBallButton = false;
    if (VdioBingoReadingUICtrl* reading = _vdioBingoReadingUI.Get()) reading->ShowBuyAddBall();
    if (button) button->SetActive(false);
}

// Sends an offer button that was not pressed onto the rail like a ball. A pressed one was hidden
// by OnClickAddBallButton and fails the active check, so it stays behind.
void VdioBingoToolsUICtrl::MoveAddBall() {
    engine::GameObject* button = _nowAddBallOBj.Get();
    if (!button || !button->activeSelf()) return;
    // Cleared before the handover so that a second call cannot put the same button on the rail
    // twice.
    _nowAddBallOBj = nullptr;
    AddBall(*button);
}

// Undoes OnChangeBallUseUp when extra balls arrive: the meter returns and the countdown panel and
// hand go. The count itself is not needed.
void VdioBingoToolsUICtrl::OnAddNumber(int) {
    if (VdioBingoReadingUICtrl* reading = _vdioBingoReadingUI.Get()) reading->HideenBuyHuoJianButton();
    ShowMeter(true);
    if (engine::GameObject* time = _gameTimeObj.Get()) time->SetActive(false);
    TimeTipHiddenHand();
}

// ---- hints ----

void VdioBingoToolsUICtrl::TimeTipShowHand() {
    // The key is written when the end button is pressed, so until then the hint comes back each
    // time the balls run out.
    if (engine::Prefs::HasKey(vdioBingoShowTipHandKey)) return;
    engine::GameObject* hand = _tipHand.Get();
    engine::GameObject* time = _gameTimeObj.Get();
    if (!hand || !time) return;
    hand->SetActive(true);
    hand->transform().SetPosition(time->transform().position());
}

void VdioBingoToolsUICtrl::TimeTipHiddenHand() {
    if (engine::GameObject* hand = _tipHand.Get()) hand->SetActive(false);
}

void VdioBingoToolsUICtrl::ShowTipMuenButton() {
    if (engine::Prefs::HasKey(vdioBingoShowTipMuenKey)) return;
    // Saved before the parts are checked, so this hint gets one chance per installation even if
    // the hand or the menu is missing.
    engine::Prefs::SetInt(vdioBingoShowTipMuenKey, 1);
    engine::GameObject* hand = _tipHand.Get();
    engine::GameObject* menu = _menuButton.Get();
    if (!hand || !menu) return;
    hand->SetActive(true);
    hand->transform().SetPosition(menu->transform().position());
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &VdioBingoToolsUICtrl::TimeTipHiddenHand),
                                       10.0f, this);
}

// ---- menu and end ----

void VdioBingoToolsUICtrl::OnClickMenuButton() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    VdioBingoSetUICtrl::Show(VdioBingoSetUICtrl::RoundForm);
    TimeTipHiddenHand();
    // Only a running round is paused, so opening the menu after game over does not overwrite that
    // state. The settings window's close button turns the pause back into play.
    if (PlayerDataMannager::gameState() == GameState::PlayIng) PlayerDataMannager::gameState(GameState::Stop);
}

void VdioBingoToolsUICtrl::OnClickEndGame() {
    engine::Prefs::SetInt(vdioBingoShowTipHandKey, 1);
    TimeTipHiddenHand();
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    if (VdioBingoGameUICtrl* screen = _vdioBingoGameUICtrl.Get()) screen->DoGameOver();
}
