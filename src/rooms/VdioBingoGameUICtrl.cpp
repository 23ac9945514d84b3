/*
 * Runs one round as a chain of timed steps driven by the ball caller. The ball list is drawn at
 * creation, and GameStart hands it to the caller or leaves the round to the tutorial. A called
 * ball is shown first and announced a second later through onChangeNumberBall, which both the
 * number board and auto-daub follow. After the last ball a countdown leads to DoGameOver unless an
 * extra ball or the rocket cancels it. The paths share the global game state: Stop holds back the
 * countdown and DoGameOver, and GameOver makes a second ending return at once.
 */
#include "rooms/VdioBingoGameUICtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/GameTaskMananger.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "rooms/VdioBingoReadingUICtrl.h"
#include "rooms/VdioBingoToolsUICtrl.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoNumberCreater.h"
#include "round/BingoTimeGird.h"
#include "round/CallNumberManager.h"
#include "round/ToolsPowerUICtrl.h"
#include "round/VidoGameTouristGuideUICtrl.h"
#include "round/WinPlayerListUICtrl.h"

namespace {

// Positions in card 0's numbers of the tutorial's four balls: column 2 without the free centre.
constexpr std::array<int, 4> touristGuideBallIndexes{14, 13, 11, 10};
// Ending steps 3 to 6 daubs the four tutorial balls in turn. EndGuide takes the ball index as step
// - 3, so these steps must stay consecutive and match the number of balls.
constexpr int touristGuideStep = 3;
constexpr int touristGuideEndStep = 8;

// Dereferences the manager without a test, so it must exist whenever this is called. OnDestroy
// tests the pointer itself instead.
CallNumberManager& Caller() {
    return *CallNumberManager::instance();
}

}  // namespace

VdioBingoGameUICtrl* VdioBingoGameUICtrl::Instance() {
    return dynamic_cast<VdioBingoGameUICtrl*>(BingoGameUiCtrl::instance());
}

VdioBingoToolsUICtrl* VdioBingoGameUICtrl::toolUI() const {
    return _toolUICtrl.Get();
}

VdioBingoReadingUICtrl* VdioBingoGameUICtrl::readingUI() const {
    return _readingUICtrl.Get();
}

// ---- creation and round start ----

void VdioBingoGameUICtrl::ChildAwake() {
    // Drawn here because ChildStart shows the list's size and GameStart passes the list to the
    // caller.
    callNumbers = BingoNumberCreater::CreateSystemCallNumber(callNumberCount);
    // The winner list sits in the round layer, beside the caller; it asks through this hook whether the
    // last ball has gone (a winner then no longer pushes the board out).
    WinPlayerListUICtrl::callNumberIsFinish = [] {
        // With no caller the answer is false, as if balls were still to come.
        CallNumberManager* caller = CallNumberManager::Existing();
        return caller && caller->CallNumberIsFinish();
    };
}

void VdioBingoGameUICtrl::ChildStart() {
    // A cast gives null when the overlay is absent or of another type. The round still runs then,
    // because later uses go through toolUI and readingUI and test the result.
    _toolUICtrl = dynamic_cast<VdioBingoToolsUICtrl*>(BingoToolUiCtrl::instance());
    _readingUICtrl = dynamic_cast<VdioBingoReadingUICtrl*>(BingoTimeReadingUICtrl::instance());
    if (!_toolUICtrl || !_readingUICtrl)
        engine::Console::Warning(Describe() +
                                 ": the video-bingo tools and reading overlays are missing; check the "
                                 "window's GameMainUICtrl paths");
    // Auto-daub follows the announcement of a ball, not its first appearance, so a number is
    // spoken before it is daubed.
    onChangeNumberBall.AddListener([this](int number) { DoAutoSelectNumber(number); }, this);
    if (VdioBingoToolsUICtrl* tools = toolUI()) {
        // The tutorial's round calls its four balls only.
        const bool tutorial =
            TouristGuideManager::GetTouristGuideState(touristGuideStep) != TouristGuideCode::FinishTorist;
        // Shows 4 while the tutorial is not finished and otherwise the size of the drawn list,
        // normally 29.
        tools->ShowLeftNumber(static_cast<int>(tutorial ? touristGuideBallIndexes.size() : callNumbers.size()));
        if (TouristGuideManager::GetTouristGuideState(touristGuideStep) == TouristGuideCode::UnFinishTorist)
            tools->ShowAutoSelectButton(false);
    }
}

