/*
 * Lays the number board, bonus pool, purchase offers and game-over tip over the game screen. The
 * screen's events drive it: an announced ball colours its number, the end of the balls swaps the
 * board for the rocket button, and added balls swap it back. UpdateRedingRightShow is the one
 * place that settles which of board, rocket button and winner list holds the right side. The
 * pool's coins, diamond count and first diamond time live in the player data; this class displays
 * them and clears the diamonds when their time is up.
 */
#include "rooms/VdioBingoReadingUICtrl.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/SchudleManger.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIType.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "rooms/VdioBingoToolsUICtrl.h"
#include "round/BingoToolUiCtrl.h"
#include "round/WinPlayerListUICtrl.h"

namespace {

constexpr int boardSlideX = 170;  // local units the board moves out by

// Pads one-digit values: 7 becomes "07", 12 stays "12".
std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// Gives no value when the stored text is absent, empty or not entirely a number. Callers take that
// as no pool having started.
std::optional<engine::DateTime> FirstDiamondTime() {
    const std::optional<std::string> stored = PlayerDataMannager::PlayerGetFirstGetGameDiamonTime();
    if (!stored || stored->empty()) return std::nullopt;
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), ticks);
    // The whole text must be consumed: "12x" stops at the x and is refused.
    if (error != std::errc() || end != stored->data() + stored->size()) return std::nullopt;
    return engine::DateTime(ticks, engine::DateTimeKind::Local);
}

}  // namespace

// One colour for each block of 15 numbers, picked by (number - 1) / 15: 1 to 15 use the first, 61
// to 75 the last.
const std::array<engine::Color, 5> VdioBingoReadingUICtrl::panelNumberShowColor{
    engine::Color{248 / 256.0f, 23 / 256.0f, 22 / 256.0f, 1},
    engine::Color{143 / 256.0f, 184 / 256.0f, 255 / 256.0f, 1},
    engine::Color{152 / 256.0f, 48 / 256.0f, 215 / 256.0f, 1},
    engine::Color{236 / 256.0f, 165 / 256.0f, 53 / 256.0f, 1},
    engine::Color{45 / 256.0f, 198 / 256.0f, 70 / 256.0f, 1}};

VdioBingoReadingUICtrl* VdioBingoReadingUICtrl::Instance() {
    return dynamic_cast<VdioBingoReadingUICtrl*>(BingoTimeReadingUICtrl::instance());
}

