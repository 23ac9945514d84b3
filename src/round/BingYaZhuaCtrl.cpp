/*
 * Runs the bet screen from opening to Play or Home. Awake finds the parts and reads the room's bet
 * levels, Start hooks up the idle check, top bar and tutorial, and a delayed BuildControls selects
 * the last card count and a first bet. The choice lives in PlayerDataMannager (CardCount,
 * PerBitCardCount, TatalBetNumber), which each change writes before Refresh redraws the texts from
 * it. Update feeds the jackpot meanwhile. Play and Home shut each other out through isStarting and
 * isLeaving, and Play also waits for controlsBuilt.
 */
#include "round/BingYaZhuaCtrl.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/HashTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/SchudleManger.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/PlayerInputManager.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TopBarCtrl.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "round/RoundWindows.h"

namespace {

using Action = SchudleManger::Action;

}  // namespace

// ---- creation ----

void BingYaZhuaCtrl::Awake() {
    // A newer bet screen takes over this reference, so it points to the one whose Awake ran last.
    instance = engine::Ref<BingYaZhuaCtrl>(this);
    TouristGuideManager::betScreenGuide = TouristGuideHost(this);
    PlayerDataMannager::ResetOnGameStart();
    PlayerGlobalData::ResetOnGameStart();
    // Has to come before the blocks below: they reach buttons, images and the canvas group through
    // the references it fills, and skip whatever was not found.
    FindObjs();
    if (engine::Button* button = buyPowerButton.Get())
        button->onClick.AddListener([this] { OnClickBuyPower(); }, this);
    if (engine::Button* button = playButton.Get())
        button->onClick.AddListener([this] { OnCickStartGame(); }, this);
    if (engine::Button* button = dajiangTipButton.Get())
        button->onClick.AddListener([this] { OnClickDajiangTip(); }, this);
    if (engine::Button* button = tipCloseButton.Get())
        button->onClick.AddListener([this] { OnClickDaJiangTipClose(); }, this);

    const std::int32_t room = PlayerGlobalData::gameNowPlayLevel;
    if (engine::Image* image = background.Get()) image->sprite = PlayerGlobalData::LoadBackgroundSprite(room);
    if (engine::Image* image = title.Get())
        image->SetSprite(std::string(PlayerGlobalData::levelTitleSpritePath) + std::to_string(room));
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Starts invisible and fades in, so the window does not pop up at full strength.
        group->alpha = 0;
        engine::FadeTo(*group, 1, PlayerDataMannager::openUIUseTime);
    }
    // CanBet, GetPerCardBit and the Add and Reduce buttons all work on this copy, so it must be
    // filled before BuildControls runs. A room with too few levels still opens its screen; only
    // Play refuses.
    m_PerCardLevel = PlayerDataMannager::yaZhuLevel();
    if (!CanBet())
        engine::Console::Warning("Bet screen: room " + std::to_string(room) + " has " +
                                 std::to_string(m_PerCardLevel.size()) +
                                 " bet levels; a room needs at least two, so it cannot be played");
    SoundManager::instance()->PlayBingoSound(SoundType::background, true, true);
}