void VdioBingoGameUICtrl::ShowReading() {
    // The overlay keeps this callback while it counts, so it holds a Ref and does nothing if the
    // screen has gone by then.
    engine::Ref<VdioBingoGameUICtrl> self(this);
    if (VdioBingoReadingUICtrl* reading = readingUI())
        reading->ShowReading123([self] {
            if (VdioBingoGameUICtrl* screen = self.Get()) screen->OnReadingFish();
        });
}

void VdioBingoGameUICtrl::GameStart() {
    BingoGameUiCtrl::GameStart();
    // The speed has to be set before the first ball is requested below.
    Caller().SetCallSpeed(PlayerDataMannager::callNumberSpeedToTime());
    if (TouristGuideManager::GetTouristGuideState(touristGuideStep) != TouristGuideCode::FinishTorist) {
        // StartGuide then fills the caller with the tutorial's balls, so the drawn list must not
        // be started as well.
        TouristGuideManager::ToristGuide(touristGuideStep, this);
        return;  // the tutorial drives the round
    }
    Caller().StartCallNumber(callNumbers, true);
}

// ---- balls ----

void VdioBingoGameUICtrl::OnCallNumber(int, std::int32_t number) {
    // Timeline of one ball: shown at 0 s, spoken and announced at 1 s, auto-daubed at 1.5 s, moved
    // to the rail at 2 s. Without the tools overlay there is no ball object, but the number is
    // still spoken and announced.
    VdioBingoToolsUICtrl* tools = toolUI();
    engine::Ref<engine::GameObject> ball = tools ? tools->CreateBall(number) : nullptr;
    if (tools && ball) tools->PlayBallStartShowAnimation(*ball);
    if (tools) tools->ShowLeftNumber(Caller().SurplusCount());
    After(1.0f, [this, ball, number] { ShowCalledBall(ball, number); });
}

void VdioBingoGameUICtrl::ShowCalledBall(engine::Ref<engine::GameObject> ball, int number) {
    // Ball and overlay are tested again when the delay ends, since either may have been destroyed
    // in that second.
    After(1.0f, [this, ball] {
        VdioBingoToolsUICtrl* tools = toolUI();
        if (tools && ball) tools->AddBall(*ball.Get());
    });
    SoundManager::instance()->PlayNumber(number);
    // Drives the board's colouring in the reading overlay and DoAutoSelectNumber here.
    onChangeNumberBall.Invoke(number);
}

void VdioBingoGameUICtrl::DoAutoSelectNumber(int number) {
    // The setting is read for each ball, so switching it during the round takes effect from the
    // next announcement.
    if (PlayerDataMannager::vdioBingoIsAutoSelectNumber() != 1) return;
    // The cards are asked for after the delay, so one that was locked meanwhile is judged by its
    // state at that moment.
    After(0.5f, [this, number] {
        for (BingoGamePlaneCtrl* card : GetCanOprationPlane()) card->AutoSelectBallByNumber(number);
    });
}

// ---- daubs ----

bool VdioBingoGameUICtrl::OnPanelSelectNumber(BingoGamePlaneCtrl*, BingoGirdNode* node, std::int32_t) {
    if (!node) return false;
    // A tap counts as right only if the cell's number is in the caller's list of called numbers. A
    // ball can be in that list before it has been spoken, because the announcement comes a second
    // after the call.
    const auto& called = Caller().aleryCallNumbers;
    return std::find(called.begin(), called.end(), node->number) != called.end();
}