std::string VdioBingoReadingUICtrl::FormatPoolTime(engine::TimeSpan left) {
    // An overdue window gives a zero or negative span, which is shown as zeros. Five minutes and
    // nine seconds read "00:05:09".
    if (left.Ticks() <= 0) return "00:00:00";
    return TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

// ---- creation ----

void VdioBingoReadingUICtrl::ChildAwake() {
    _buyAddBallUI = FindPart("BuyAddBall");
    if (engine::GameObject* content = FindPart("BuyAddBall/content"))
        _buyAddBallContent = &content->transform();
    if (engine::GameObject* board = FindPart("NumberShow")) _numberShowPanel = &board->transform();
    _panelNumberShowAndHiddenButton = FindPart("NumberShow/HiddenAndShow");
    if (engine::GameObject* pool = FindPart("NumberShow/BunsPooL")) m_BunsPooL = &pool->transform();
    if (engine::GameObject* list = FindPart("NumberShow/BunsPooL/DiamondList"))
        m_BunsDiamonList = &list->transform();
    if (engine::GameObject* t = FindPart("NumberShow/BunsPooL/TimeText"))
        m_BunsTimeText = t->GetComponent<engine::Text>();
    if (engine::GameObject* t = FindPart("NumberShow/BunsPooL/Coin"))
        m_BunsCoinText = t->GetComponent<engine::Text>();
    m_BunsAddCoinText = FindPart("NumberShow/BunsPooL/AddCoinText");
    Bind("BuyAddBall/content/Buy", [this] { OnClickBuyAddBall(); });
    Bind("BuyAddBall/content/NoBuy", [this] { OnClickNoBuyAddBall(); });
    Bind("NumberShow/HiddenAndShow", [this] { OnClickPanelShowAndHidden(); });
    // This object is the template that ShowBunsAddCoinEffect copies, so it stays hidden itself.
    if (engine::GameObject* plus = m_BunsAddCoinText.Get()) plus->SetActive(false);
    // A new winner while balls are still called pushes the board out for the list. The hook outlives this
    // overlay; once it is gone the list slides itself in.
    engine::Ref<VdioBingoReadingUICtrl> self(this);
    WinPlayerListUICtrl::updateRedingRightShow = [self](bool isShowPanle) {
        if (VdioBingoReadingUICtrl* reading = self.Get())
            reading->UpdateRedingRightShow(isShowPanle);
        else if (WinPlayerListUICtrl* list = WinPlayerListUICtrl::instance.Get())
            list->ShowAndHidden(!isShowPanle);
    };
}

void VdioBingoReadingUICtrl::ChildStart() {
    InitPanelNumbers();
    // Must be read before the first slide, because both board positions are worked out from it.
    if (engine::Transform* board = _numberShowPanel.Get()) _panelNumberShowPos = board->position();
    if (VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance()) {
        // The board is coloured on the announcement, together with the spoken number.
        screen->onChangeNumberBall.AddListener([this](int n) { OnChangeNumber(n); }, this);
        screen->onChangeBallUseUp.AddListener([this] { OnChangeNumberUseUp(); }, this);
        screen->onAddNumber.AddListener([this](int c) { OnAddNumber(c); }, this);
    }
    InitBoundsPool();
}

void VdioBingoReadingUICtrl::InitPanelNumbers() {
    engine::GameObject* numbers = FindPart("NumberShow/Numbers");
    if (!numbers || numbers->transform().childCount() == 0) return;
    // The first child is the template for all 75 cells and is hidden after its size and place are
    // set as the pattern.
    engine::GameObject& cell = numbers->transform().GetChild(0)->gameObject();
    cell.SetActive(false);
    engine::Vector2 size{0, 0};
    if (auto* rect = cell.GetComponent<engine::RectTransform>()) size = rect->sizeDelta();
    const engine::Vector3 origin = cell.transform().localPosition;
    for (int i = 0; i < 75; ++i) {
        engine::GameObject* copy = ProjectCommonFunction::CreateObj(cell, numbers, true);
        if (!copy) continue;
        // Fills columns of 15 from top to bottom. For i = 17 the column is 1 and the row is 2, so
        // the number 18 sits one cell right and two cells down from the template.
        copy->transform().localPosition = origin + engine::Vector3{size.x * (i / 15), -size.y * (i % 15), 0};
        engine::Text* text = copy->GetComponentInChildren<engine::Text>(true);
        if (text) text->text = std::to_string(i + 1);
        // Stored even when the copy has no text, so that the entry for a number stays at number -
        // 1.
        _panelNumbers.emplace_back(text);
    }
}

// ---- board ----

void VdioBingoReadingUICtrl::OnChangeNumber(int number) {
    // Also covers a board that was never built, whose list is empty.
    if (number < 1 || number > static_cast<int>(_panelNumbers.size())) return;
    if (engine::Text* text = _panelNumbers[number - 1].Get())
        text->color = panelNumberShowColor[(number - 1) / 15];
}

void VdioBingoReadingUICtrl::UpdateRedingRightShow(bool isShowPanle) {
    // Remembered for the toggle button, which asks for the opposite of this value.
    _panelNumberIsShow = isShowPanle;
    HideenAndShowPanel(isShowPanle);
    // The rocket button shares the board's space, so it is hidden whenever the board is in.
    if (isShowPanle)
        HideenBuyHuoJianButton();
    else
        ShowHuoJianByPanel();
    // The list takes the board's place unless the rocket button does.
    if (WinPlayerListUICtrl* list = WinPlayerListUICtrl::instance.Get())
        list->ShowAndHidden(!isShowPanle && !_CanShowHuoJian);
}

void VdioBingoReadingUICtrl::HideenAndShowPanel(bool isShow) {
    engine::Transform* board = _numberShowPanel.Get();
    if (!board) return;
    // The target comes from the stored start position, not the current one, so a switch in the
    // middle of a slide does not make the board drift.
    engine::Vector3 target = _panelNumberShowPos;
    // The slide is given in local units while MoveTo takes a world position. At a rate of 0.01 the
    // 170 units become 1.7.
    if (!isShow) target.x += boardSlideX * PlayerDataMannager::localToWroldRate.x;
    engine::MoveTo(*board, target, 0.5f);
    ProjectCommonFunction::UpdateButton(_panelNumberShowAndHiddenButton.Get(), isShow);
}

void VdioBingoReadingUICtrl::ShowHuoJianByPanel() {
    if (_CanShowHuoJian)
        ShowBuyHuoButton();
    else
        HideenBuyHuoJianButton();
}

void VdioBingoReadingUICtrl::OnClickPanelShowAndHidden() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    UpdateRedingRightShow(!_panelNumberIsShow);
}