// The paths must match the prefab's child names letter for letter, odd spellings included. Users
// of these references test them first or hand them to SetText, so renaming a child here or in the
// prefab silently switches off that part of the screen.
void BingYaZhuaCtrl::FindObjs() {
    engine::Transform& root = transform();
    itemList = EngineExtention::FindPart<engine::Transform>(root, "YaZhuTip/UseCarList/ItemList");
    totalBet = EngineExtention::FindPart<engine::Text>(root, "YaZhuTip/UseCarList/TotalBet");
    addButton = EngineExtention::FindPart<engine::Button>(root, "YaZhuTip/UseCount/Add");
    reduceButton = EngineExtention::FindPart<engine::Button>(root, "YaZhuTip/UseCount/Reduce");
    perCardBet = EngineExtention::FindPart<engine::Text>(root, "YaZhuTip/UseCount/Count");
    mapCount = EngineExtention::FindPart<engine::Text>(root, "YaZhuTip/UseCount/MapCount");
    buyPowerButton = EngineExtention::FindPart<engine::Button>(root, "BuyButton/BuyPower");
    playButton = EngineExtention::FindPart<engine::Button>(root, "BuyButton/PlayBinoNow");
    jackpotObj = EngineExtention::FindPart<engine::GameObject>(root, "YaZhuTip/DaJiang/DajiangObj");
    jackpotText = EngineExtention::FindPart<engine::Text>(root, "YaZhuTip/DaJiang/DajiangObj/Text");
    dajiangTipButton = EngineExtention::FindPart<engine::Button>(root, "YaZhuTip/DaJiang/Tip");
    jackpotTip = EngineExtention::FindPart<engine::GameObject>(root, "DaJiangTip");
    jackpotTipStart = EngineExtention::FindPart<engine::Transform>(root, "DaJiangTip/StartPos");
    jackpotTipContent = EngineExtention::FindPart<engine::Transform>(root, "DaJiangTip/Content");
    tipCloseButton = EngineExtention::FindPart<engine::Button>(root, "DaJiangTip/Content/CloseButton");
    tipStartArrow = EngineExtention::FindPart<engine::GameObject>(root, "YaZhuTip/TipStartArrow");
    background = EngineExtention::FindPart<engine::Image>(root, "UnImprotant/Backround");
    title = EngineExtention::FindPart<engine::Image>(root, "YaZhuTip/UnImportant/Title");
    canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
    // The pay table has four entries. A shorter list leaves the remaining references empty, and
    // further children of a longer one are ignored.
    if (engine::Transform* list = root.Find("YaZhuTip/WinRewards/BingModleList"))
        for (int i = 0; i < 4 && i < list->childCount(); ++i)
            m_BingoModelNumbers[static_cast<std::size_t>(i)] =
                EngineExtention::FindPart<engine::Text>(*list->GetChild(i), "Number");
}

void BingYaZhuaCtrl::Start() {
    TipUIManagerCtrl::instance()->ShowCloudEffect(true, true);
    // Both ends of the tip's movement are taken as world positions before the tip is hidden;
    // closing it later moves the content to the first of them.
    if (engine::Transform* start = jackpotTipStart.Get()) _dajiangTipStartPos = start->position();
    if (engine::Transform* content = jackpotTipContent.Get()) _dajiangTipEndPos = content->position();
    if (engine::GameObject* tip = jackpotTip.Get()) tip->SetActive(false);
    if (engine::Image* image = title.Get()) image->SetNativeSize();
    // Subtracting the transformed origin removes the window's own position and leaves the world
    // length of one local unit on each axis. With an unrotated canvas scaled by 0.01 this gives
    // 0.01 per axis. BuildControls below uses it, and so does the rocket's flight on the cards, so
    // it has to be set before either runs.
    PlayerDataMannager::localToWroldRate =
        transform().TransformPoint({1, 1, 1}) - transform().TransformPoint({0, 0, 0});
    // OnLeisure is registered by object and method; StartGuide and OnDestroy build the same pair
    // again to take it off.
    PlayerInputManager::instance()->CheckLeisure(
        PlayerInputManager::LeisureCallback(this, &BingYaZhuaCtrl::OnLeisure), IdleSeconds);
    BindTopBar();
    // Until this call has run there is no valid bet, which is why OnCickStartGame checks
    // controlsBuilt.
    SchudleManger::instance()->Schudle(Action(this, &BingYaZhuaCtrl::BuildControls), ControlsDelay, this);
    TouristGuideManager::ToristGuide(2, this);
    if (engine::GameObject* obj = jackpotObj.Get()) obj->SetActive(PlayerGlobalData::GetLevelHasJackpot(-1));
    SchudleManger::instance()->Schudle(Action(this, &BingYaZhuaCtrl::CheckHowToPlay), HowToPlayCheckDelay,
                                       this);
}