void VdioBingoGameUICtrl::OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                            std::int32_t type) {
    BingoGameUiCtrl::OnSelectRightNode(panel, node, type);
    if (!node) return;
    node->PlaySoundByType();
    node->SetNodeSelectd(true, true);
    node->ShowSelectAnimation(0);
    // A right daub adds 50 to the bonus pool, type 3 included, because this runs before the return
    // below. The overlay ignores it while no first diamond time is stored.
    if (VdioBingoReadingUICtrl* reading = readingUI()) reading->ShowBunsAddCoinEffect(50);
    if (type == 3) return;  // the free centre and the tutorial's daubs charge nothing
    After(0.1f, [] {
        if (ToolsPowerUICtrl* meter = ToolsPowerUICtrl::instance()) meter->UpDateToolsCharge();
    });
}

void VdioBingoGameUICtrl::OnSelectErrorNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node,
                                            std::int32_t type) {
    BingoGameUiCtrl::OnSelectErrorNode(panel, node, type);
    SoundManager::instance()->PlayBingoSound(SoundType::daub_wrong);
    engine::GameObject* text = node ? node->text.Get() : nullptr;
    // A shake already running is left to finish, so quick wrong taps do not pile up rotations on
    // the same text.
    if (text && !engine::IsTweening(*text)) engine::ShakeRotation(text->transform(), 0.5f, 10);
}

// ---- bingos and the end checks ----

void VdioBingoGameUICtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel,
                                                  const BingoGamePlaneCtrl::Cells& nodes, std::int32_t) {
    if (!panel) return;
    // The last argument asks for the big effect below four bingos. The implementation here ignores
    // it; it is there for overrides.
    ShowBingoEffect(panel, panel->BingoCount, panel->BingoCount < 4);
    for (BingoGirdNode* node : nodes)
        if (node) node->SetNodeItemType(BingoNodeType::BingoEffect, true);
    // In a level without a jackpot a card is closed to play from its fourth bingo on. Jackpot
    // levels leave it open.
    if (!PlayerGlobalData::GetLevelHasJackpot(-1) && panel->BingoCount >= 4)
        panel->SetPlaneCanOpration(false);
    // Must be set before CheckGameCanOver runs, which reads this flag first.
    if (panel->GetBingoCount(BingoType::ShapeBingo) >= 13) PlayerDataMannager::UserIsGetBigJiangDiao = true;
    // Several bingos may each schedule an ending. The first one to run sets GameOver and the
    // others return at once.
    if (CheckGameCanOver(panel)) After(3.0f, [this] { DoGameOver(); });
}

bool VdioBingoGameUICtrl::CheckGameCanOver(BingoGamePlaneCtrl*) {
    // This win ends the round in jackpot levels too, so it is tested before the jackpot rule.
    if (PlayerDataMannager::UserIsGetBigJiangDiao) return true;
    if (PlayerGlobalData::GetLevelHasJackpot(-1)) return false;
    // Empty card slots do not hold the round open. Cards with 5 and 6 bingos end it; one card
    // still at 3 keeps it going.
    return std::none_of(Panels.begin(), Panels.end(), [](const engine::Ref<BingoGamePlaneCtrl>& card) {
        return card && card->BingoCount < 5;
    });
}

void VdioBingoGameUICtrl::ShowBingoEffect(BingoGamePlaneCtrl* panel, int bingoCount, bool) {
    if (panel) panel->ShowBingoEffect(bingoCount);
}

// ---- after the last ball ----

void VdioBingoGameUICtrl::OnCallNumberFinish(int, const std::any&) {
    // The reading overlay answers this event by sliding the board out and offering the rocket.
    After(3.0f, [this] { onChangeBallUseUp.Invoke(); });
    if (VdioBingoToolsUICtrl* tools = toolUI())
        tools->ShowTime(static_cast<int>(PlayerDataMannager::VdioBingoCanuseTime));
    if (isWaitingFinish) return;  // one countdown at a time
    isWaitingFinish = true;
    waitRemaining = PlayerDataMannager::VdioBingoCanuseTime;
    // Matches the value ShowTime has just been given, so TickFinishWait does not send the same
    // second again.
    waitShownSeconds = static_cast<int>(waitRemaining);
}