void VdioBingoReadingUICtrl::OnChangeNumberUseUp() {
    // Set before the update below, which reads it to choose the rocket button over the winner
    // list.
    _CanShowHuoJian = true;
    UpdateRedingRightShow(false);
}

void VdioBingoReadingUICtrl::OnAddNumber(int) {
    // Balls are to be called again, so the rocket offer is withdrawn before the board returns.
    _CanShowHuoJian = false;
    UpdateRedingRightShow(true);
}

void VdioBingoReadingUICtrl::CenterPanel() {
    engine::Transform* board = _numberShowPanel.Get();
    engine::GameObject* centre = FindPart("NumberShow/CenterPanel");
    // The target object is a child of the board, so its position is read once, before the move
    // begins to carry it along.
    if (board && centre) engine::MoveTo(*board, centre->transform().position(), 0.5f);
}

// ---- bonus pool ----

void VdioBingoReadingUICtrl::ShowPoolCoin() {
    if (engine::Text* coin = m_BunsCoinText.Get())
        coin->text = PlayerGlobalData::GetMonoyString(PlayerDataMannager::PlayerGameCoinForDiamon(), ',', 3);
}

void VdioBingoReadingUICtrl::ShowBunsAddCoinEffect(int count) {
    if (!FirstDiamondTime()) return;  // no diamond was ever collected in this room: no pool yet
    // The stored total rises at once, while the text follows when the floating number is done. A
    // pool of 1200 is stored as 1250 immediately and shows 1250 two seconds later.
    PlayerDataMannager::PlayerGameCoinForDiamon(PlayerDataMannager::PlayerGameCoinForDiamon() + count);
    engine::GameObject* source = m_BunsAddCoinText.Get();
    engine::GameObject* parent = TempObjs() ? TempObjs() : &gameObject();
    engine::GameObject* plus =
        source ? ProjectCommonFunction::CreateObj(*source, parent, source->transform().position(), true)
               : nullptr;
    // With nothing to animate, the new total is shown straight away.
    if (!plus) {
        ShowPoolCoin();
        return;
    }
    if (auto* text = plus->GetComponent<engine::Text>()) {
        text->text = "+" + std::to_string(count);
        // Starts transparent, fades in for 1 s and out for the next. The rise and the scheduled
        // clean-up both take the same 2 s, so these times belong together.
        text->color.a = 0;
        engine::FadeTo(*text, 1, 1.0f);
        engine::FadeTo(*text, 0, 1.0f).SetDelay(1.0f);
    }
    engine::LocalMoveTo(plus->transform(), plus->transform().localPosition + engine::Vector3{0, 50, 0}, 2.0f);
    // The copy may be destroyed with its parent before the 2 s are over, so the clean-up tests it
    // first.
    engine::Ref<engine::GameObject> live(plus);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [this, live] {
                                               ShowPoolCoin();
                                               if (engine::GameObject* p = live.Get()) engine::Destroy(p);
                                           },
                                           this),
                                       2.0f, this);
}