void BingYaZhuaCtrl::BindTopBar() {
    TopBarCtrl* topBar = TopBarCtrl::instance();
    // Without a top bar there is no Home listener, and the rest of the screen works as usual.
    if (!topBar) return;
    topBar->onClickBackHome.AddListener([this] { BackDating(); }, this);
    topBar->topBarType(TopBarType::BingoTime);
}

void BingYaZhuaCtrl::OnDestroy() {
    // Existing: a teardown must not make the manager anew.
    if (PlayerInputManager* input = PlayerInputManager::Existing())
        input->RemoveLeisure(PlayerInputManager::LeisureCallback(this, &BingYaZhuaCtrl::OnLeisure));
}

// ---- controls ----

void BingYaZhuaCtrl::BuildControls() {
    // A stored count of 0 or 1 is raised to 2 and saved, so the screen preselects at least two
    // cards.
    if (PlayerDataMannager::playerLastCardCount() <= 1) PlayerDataMannager::playerLastCardCount(2);
    // Kept in a local because OnCardSelect writes the stored count again inside the loop.
    const std::int32_t lastCount = PlayerDataMannager::playerLastCardCount();
    if (engine::Transform* list = itemList.Get()) {
        for (int i = 0; i < list->childCount(); ++i) {
            engine::Transform* child = list->GetChild(i);
            // The list's order is the card count: child 0 stands for one card, child 3 for four.
            const std::int32_t cards = i + 1;
            if (engine::Transform* select = child->Find("Select")) {
                select->gameObject().SetActive(true);
                // The resting place and size must be read before the marker is moved. It then
                // starts at double size, one local unit higher in world terms, and both tweens
                // bring it back to exactly these values.
                const engine::Vector3 rest = select->position();
                const engine::Vector3 restScale = select->localScale;
                select->localScale = restScale * 2;
                select->SetPosition(rest + engine::Vector3{0, PlayerDataMannager::localToWroldRate.y, 0});
                engine::ScaleTo(*select, restScale, 2);
                engine::MoveTo(*select, rest, 2);
            }
            auto* toggle = child->gameObject().GetComponent<engine::Toggle>();
            if (!toggle) continue;
            // The preselected toggle is switched on before its listener is added, so this listener
            // plays no click on opening. OnCardSelect is therefore called by hand to store the
            // count.
            if (cards == lastCount) {
                toggle->SetIsOn(true);
                OnCardSelect(cards);
            }
            toggle->onValueChanged.AddListener(
                [this, cards](bool) {
                    PopupView::Click();
                    OnCardSelect(cards);
                },
                this);
        }
    }
    if (engine::Button* button = addButton.Get())
        button->onClick.AddListener([this] { OnClickAddPitPerBtn(); }, this);
    if (engine::Button* button = reduceButton.Get())
        button->onClick.AddListener([this] { OnClikcReducePerBtn(); }, this);
    // OnCardSelect in the loop has already refreshed with whatever bet was there before. The
    // starting bet is set only here, so the total is worked out again and the texts are redrawn
    // before Play is released.
    PlayerDataMannager::PerBitCardCount = GetPerCardBit();
    PlayerDataMannager::TatalBetNumber = PlayerDataMannager::CardCount * PlayerDataMannager::PerBitCardCount;
    ShowJackpot();
    Refresh();
    controlsBuilt = true;
}

// The count goes both to the round about to start and to the saved value that BuildControls reads
// next time.
void BingYaZhuaCtrl::OnCardSelect(std::int32_t cardCount) {
    PlayerDataMannager::CardCount = cardCount;
    PlayerDataMannager::playerLastCardCount(cardCount);
    Refresh();
}