void VdioBingoGameUICtrl::ChildUpdate() {
    // Carries out an ending that DoGameOver put off during a pause. It runs before the countdown,
    // which DoGameOver cancels.
    if (pendingGameOver && PlayerDataMannager::gameState() == GameState::PlayIng) DoGameOver();
    TickFinishWait();
}

// The end countdown counts game time while the round is played; a pause (menu, settings, bonus-pool tip)
// freezes it, so the round never ends under the settings panel.
void VdioBingoGameUICtrl::TickFinishWait() {
    if (!isWaitingFinish) return;
    const GameState state = PlayerDataMannager::gameState();
    // The round ended by another path, so the countdown is dropped without a second ending.
    if (state == GameState::GameOver) {
        isWaitingFinish = false;
        return;
    }
    if (state == GameState::Stop) return;
    waitRemaining -= std::max(engine::Time::deltaTime, 0.0f);
    // Rounded up so that 0 appears only when time is really out: 44.5 s left still shows 45, and
    // 43.9 s shows 44. The overlay is updated only when the whole second changes.
    const int shown = std::max(static_cast<int>(std::ceil(waitRemaining)), 0);
    if (shown != waitShownSeconds) {
        waitShownSeconds = shown;
        if (VdioBingoToolsUICtrl* tools = toolUI()) tools->ShowTime(shown);
    }
    if (waitRemaining > 0) return;
    // Cleared before DoGameOver so that an ending put off by a pause is not also requested by the
    // countdown on later frames.
    isWaitingFinish = false;
    DoGameOver();
}

void VdioBingoGameUICtrl::RemoveCallNumberFinishWait() {
    isWaitingFinish = false;
}

// ---- extra balls ----

void VdioBingoGameUICtrl::AddBingoNumber(int count) {
    // The draw may contain balls already in the round. The loop skips those, so no number is added
    // twice, and fewer than count are added if the draw runs out.
    const std::vector<std::int32_t> drawn = PlayerDataMannager::CreateNumbersForRange(1, 76, 74, true);
    int added = 0;
    for (std::int32_t n : drawn) {
        if (added >= count) break;
        if (std::find(callNumbers.begin(), callNumbers.end(), n) != callNumbers.end()) continue;
        callNumbers.push_back(n);
        ++added;
    }
    // The caller works on its own list, so the longer one has to be handed over before
    // SurplusCount is read. Three balls added to 29 make a list of 32.
    Caller().ResetNumbers(callNumbers);
    if (VdioBingoToolsUICtrl* tools = toolUI()) tools->ShowLeftNumber(Caller().SurplusCount());
}

void VdioBingoGameUICtrl::ToolsAddBingoNumber(std::int32_t count) {
    // Cancelled first, or the countdown could end the round before the extra ball is called.
    RemoveCallNumberFinishWait();
    AddBingoNumber(count);
    // During a pause the ball is only added to the list; the call and the rail movement below are
    // skipped.
    if (PlayerDataMannager::gameState() == GameState::Stop) return;
    After(0.5f, [] {
        // A pause or game over reached meanwhile keeps the ball for later (or for nobody).
        if (PlayerDataMannager::gameState() == GameState::PlayIng) Caller().DoCallNumber();
    });
    if (VdioBingoToolsUICtrl* tools = toolUI()) tools->MoveAddBall();
}

void VdioBingoGameUICtrl::AddNumberBall(int count) {
    After(1.0f, [this, count] {
        // The round may have ended during the delay, in which case no ball is added.
        if (PlayerDataMannager::gameState() == GameState::GameOver) return;
        AddBingoNumber(count);
        // Brings the number board back in and withdraws the rocket before the go signal is shown.
        onAddNumber.Invoke(count);
        engine::Ref<VdioBingoGameUICtrl> self(this);
        if (VdioBingoReadingUICtrl* reading = readingUI())
            reading->ShowReadGo([self] {
                // Resumed only in play: a paused round resumes through the state change.
                if (self && PlayerDataMannager::gameState() == GameState::PlayIng)
                    Caller().Contiune(true, false);
            });
    });
}