void VdioBingoReadingUICtrl::InitBoundsPool() {
    ShowPoolCoin();
    const std::optional<engine::DateTime> first = FirstDiamondTime();
    m_IsShowBunsTime = false;
    if (engine::Text* time = m_BunsTimeText.Get()) time->text = "00:00:00";
    if (first) {
        m_FirstGetDiaminTime = *first;
        // Time left is the full window minus the time since the first diamond: a 10 h window
        // opened 4 h ago leaves 6 h.
        m_BunsTimeSpan = m_TotalTimeSpan - (engine::DateTime::Now() - m_FirstGetDiaminTime);
        if (m_BunsTimeSpan.Ticks() <= 0)
            ResetBunsDiamonData();  // the window ran out while the game was closed
        else
            m_IsShowBunsTime = true;
    }
    // Read after the expiry check, because ResetBunsDiamonData sets the count to 0 and the slots
    // must then come up dark.
    const int count = PlayerDataMannager::playerGameDiamonCount();
    for (int i = 0; i < 5; ++i) ShowDiamondSlot(i, i < count);
}

void VdioBingoReadingUICtrl::ChildUpdate() {
    // Without a running window there is nothing to count down.
    if (!m_IsShowBunsTime) return;
    m_CurrentBounUpTextTime += engine::Time::deltaTime;
    if (m_CurrentBounUpTextTime <= 1.0f) return;
    m_CurrentBounUpTextTime = 0;
    // Worked out from the clock on each refresh instead of being added up from frames, so slow
    // frames cause no error. The timer above merely limits the refresh to about once a second.
    const engine::TimeSpan left = m_TotalTimeSpan - (engine::DateTime::Now() - m_FirstGetDiaminTime);
    if (engine::Text* time = m_BunsTimeText.Get()) time->text = FormatPoolTime(left);
    if (left.Ticks() <= 0) ResetBunsDiamonData();
}

void VdioBingoReadingUICtrl::ResetBunsDiamonData() {
    for (int i = 0; i < 5; ++i) ShowDiamondSlot(i, false);
    m_IsShowBunsTime = false;
    if (engine::Text* time = m_BunsTimeText.Get()) time->text = "00:00:00";
    // The stored count is cleared with the slots, so the next diamond starts again at the first
    // one.
    PlayerDataMannager::playerGameDiamonCount(0);
}

void VdioBingoReadingUICtrl::ShowDiamondSlot(int index, bool isOn) {
    engine::Transform* list = m_BunsDiamonList.Get();
    // A list with fewer than five children ignores the slots it lacks.
    if (!list || index >= list->childCount()) return;
    ProjectCommonFunction::UpdateButton(&list->GetChild(index)->gameObject(), isOn);
}

void VdioBingoReadingUICtrl::StartPoolWindow() {
    // Reads the time from the player data, so it must already be stored when the first diamond
    // lands.
    if (std::optional<engine::DateTime> first = FirstDiamondTime()) {
        m_FirstGetDiaminTime = *first;
        m_IsShowBunsTime = true;
        m_CurrentBounUpTextTime = 0;
    }
}

void VdioBingoReadingUICtrl::ShowFlyDiamon(engine::Vector3 startPos) {
    // The pay-out of the fifth diamond already set the stored count back to 0.
    const int count = PlayerDataMannager::playerGameDiamonCount();
    const bool isFifth = count == 0 || count >= 5;
    // The count already includes the flying diamond: 2 means it goes to slot 1, while 0 or 5 means
    // it was the fifth and goes to slot 4.
    const int slot = isFifth ? 4 : count - 1;
    engine::Transform* list = m_BunsDiamonList.Get();
    BingoToolUiCtrl* layer = BingoToolUiCtrl::instance();
    engine::GameObject* source = layer ? layer->GetFlyObj(BingoNodeType::Diamond) : nullptr;
    // Without a target slot or a picture to copy, nothing flies and no slot is lit.
    if (!list || slot >= list->childCount() || !source) return;
    const engine::Vector3 target = list->GetChild(slot)->position();
    engine::GameObject* parent = TempObjs() ? TempObjs() : &gameObject();
    engine::GameObject* diamond = ProjectCommonFunction::CreateObj(*source, parent, startPos, true);
    if (!diamond) return;
    if (auto* image = diamond->GetComponentInChildren<engine::Image>(true)) {
        image->color = PlayerDataMannager::ToolsOnGirdColor;
        engine::ColorTo(*image, engine::Color::White(), 1.0f);
    }
    // Shrink, colour change and flight all last 1 s, the same as the delay after which the copy is
    // removed and the slot lights up.
    engine::ScaleTo(diamond->transform(), engine::Vector3{0.8f, 0.8f, 0.8f}, 1.0f);
    engine::MoveTo(diamond->transform(), target, 1.0f);
    engine::Ref<engine::GameObject> live(diamond);
    // Slot and count are captured at take-off, so a diamond collected during the flight does not
    // change where this one lands.
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function(
            [this, live, slot, count, isFifth] {
                if (engine::GameObject* d = live.Get()) engine::Destroy(d);
                ShowDiamondSlot(slot, true);
                // The first diamond opens the time window. The countdown begins on landing but is
                // measured from the stored time.
                if (count == 1) StartPoolWindow();
                // The full row stays lit for 2 s before it is cleared for the next round of
                // diamonds.
                if (isFifth)
                    SchudleManger::instance()->Schudle(
                        SchudleManger::Action(this, &VdioBingoReadingUICtrl::ResetBunsDiamonData), 2.0f,
                        this);
            },
            this),
        1.0f, this);
}