// Example with levels 100, 500, 1000, 5000 and no usable saved index: 12,345 gems give t = 1234,
// the distances are 1134, 734, 234 and 3766, and 1000 is chosen. With 300 gems t is 30, the
// nearest level is 100, and the floor raises it to 500.
std::int32_t BingYaZhuaCtrl::InitialBet(const std::vector<std::int32_t>& levels, std::int32_t savedIndex,
                                        std::int64_t gems) {
    if (levels.empty()) return 0;
    // Saved indexes 0 and 1 fall through to the gem rule, and so does an index beyond this room's
    // list, which can happen when another room had more levels.
    if (savedIndex >= 2 && savedIndex < static_cast<std::int32_t>(levels.size()))
        return levels[static_cast<std::size_t>(savedIndex)];
    // Through single precision, as the balance is shown.
    const auto g = static_cast<std::int64_t>(std::floor(static_cast<float>(gems)));
    const std::int64_t t = g / 10;
    // Serves as the cut-off as well as the starting minimum. With 1,000,000 gems t is 100,000; if
    // no level lies within 10,000 of it, chosen stays 0 and the floor below supplies the second
    // level.
    std::int64_t best = 10000;
    std::int32_t chosen = 0;
    for (std::int32_t level : levels) {
        // The strict comparison that follows keeps the earlier level when two are equally near.
        const std::int64_t distance = std::llabs(level - t);
        if (distance < best) {
            chosen = level;
            best = distance;
        }
    }
    // A list of one level has no second entry, so its only level is the floor.
    const std::int32_t floor = levels.size() > 1 ? levels[1] : levels[0];
    return chosen < floor ? floor : chosen;
}

std::int32_t BingYaZhuaCtrl::GetPerCardBit() const {
    return InitialBet(m_PerCardLevel, PlayerGlobalData::lastYaZhuLevel(), PlayerGD::r().DiamonCount);
}

// Returns -1 for a bet that is not one of this room's levels, and the first match if a level is
// repeated.
std::int32_t BingYaZhuaCtrl::GetIndexPerCardBit(std::int32_t bet) const {
    for (std::size_t i = 0; i < m_PerCardLevel.size(); ++i)
        if (m_PerCardLevel[i] == bet) return static_cast<std::int32_t>(i);
    return -1;
}

// The pay table shows 99,999 in full with separators, while 100,000 and more go to the shortened
// form so that they fit.
std::string BingYaZhuaCtrl::FormatNumber(std::int32_t number) {
    if (number < 100000) return PlayerGlobalData::GetMonoyString(number, ',', 3);
    return PlayerGlobalData::GetBigNumberString(number, "f2");
}

// Everything shown is derived from CardCount and PerBitCardCount, so callers set those first. With
// 4 cards at 500 the total is 2,000, and the pay table reads 500, 1,000, 1,500 and 2,000.
void BingYaZhuaCtrl::Refresh() {
    const std::int32_t bet = PlayerDataMannager::PerBitCardCount;
    PlayerDataMannager::TatalBetNumber = PlayerDataMannager::CardCount * bet;
    PopupView::SetText(totalBet,
                       PlayerGlobalData::GetMonoyString(PlayerDataMannager::TatalBetNumber, ',', 3));
    PopupView::SetText(perCardBet, PlayerGlobalData::GetMonoyString(bet, ',', 3));
    for (std::size_t i = 0; i < m_BingoModelNumbers.size(); ++i)
        PopupView::SetText(m_BingoModelNumbers[i], FormatNumber(static_cast<std::int32_t>(i + 1) * bet));
    std::string pieces;
    // A finished puzzle shows its full count on both sides, for instance 20/20. Otherwise the text
    // is the number of pieces a round carries at the current bet level.
    if (PlayerDataMannager::PuzzleCollectIsFinish() == 1) {
        const std::string all =
            std::to_string(PlayerDataMannager::PuzzleTypeToCountList[static_cast<std::size_t>(
                PlayerDataMannager::NowLevelPuzzleType())]);
        pieces = all + "/" + all;
    } else {
        // An index past the table shows 0. A negative index becomes a huge value in the cast to
        // size_t, so it ends at 0 too instead of reading outside the table.
        const std::size_t j = static_cast<std::size_t>(PlayerDataMannager::GetYaZhulevelIndex(bet));
        const auto& perRound = PlayerDataMannager::zizuzirSpriteCountForPerBureau;
        pieces = std::to_string(j < perRound.size() ? perRound[j] : 0);
    }
    PopupView::SetText(mapCount, pieces);
}