// ---- rocket ----

void VdioBingoGameUICtrl::UseHuoJian() {
    // The rocket takes over from the countdown, which would otherwise end the round during its
    // flight.
    RemoveCallNumberFinishWait();
    SoundManager::instance()->PlayBingoSound(SoundType::rocket);
    // Every existing card gets the rocket; the argument tells it whether it is on the page now
    // displayed.
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (BingoGamePlaneCtrl* card = Panels[i].Get()) card->UseHuoJian(IsNowPage(static_cast<int>(i)));
    if (VdioBingoReadingUICtrl* reading = readingUI()) reading->HideenBuyHuoJianButton();
}

// ---- game over ----

void VdioBingoGameUICtrl::DoGameOver() {
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    if (PlayerDataMannager::gameState() == GameState::Stop) {
        pendingGameOver = true;  // a paused round ends when play resumes, not under the settings or a tip
        return;
    }
    pendingGameOver = false;
    // Calling stops before the state changes and the results are gathered, so no further ball is
    // requested while the round closes.
    Caller().Stop();
    PlayerDataMannager::gameState(GameState::GameOver);
    RemoveCallNumberFinishWait();
    // Runs before the quest report, which sorts the cards by their BingoCount.
    UpDateAllBingoCount();
    UpdateTaskSystemData();
    engine::Ref<VdioBingoGameUICtrl> self(this);
    auto toSummary = [self] {
        if (VdioBingoGameUICtrl* screen = self.Get()) screen->ColoseGameUI(UIType::BingoTimeSumary);
    };
    // The overlay shows its game-over tip and then runs the callback. Without it the summary opens
    // at once, so the round cannot get stuck.
    if (VdioBingoReadingUICtrl* reading = readingUI())
        reading->VidoBingoTimeGameOver(toSummary);
    else
        toSummary();
}

// The ending of the tutorial's last step. Unlike DoGameOver it does not wait for a pause to end
// and sends no quest report.
void VdioBingoGameUICtrl::DoGameNoDelayOver() {
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    PlayerDataMannager::gameState(GameState::GameOver);
    UpDateAllBingoCount();
    SoundManager::instance()->PlayBingoSound(SoundType::round_over);
    if (VdioBingoReadingUICtrl* reading = readingUI())
        reading->VidoBingoTimeGameOverNoDelay();
    else
        ColoseGameUI(UIType::BingoTimeSumary);
}

void VdioBingoGameUICtrl::UpdateTaskSystemData() {
    // The array is static and keeps the last report, so it is cleared before counting. Cards with
    // 1, 3, 0 and 2 bingos give 1, 1, 1 in the first three entries; the card without a bingo
    // counts nowhere.
    taskValueUpdates.fill(0);
    for (const engine::Ref<BingoGamePlaneCtrl>& ref : Panels) {
        BingoGamePlaneCtrl* card = ref.Get();
        if (!card) continue;
        if (card->BingoCount == 1)
            ++taskValueUpdates[0];
        else if (card->BingoCount == 2)
            ++taskValueUpdates[1];
        else if (card->BingoCount > 2)
            ++taskValueUpdates[2];
    }
    taskValueUpdates[3] = 1;
    taskValueUpdates[4] = PlayerGlobalData::GetLevelHasJackpot(-1) ? 1 : 0;
    // The two arrays are paired by index, so their order must change together.
    for (std::size_t i = 0; i < taskCheckTypes.size(); ++i)
        GameTaskMananger::instance()->UpdateByTaskType(taskCheckTypes[i], taskValueUpdates[i], true);
}

void VdioBingoGameUICtrl::CloseUI() {
    UIManager::instance()->Close(GameTypeMannager::VdioBingoMainGameAsset());
}