// ---- game over ----

void VdioBingoReadingUICtrl::VidoBingoTimeGameOver(std::function<void()> callback) {
    DoGameOver(std::move(callback));  // the same tip, sound and 3 s as the base flow
}

void VdioBingoReadingUICtrl::VidoBingoTimeGameOverNoDelay() {
    // The tip appears at once and the summary follows after 3 s. The screen is looked up again at
    // that point, since it may have been closed.
    if (engine::GameObject* tip = m_GameOverTip.Get()) tip->SetActive(true);
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function(
            [] {
                if (VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance())
                    screen->ColoseGameUI(UIType::BingoTimeSumary);
            },
            this),
        3.0f, this);
}

// ---- add-ball offer and the rocket's decline ----

void VdioBingoReadingUICtrl::ShowBuyAddBall() {
    engine::GameObject* offer = _buyAddBallUI.Get();
    engine::Transform* content = _buyAddBallContent.Get();
    if (!offer) return;
    offer->SetActive(true);
    if (!content) return;
    // Starts from nothing on every opening, so a panel left at any scale still grows to full size.
    // The z scale stays 1.
    content->localScale = {0, 0, 1};
    engine::ScaleTo(*content, engine::Vector3{1, 1, 1}, 0.3f).SetEase(engine::Ease::Linear);
}

// Hides the panel after the same 0.3 s the content takes to shrink. The content is left at scale
// 0, so code that shows the panel again has to scale it up, as ShowBuyAddBall does.
void VdioBingoReadingUICtrl::ShrinkAndHide(engine::GameObject* panel, engine::Transform* content) {
    if (!panel) return;
    if (content) engine::ScaleTo(*content, engine::Vector3{0, 0, 1}, 0.3f).SetEase(engine::Ease::Linear);
    engine::Ref<engine::GameObject> live(panel);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [live] {
                                               if (engine::GameObject* p = live.Get()) p->SetActive(false);
                                           },
                                           this),
                                       0.3f, this);
}

void VdioBingoReadingUICtrl::HiddenBuyAddBall() {
    ShrinkAndHide(_buyAddBallUI.Get(), _buyAddBallContent.Get());
}

void VdioBingoReadingUICtrl::OnClickNoBuyAddBall() {
    SoundManager::instance()->PlayBingoSound(SoundType::close_menu);
    HiddenBuyAddBall();
}

void VdioBingoReadingUICtrl::OnClickBuyAddBall() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // An offer still open when the round ends can be tapped, but buys nothing.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    BuyAddBallSucess();
}

void VdioBingoReadingUICtrl::BuyAddBallSucess() {
    if (VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance()) {
        // This only schedules the three balls for 1 s later. The countdown therefore has to be
        // cancelled right here, or it could end the round within that second.
        screen->AddNumberBall(3);
        screen->RemoveCallNumberFinishWait();
    }
    HiddenBuyAddBall();
}

void VdioBingoReadingUICtrl::OnNoBuyHuoJian() {
    SoundManager::instance()->PlayBingoSound(SoundType::close_menu);
    engine::GameObject* offer = m_BuyHouJian.Get();
    engine::GameObject* content = FindPart("BuyHuoJian/content");
    // Without a content object the offer is still hidden, only without the shrinking.
    ShrinkAndHide(offer, content ? &content->transform() : nullptr);
}