// Takes the index unchecked: the two callers make sure it lies inside the list. Saving the index
// lets InitialBet offer the same level next time, from index 2 up.
void BingYaZhuaCtrl::SetBet(std::int32_t index) {
    PlayerDataMannager::PerBitCardCount = m_PerCardLevel[static_cast<std::size_t>(index)];
    PlayerGlobalData::lastYaZhuLevel(index);
    Refresh();
}

void BingYaZhuaCtrl::OnClickAddPitPerBtn() {
    PopupView::Click();
    const std::int32_t i = GetIndexPerCardBit(PlayerDataMannager::PerBitCardCount);
    // The size is cast to signed before 1 is taken off. An empty list then compares -1 with -1 and
    // does nothing. A bet that is not a level has index -1 as well, and moves to the first level
    // when the list has one.
    if (i < static_cast<std::int32_t>(m_PerCardLevel.size()) - 1) SetBet(i + 1);
}

void BingYaZhuaCtrl::OnClikcReducePerBtn() {
    PopupView::Click();
    const std::int32_t i = GetIndexPerCardBit(PlayerDataMannager::PerBitCardCount);
    // Neither the lowest level nor a bet outside the list (index -1) can go down.
    if (i > 0) SetBet(i - 1);
}

// ---- jackpot ----

void BingYaZhuaCtrl::Update() {
    m_UpdateJackpot += engine::Time::deltaTime;
    // Frames of 0.4 s gather 0.4, 0.8 and 1.2, so the step comes on the third frame and the next
    // one again needs three.
    if (m_UpdateJackpot <= JackpotPeriod) return;
    m_UpdateJackpot = 0;
    const std::int32_t room = PlayerGlobalData::gameNowPlayLevel;
    // The raised jackpot is saved under the room's number before ShowJackpot reads it back for the
    // text.
    PlayerDataMannager::SaveDajiangNumber(
        room, PlayerDataMannager::GetDajiangNumber(room) + PlayerDataMannager::bigJiangAddPerSecode());
    ShowJackpot();
}

void BingYaZhuaCtrl::ShowJackpot() {
    PopupView::SetText(jackpotText,
                       PlayerGlobalData::GetMonoyString(PlayerDataMannager::DaJiangNumber(), ',', 3));
}

// ---- buttons ----

void BingYaZhuaCtrl::OnCickStartGame() {
    // Until the controls are built the round values still hold the last round's bet, not the one shown.
    if (isStarting || isLeaving || !controlsBuilt) return;
    if (!CanBet()) {
        PopupView::Play(SoundType::daub_wrong);
        engine::Console::Warning("Bet screen: this room has fewer than two bet levels and cannot be played");
        return;
    }
    // Worked out from the same two values Refresh uses, so the amount taken is the amount shown.
    // Having exactly this many gems is enough.
    const std::int32_t total = PlayerDataMannager::CardCount * PlayerDataMannager::PerBitCardCount;
    if (PlayerGD::r().DiamonCount >= total) {
        // Acts once: the window stays a second after the game screen opened, and a second press must not pay.
        isStarting = true;
        PlayerGD::w().DiamonCount -= total;
        PopupView::Click();
        GameTypeMannager::instance()->OpenBingoMainGame();
        SchudleManger::instance()->Schudle(
            Action::Function([] { UIManager::instance()->Close(UIType::BingoTimeYaZhu); }, this),
            PlayerDataMannager::colseUIUseTime, this);
    } else {
        // Nothing was taken and isStarting is still false, so the player can press Play again
        // after buying gems.
        RoundWindows::ShowCharge(1);
        PopupView::Click();
    }
}