void VdioBingoGameUICtrl::OnDestroy() {
    BingoGameUiCtrl::OnDestroy();
    // The caller outlives screens: a screen that goes takes its round's calling with it.
    if (CallNumberManager* caller = CallNumberManager::instance()) caller->Stop();
}

// ---- tutorial ----

void VdioBingoGameUICtrl::StartGuide(int index) {
    // With auto-daub off, a cell stays open until EndGuide daubs it in the guide's order.
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(0);
    if (VdioBingoToolsUICtrl* tools = toolUI()) tools->ShowAutoSelectButton(false);
    if (index != touristGuideStep || Panels.empty() || !Panels[0]) return;
    // Taps on the cards are blocked so that the player cannot daub out of step with the script.
    for (const engine::Ref<BingoGamePlaneCtrl>& card : Panels)
        if (card && card->Grid()) card->Grid()->girdCanClick = false;
    const auto& numbers = Panels[0]->PanelNumber();
    touristGuideBalls.clear();
    for (int i : touristGuideBallIndexes)
        if (i < static_cast<int>(numbers.size())) touristGuideBalls.push_back(numbers[i]);
    // The round's own list starts with the same four balls, so AddBingoNumber would recognise them
    // and not draw them again.
    for (std::size_t i = 0; i < touristGuideBalls.size() && i < callNumbers.size(); ++i)
        callNumbers[i] = touristGuideBalls[i];
    // A fresh list: the caller still holds the last round's balls.
    Caller().Claern();
    Caller().ResetNumbers(touristGuideBalls);
    // Calls the first ball. EndGuide requests the other three, one after each daub.
    Caller().DoCallNumber();
    std::vector<engine::Vector3> markers;
    for (std::int32_t ball : touristGuideBalls) {
        BingoGamePlaneCtrl::Cells cells = Panels[0]->GetNodesByNumber(ball, false);
        // World positions of the cells the guide will point at, in ball order.
        if (!cells.empty() && cells.front()->nodeObj) markers.push_back(cells.front()->nodeObj->position());
    }
    if (VidoGameTouristGuideUICtrl* guide = VidoGameTouristGuideUICtrl::instance())
        guide->SetMarkers(markers);
    After(1.0f, [] {
        if (VidoGameTouristGuideUICtrl* guide = VidoGameTouristGuideUICtrl::instance())
            guide->ShowArrowAndButton();
    });
}

void VdioBingoGameUICtrl::EndGuide(int index) {
    if (index == touristGuideEndStep) {
        DoGameNoDelayOver();
        return;
    }
    // Steps 3, 4, 5 and 6 stand for balls 0, 1, 2 and 3; other steps need no daub.
    if (index < touristGuideStep || index > 6) return;
    const std::size_t ball = static_cast<std::size_t>(index - touristGuideStep);
    BingoGamePlaneCtrl* card = Panels.empty() ? nullptr : Panels[0].Get();
    if (card && ball < touristGuideBalls.size()) {
        BingoGamePlaneCtrl::Cells nodes = card->GetNodesByNumber(touristGuideBalls[ball], false);
        // Type 3 marks a scripted daub, which OnSelectRightNode does not count towards the tools
        // charge.
        if (!nodes.empty()) card->AutoSelectNode(3, nodes.front(), true);
    }
    // All four balls are daubed, so the guide jumps to its end step instead of calling another
    // ball.
    if (index == 6) {
        After(2.0f, [this] { TouristGuideManager::ToristGuide(touristGuideEndStep, this); });
        return;
    }
    // Leaves 2 s for the daub to be seen, calls the next ball, and lets the guide go on 1 s later,
    // when that ball is announced.
    After(2.0f, [this] {
        Caller().DoCallNumber();
        After(1.0f, [] {
            if (VidoGameTouristGuideUICtrl* guide = VidoGameTouristGuideUICtrl::instance())
                guide->ContiuneTouristGuide();
        });
    });
}