void BingYaZhuaCtrl::OnClickBuyPower() {
    PopupView::Click();
    RoundWindows::ShowCharge(2);
}

void BingYaZhuaCtrl::OnClickDajiangTip() {
    PopupView::Click();
    OpenHowToPlay(false);
}

// Shrinks the content to nothing while it moves to the start position, then hides the panel after
// the same 0.3 s. Hiding it sooner would cut the movement short.
void BingYaZhuaCtrl::OnClickDaJiangTipClose() {
    PopupView::Click();
    engine::Transform* content = jackpotTipContent.Get();
    if (!content) return;
    engine::MoveTo(*content, _dajiangTipStartPos, 0.3f).SetEase(engine::Ease::Linear);
    engine::ScaleTo(*content, engine::Vector3{0, 0, 0}, 0.3f).SetEase(engine::Ease::Linear);
    // The delayed call holds a checked reference, so a panel destroyed in the meantime is skipped.
    engine::Ref<engine::GameObject> tip = jackpotTip;
    SchudleManger::instance()->Schudle(Action::Function(
                                           [tip] {
                                               if (engine::GameObject* panel = tip.Get())
                                                   panel->SetActive(false);
                                           },
                                           this),
                                       0.3f, this);
}

void BingYaZhuaCtrl::OpenHowToPlay(bool isAuto) {
    RoundWindows::ShowHowToPlay(0, isAuto);  // the room's own demo: the pop-up knows which rooms have one
}

void BingYaZhuaCtrl::BackDating() {
    if (isStarting || isLeaving) return;
    // Set before the clouds start, so neither a second Home nor a Play can begin while they close.
    isLeaving = true;
    engine::Ref<BingYaZhuaCtrl> self(this);
    // The lobby opens and this window closes only from the cloud effect's callback. It may come
    // when this screen no longer exists, so it tests the reference first.
    TipUIManagerCtrl::instance()->ShowCloudEffect(false, false, [self] {
        if (!self) return;
        GameTypeMannager::instance()->OpenDating();
        UIManager::instance()->Close(UIType::BingoTimeYaZhu);
    });
}

// ---- tutorial and idle ----

void BingYaZhuaCtrl::StartGuide(int) {
    // Once a tutorial step runs, idle calls no longer reach OnLeisure.
    PlayerInputManager::instance()->RemoveLeisure(
        PlayerInputManager::LeisureCallback(this, &BingYaZhuaCtrl::OnLeisure));
}

// Step 2 ends through the Play handler itself, so its checks for built controls, bet levels and
// gems apply here as well.
void BingYaZhuaCtrl::EndGuide(std::int32_t index) {
    if (index == 2)
        OnCickStartGame();
    else if (index == 4)
        OpenHowToPlay(false);
}

void BingYaZhuaCtrl::CheckHowToPlay() {
    // The entry is counted even if the player is already leaving. On the first visit the stored 0
    // becomes 1, which passes the test below; later visits do not.
    const std::int32_t entries = PlayerDataMannager::playerIntoLevelTimes() + 1;
    PlayerDataMannager::playerIntoLevelTimes(entries);
    // A Play or Home that came first has left the screen: how to play would open over the round or the lobby.
    if (isStarting || isLeaving) return;
    if (TouristGuideManager::GetTouristGuideState(4) != -1 && entries <= 1) OpenHowToPlay(true);
}

void BingYaZhuaCtrl::OnLeisure(std::uint8_t state) {
    if (TouristGuideManager::GetTouristGuideState(2) == -1) return;
    // State 1 shows the arrow, and any other state hides it again. The early return leaves the
    // arrow as it is once step 2 reports -1.
    if (engine::GameObject* arrow = tipStartArrow.Get()) arrow->SetActive(state == 1);
}
