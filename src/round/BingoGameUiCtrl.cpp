/*
 * Runs the screen of one bingo round, from building the cards to storing the bingo total. Awake
 * looks up the scene objects and subscribes to messages, Start makes the cards from a hidden
 * template, and timers then place the items and show the countdown, whose end opens play. Cards
 * report daubs back through callbacks bound in CreatePanel, while pausing, resuming and the
 * rocket's end arrive as messages. Panels is the shared state: its order is creation order, and
 * page tests work on a card's index in it. The game state moves from Init through PlayIng to
 * GameOver and guards against starting or ending twice.
 */
#include "round/BingoGameUiCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/CommonTools.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectMessage.h"
#include "framework/QuestType.h"
#include "framework/SchudleManger.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/GustureCapture.h"
#include "framework/ui/SampleTweenVaule.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/GameTaskMananger.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/BingoToolUiCtrl.h"
#include "round/CallNumberManager.h"
#include "shared/CollectionsHelper.h"
#include "shared/HandlerAttribute.h"
#include "shared/RandomHelper.h"

using ClientServerLib::CollectionsHelper;
using ClientServerLib::InnerMsgHanderAttribute;
using ClientServerLib::RandomHelper;

namespace {

constexpr std::int32_t InRoundTutorialStep = 3;
constexpr float PageScrollTime = 0.3f;
// Longer than PageScrollTime on purpose: the cells' positions are measured again 0.1 s after the
// scroll has ended, when the cards stand still.
constexpr float PageSettleTime = 0.4f;

// What a round plays besides its spoken numbers; the voiced names in the player's voice.
// clang-format off
constexpr std::array<std::string_view, 23> RoundSounds{
    SoundType::go321, SoundType::ready_go, SoundType::round_over, SoundType::bingo1, "bingo2", "bingo3",
    "bingo4", SoundType::daub, SoundType::daub_coin, SoundType::daub_xp, SoundType::daub_events,
    SoundType::daub_chest, SoundType::daub_wrong, SoundType::add_time, SoundType::gem_move,
    SoundType::powerup_use, SoundType::powerup_charge, SoundType::rocket, SoundType::bonus_get,
    SoundType::close_menu, SoundType::click, SoundType::last10_1, SoundType::last10_2};
// clang-format on

engine::GameObject* Child(const engine::Component& owner, std::string_view path) {
    // Gives null when the path is absent, so a result must be checked before it is used.
    engine::Transform* found = owner.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void ReportQuest(QuestType type, std::int32_t count) {
    GameTaskMananger::instance()->UpdateByTaskType(type, count);
}

// Gates both the daub quest and the round-start diamond: neither happens until this tutorial step
// is finished.
bool InRoundTutorialFinished() {
    return TouristGuideManager::GetTouristGuideState(InRoundTutorialStep) == TouristGuideCode::FinishTorist;
}

}  // namespace

// Ties each message to its method. AddEvent in Awake and RemoveEvent in OnDestroy bound the time
// in which the screen is subscribed.
void BingoGameUiCtrl::DeclareHandlers(engine::HandlerList<BingoGameUiCtrl>& list) {
    list.Public("OnCallNumber", &BingoGameUiCtrl::OnCallNumber,
                InnerMsgHanderAttribute(ProjectMessage::OnCallNumber));
    list.Public("OnCallNumberFinish", &BingoGameUiCtrl::OnCallNumberFinish,
                InnerMsgHanderAttribute(ProjectMessage::OnCallNumberFinish));
    list.Public("OnGameMainStateChange", &BingoGameUiCtrl::OnGameMainStateChange,
                InnerMsgHanderAttribute(ProjectMessage::OnGameMainStateChange));
    list.Public("OnCallNumberSpeechChange", &BingoGameUiCtrl::OnCallNumberSpeechChange,
                InnerMsgHanderAttribute(ProjectMessage::OnCallNumberSpeechChange));
    list.Public("OnOnUseRocketAniFinish", &BingoGameUiCtrl::OnOnUseRocketAniFinish,
                InnerMsgHanderAttribute(ProjectMessage::OnUseRocketAniFinish));
}

// Null while no round screen exists. The pointer leads into the screen's own list, so use it at
// once and do not keep it beyond the screen's life.
const std::vector<std::int32_t>* BingoGameUiCtrl::RoundCallNumbers() {
    BingoGameUiCtrl* screen = instance();
    return screen ? &screen->callNumbers : nullptr;
}

// The screen is handed over as owner of the delayed step. Callers capture a bare this, so a step
// must not run once the screen is destroyed.
void BingoGameUiCtrl::After(float seconds, std::function<void()> fn) {
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(fn), this), seconds, this);
}

// ---- Round ----

void BingoGameUiCtrl::Awake() {
    s_instance = engine::Ref<BingoGameUiCtrl>(this);
    m_PanelConainerScroll = engine::Ref<engine::ScrollRect>(
        Child(*this, "GameContent/CardScrollRect")
            ? Child(*this, "GameContent/CardScrollRect")->GetComponent<engine::ScrollRect>()
            : nullptr);
    m_PanelTemp =
        engine::Ref<engine::GameObject>(Child(*this, "GameContent/CardScrollRect/CardView/CardCotant/Panel"));
    m_PanelContainer =
        engine::Ref<engine::GameObject>(Child(*this, "GameContent/CardScrollRect/CardView/CardCotant"));
    if (engine::GameObject* background = Child(*this, "UnImprotant/Background"))
        m_Background = engine::Ref<engine::Image>(background->GetComponent<engine::Image>());
    // Runs when the scene references are filled but the card template is still active, so this
    // hook can rely on both.
    ChildAwake();
    // The template stays in the container only to be copied by CreatePanel; left active it would
    // show as an extra card.
    if (engine::GameObject* temp = m_PanelTemp.Get()) temp->SetActive(false);
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    // Alpha drops to 0 before the fade is started, so the screen does not flash up at full
    // strength first.
    group->alpha = 0;
    ColorAnimation::OnlyCanvasGroup(&gameObject(), 1, PlayerDataMannager::openUIUseTime);
    // Counted as the screen wakes, not at game over, so a round that is left early has been
    // counted too.
    PlayerGlobalData::playerPlayNowlevelTimes(PlayerGlobalData::playerPlayNowlevelTimes() + 1);
    MessageManger::instance()->AddEvent(this);
    if (engine::GameObject* content = Child(*this, "GameContent"))
        if (auto* swipe = content->GetComponent<GustureCapture>()) {
            // The callback holds a Ref instead of this, so a swipe reported after the screen is
            // gone does nothing.
            engine::Ref<BingoGameUiCtrl> self(this);
            swipe->onGustureEnd = [self](float value) {
                if (auto* screen = self.Get()) screen->GusturePageChange(value);
            };
        }
}

void BingoGameUiCtrl::Start() {
    // Init must be set before the countdown can end, because OnReadingFish starts play only from
    // this state.
    PlayerDataMannager::gameState(GameState::Init);
    GameInit();
    // Two cards share a page, rounded up: 3 cards give 1.5 and so 2 pages. The lower bound of 1
    // keeps page numbers valid even when no card was made. The 0.5 has to agree with CardsPerPage.
    PanelMaxPage =
        std::max(1, static_cast<std::int32_t>(std::ceil(static_cast<double>(Panels.size()) * 0.5)));
    if (BingoToolUiCtrl* layer = BingoToolUiCtrl::instance())
        layer->InitPageSlider(static_cast<std::int32_t>(Panels.size()));
    // Waits out the opening fade plus 0.1 s, so that no item is placed while the screen is still
    // fading in.
    After(PlayerDataMannager::openUIUseTime + 0.1f, [this] { DelayGameStart(); });
    ChildStart();
    SetBackGround();
    PreloadRound();
}

// Behind the fade and the countdown: every window close unloads what nothing holds, so without this each
// round would decode its balls, flights and voice again as they first show.
void BingoGameUiCtrl::PreloadRound() {
    preload.AddImagesUnder(gameObject());
    for (std::string_view name : RoundSounds) preload.AddClip(SoundManager::BingoSoundPath(name));
    for (std::int32_t number = 1; number <= HighestBall; ++number)
        preload.AddClip(SoundManager::NumberPath(number));
}

void BingoGameUiCtrl::Update() {
    ChildUpdate();
}

void BingoGameUiCtrl::OnDestroy() {
    // Existing is used with a null check, where other methods use instance, because the managers
    // may already be gone when the screen is destroyed.
    SoundManager* sound = SoundManager::Existing();
    if (sound) {
        sound->PlayLoopEffectSound(SoundType::last10_1, true);
        sound->PlayLoopEffectSound(SoundType::last10_2, true);
    }
    // Undoes the AddEvent of Awake; otherwise the bus would still list a destroyed screen.
    if (MessageManger* bus = MessageManger::Existing()) bus->RemoveEvent(this);
}

void BingoGameUiCtrl::SetBackGround() {
    engine::Image* background = m_Background.Get();
    if (!background) return;
    // Hex 66 is 102 of 255, so the tint is a grey of 0.4 per channel at full opacity. It is set
    // even if no sprite is loaded below, in which case the scene's own picture stays.
    background->color = ProjectCommonFunction::HexStringToColor("#666666FF");
    if (auto sprite = PlayerGlobalData::LoadBackgroundSprite(-1)) background->sprite = sprite;
}

void BingoGameUiCtrl::DelayGameStart() {
    // Together with the wait in Start, this puts the items well after the cards have filled their
    // numbers, 0.1 s after their own start. The puzzle pieces and the first diamond choose cells
    // by number and need that.
    After(0.2f, [this] { GameStartCreateDiamon(); });
    // Both timers start together. Items begin at 0.2 s, so flights lasting gameStartFlyObjUseTime
    // end 0.3 s before the countdown appears.
    After(PlayerDataMannager::gameStartFlyObjUseTime + 0.5f, [this] { ShowReading(); });
}

void BingoGameUiCtrl::OnReadingFish() {
    // A repeated call, or one after the round has ended, finds another state and changes nothing.
    if (PlayerDataMannager::gameState() == GameState::Init) GameStart();
}

void BingoGameUiCtrl::GameStart() {
    // Play opens here. Cards start with PanelCanOpretion false, and the auto-daub needs both this
    // state and that flag, so the two are set together.
    PlayerDataMannager::gameState(GameState::PlayIng);
    IsAllowChangePage = true;
    for (auto& card : Panels)
        if (auto* live = card.Get()) live->PanelCanOpretion = true;
}

// ---- Cards and pages ----

void BingoGameUiCtrl::GameInit() {
    // Card ids count from 1, while positions in Panels count from 0.
    for (std::int32_t k = 1; k <= PlayerDataMannager::CardCount; ++k) CreatePanel(k);
    // Has to follow the creation directly: a card reads its target when it makes its numbers, 0.1
    // s after it starts.
    SetPlaneTargetBingoCount();
}

void BingoGameUiCtrl::CreatePanel(std::int32_t k) {
    engine::GameObject* temp = m_PanelTemp.Get();
    engine::GameObject* container = m_PanelContainer.Get();
    // Without a template or container no card is added, and the rest of the screen works with an
    // empty list.
    if (!temp || !container) return;
    engine::GameObject* copy = ProjectCommonFunction::CreateObj(*temp, container, true);
    if (!copy) return;
    copy->name = "Panel" + std::to_string(k);
    // A card component already on the template is kept, so a template can bring its own kind of
    // card; a plain one is added only when there is none.
    auto* card = copy->GetComponent<BingoGamePlaneCtrl>();
    if (!card) card = &copy->AddComponent<BingoGamePlaneCtrl>();
    // The callbacks hold a Ref, since a card may call while the screen is going away. The daub
    // question is then answered with false and the other three calls are dropped.
    engine::Ref<BingoGameUiCtrl> self(this);
    card->onSelectNumber = [self](BingoGamePlaneCtrl* c, BingoGirdNode* cell, std::int32_t kind) {
        auto* screen = self.Get();
        return screen && screen->OnPanelSelectNumber(c, cell, kind);
    };
    card->onSelectRightNode = [self](BingoGamePlaneCtrl* c, BingoGirdNode* cell, std::int32_t kind) {
        if (auto* screen = self.Get()) screen->OnSelectRightNode(c, cell, kind);
    };
    card->onSelectErrorNode = [self](BingoGamePlaneCtrl* c, BingoGirdNode* cell, std::int32_t kind) {
        if (auto* screen = self.Get()) screen->OnSelectErrorNode(c, cell, kind);
    };
    card->onBingoCountChange = [self](BingoGamePlaneCtrl* c, const BingoGamePlaneCtrl::Cells& cells,
                                      std::int32_t n) {
        if (auto* screen = self.Get()) screen->OnPlaneBingoCountChange(c, cells, n);
    };
    card->PanalId = k;
    // Five columns by five rows make the 25 cells that the card's lookups go through.
    card->InitPlane(5, 5);
    // While no copy fails, the index is PanalId - 1: card 3 sits at index 2, which is the first
    // place on page 2.
    Panels.emplace_back(card);
}

// The count is asked for anew per card, so the cards of one round need not share a target.
void BingoGameUiCtrl::SetPlaneTargetBingoCount() {
    for (auto& card : Panels)
        if (auto* live = card.Get()) live->TargetBingoCount = PlayerDataMannager::GetCardBingoCount(-1);
}

// This class itself accepts no daub as right, whatever the card, cell or kind.
bool BingoGameUiCtrl::OnPanelSelectNumber(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t) {
    return false;
}

void BingoGameUiCtrl::OnSelectRightNode(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t) {
    // The in-round tutorial's round counts for no quest: it ends without reporting a round, so its daubs
    // are not counted either.
    if (InRoundTutorialFinished()) ReportQuest(QuestType::DaubTiles, 1);
}

void BingoGameUiCtrl::OnSelectErrorNode(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t) {}

void BingoGameUiCtrl::OnPlaneBingoCountChange(BingoGamePlaneCtrl*, const BingoGamePlaneCtrl::Cells&,
                                              std::int32_t) {}

// Cards that are gone or locked are left out. The pointers are bare, so use them at once rather
// than in a delayed step.
std::vector<BingoGamePlaneCtrl*> BingoGameUiCtrl::GetCanOprationPlane() {
    std::vector<BingoGamePlaneCtrl*> cards;
    for (auto& card : Panels)
        if (auto* live = card.Get(); live && live->PanelCanOpretion) cards.push_back(live);
    return cards;
}

// Takes a 0-based index against a 1-based page. With two cards per page, page 2 covers indexes 2
// and 3. The -1 that IndexOf gives for an unknown card is on no page.
bool BingoGameUiCtrl::IsNowPage(std::int32_t index) const {
    return CardsPerPage * PanelCurrentPage - CardsPerPage <= index && index < CardsPerPage * PanelCurrentPage;
}

// Pass a live card: null would match an entry whose card has been destroyed.
std::int32_t BingoGameUiCtrl::IndexOf(const BingoGamePlaneCtrl* card) const {
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (Panels[i].Get() == card) return static_cast<std::int32_t>(i);
    return -1;
}

void BingoGameUiCtrl::GusturePageChange(float value) {
    if (!IsAllowChangePage) return;
    // A positive swipe goes back and anything else goes forward, wrapping at both ends. With 3
    // pages, back from page 1 gives 0 and so 3, and forward from page 3 gives 4 and so 1.
    std::int32_t target = value > 0 ? PanelCurrentPage - 1 : PanelCurrentPage + 1;
    if (target <= 0) target = PanelMaxPage;
    if (target > PanelMaxPage) target = 1;
    // When the tool layer exists it is handed the change instead. It counts pages from 0, whereas
    // ChangePage counts from 1.
    if (BingoToolUiCtrl* layer = BingoToolUiCtrl::instance())
        layer->DoChangePage(target - 1);
    else
        ChangePage(target);
}

void BingoGameUiCtrl::ChangePage(std::int32_t page) {
    // Locks paging until ReBuildPanelGirdPos opens it again, so a second swipe cannot start
    // another scroll while this one is moving.
    IsAllowChangePage = false;
    engine::ScrollRect* scroll = m_PanelConainerScroll.Get();
    // Scrolling starts from where the view stands, which avoids a jump. Position 1 is the top and
    // 0 the bottom, so three pages lie at 1, 0.5 and 0.
    const float from = scroll ? scroll->verticalNormalizedPosition() : 1.0f;
    // One page has nothing to scroll to: the view stays at the top.
    const float to =
        PanelMaxPage > 1 ? 1.0f - static_cast<float>(page - 1) / static_cast<float>(PanelMaxPage - 1) : 1.0f;
    engine::Ref<engine::ScrollRect> view = m_PanelConainerScroll;
    SampleTweenVaule::Float0To1Tween(this, PageScrollTime, [view, from, to](float t) {
        if (auto* live = view.Get()) live->SetVerticalNormalizedPosition(from + (to - from) * t);
    });
    // Switches at once, not after the scroll, so IsNowPage already answers for the new page while
    // the view is still moving.
    PanelCurrentPage = page;
    After(PageSettleTime, [this] { ReBuildPanelGirdPos(); });
}

void BingoGameUiCtrl::ReBuildPanelGirdPos() {
    for (auto& card : Panels)
        if (auto* live = card.Get()) live->ReBuildGrid();
    // Only after the live cards have measured their cells again may the next swipe move them.
    IsAllowChangePage = true;
}

BingoGamePlaneCtrl::Cells BingoGameUiCtrl::GetNodesByType(BingoNodeType type) {
    BingoGamePlaneCtrl::Cells cells;
    for (auto& card : Panels)
        if (auto* live = card.Get()) {
            auto found = live->GetNodesByType(type);
            cells.insert(cells.end(), found.begin(), found.end());
        }
    return cells;
}

BingoGamePlaneCtrl::Cells BingoGameUiCtrl::GetNodesByNumber(std::int32_t number, bool onlyOperable) {
    std::vector<BingoGamePlaneCtrl*> cards;
    // One number can lie on several cards, so the result may hold several cells, in card order.
    // With onlyOperable, locked cards contribute none.
    if (onlyOperable) {
        cards = GetCanOprationPlane();
    } else {
        for (auto& card : Panels)
            if (auto* live = card.Get()) cards.push_back(live);
    }
    BingoGamePlaneCtrl::Cells cells;
    for (BingoGamePlaneCtrl* card : cards) {
        auto found = card->GetNodesByNumber(number, false);
        cells.insert(cells.end(), found.begin(), found.end());
    }
    return cells;
}

// ---- Round-start items ----

void BingoGameUiCtrl::GameStartCreateDiamon() {
    // The order decides who gets the free cells: first the centre, coins and experience items of
    // each card, then the box, the puzzle pieces and last the diamond, which chooses from what is
    // left.
    for (auto& card : Panels)
        if (auto* live = card.Get()) {
            live->OprationCenter();
            live->CreateSmallTools();
        }
    GameStartCreteBox();
    CreateMapSpirte();
    GameStartCreteZhuanShi();
}

void BingoGameUiCtrl::GameStartCreteBox() {
    // The box appears in about half of the rounds. The empty check comes first because a random
    // index needs at least one card.
    if (Panels.empty() || !(engine::Random::Range(0.0f, 1.0f) < 0.5f)) return;
    // The upper bound is exclusive: four cards give an index from 0 to 3.
    const std::int32_t index = RandomHelper::Random(0, static_cast<int>(Panels.size()));
    if (auto* card = Panels[static_cast<std::size_t>(index)].Get())
        card->RealCreateSmallTools(BingoNodeType::Box, index < CardsPerPage, nullptr);
}

// No pieces once the puzzle collection is finished. Otherwise the count comes from a table, and an
// index outside it also means none.
std::int32_t BingoGameUiCtrl::GetCreteMapSpriteCount() const {
    if (PlayerDataMannager::PuzzleCollectIsFinish() == 1) return 0;
    const std::int32_t index = PlayerDataMannager::GetYaZhulevelIndex(PlayerDataMannager::PerBitCardCount);
    const auto& counts = PlayerDataMannager::zizuzirSpriteCountForPerBureau;
    return index >= 0 && index < static_cast<std::int32_t>(counts.size())
               ? counts[static_cast<std::size_t>(index)]
               : 0;
}

void BingoGameUiCtrl::CreateMapSpirte() {
    const std::int32_t count = GetCreteMapSpriteCount();
    if (count <= 0 || Panels.empty()) return;
    // Shuffles a copy, because paging and IsNowPage depend on Panels keeping its creation order.
    std::vector<engine::Ref<BingoGamePlaneCtrl>> shuffled = Panels;
    RandomHelper::RandomConfuse(shuffled);
    for (std::int32_t j = 0; j < count; ++j) {
        // Pieces are dealt round the shuffled cards before any card gets a second: with 4 cards,
        // the fifth piece has j = 4 and goes back to the first one.
        BingoGamePlaneCtrl* card = shuffled[static_cast<std::size_t>(j) % shuffled.size()].Get();
        // The place in the shuffled list says nothing about the page, so the card's index is
        // looked up in Panels.
        if (card) card->RealCreateSmallTools(BingoNodeType::MapSprite, IsNowPage(IndexOf(card)), nullptr);
    }
}

void BingoGameUiCtrl::GameStartCreteZhuanShi() {
    if (!InRoundTutorialFinished() || Panels.empty()) return;
    const std::int32_t collected = PlayerDataMannager::playerGameDiamonCount();
    // A count at or past the end of the chance table places nothing.
    if (collected < 0 || collected >= static_cast<std::int32_t>(poolBoundDiamonShowPro.size())) return;
    // The table holds percentages. With an entry of 30, a roll of 0.2 becomes 20 and places the
    // diamond, while 0.5 becomes 50 and places none.
    if (engine::Random::Range(0.0f, 1.0f) * 100 > poolBoundDiamonShowPro[static_cast<std::size_t>(collected)])
        return;
    BingoGamePlaneCtrl* card = CollectionsHelper::RandomGet(Panels).Get();
    if (!card) return;
    BingoGirdNode* target = nullptr;
    if (collected == 0) {
        // The pool's first diamond lies on a number the caller calls as its sixth to tenth ball or later.
        const std::int32_t first = RandomHelper::Random(5, 10);
        // Walks the call order from the drawn index, 5 being the sixth ball, until a number lies
        // on this card in a free cell that passes the centre test. Finding one ends both loops. If
        // the list runs out, target stays null and the card picks a random free cell.
        for (std::size_t i = static_cast<std::size_t>(first); i < callNumbers.size() && !target; ++i)
            for (BingoGirdNode* cell : card->GetNodesByNumber(callNumbers[i], true))
                if (BingoGamePlaneCtrl::DotContanCenter(cell) && BingoGamePlaneCtrl::UnUseAndUnSelect(cell)) {
                    target = cell;
                    break;
                }
    }
    card->RealCreateSmallTools(BingoNodeType::Diamond, IsNowPage(IndexOf(card)), target);
}

// ---- Tools and rocket ----

void BingoGameUiCtrl::GameUseTool(BingoNodeType type) {
    ReportQuest(QuestType::PowerUpUse, 1);
    SoundManager::instance()->PlayBingoSound(SoundType::powerup_use);
    switch (type) {
        case BingoNodeType::AutoSelect1:
        case BingoNodeType::AutoSelect2:
        case BingoNodeType::AutoSelect3:
        case BingoNodeType::AutoSelect4:
            // Turns the kind into a number of daubs, AutoSelect3 giving 3. This needs the four
            // enumerators to stay consecutive and in this order.
            AutoSelect(static_cast<std::int32_t>(type) -
                       static_cast<std::int32_t>(BingoNodeType::AutoSelect1) + 1);
            PlayerDataMannager::ChangeToolsCount(type, -1, true);
            return;
        default:
            break;
    }
    if (Panels.empty()) return;
    const std::int32_t index = RandomHelper::Random(0, static_cast<int>(Panels.size()));
    BingoGamePlaneCtrl* card = Panels[static_cast<std::size_t>(index)].Get();
    // The tool is taken from the stock only when the card found a cell for it; with no free cell
    // the player keeps it.
    if (card && card->UseTools(type, nullptr, IsNowPage(index)))
        PlayerDataMannager::ChangeToolsCount(type, -1, true);
}

void BingoGameUiCtrl::AutoSelect(std::int32_t count) {
    if (count == 0) return;
    std::vector<BingoGamePlaneCtrl*> cards = GetCanOprationPlane();
    if (cards.empty()) return;
    // Only the local list is shuffled, so the indexes used for the page test stay valid.
    CommonTools::RandomConfuseList(cards);
    for (std::int32_t j = 0; j < count; ++j) {
        // Cards take turns: 3 daubs over 2 cards give the first card two and the second one.
        BingoGamePlaneCtrl* card = cards[static_cast<std::size_t>(j) % cards.size()];
        // The cell is locked at once and daubed a second later, so a second daub on the same card
        // in this loop does not choose the same cell.
        card->AutoDeleaySelect(1.0f, nullptr, IsNowPage(IndexOf(card)));
    }
}

void BingoGameUiCtrl::UseHuoJian() {
    SoundManager::instance()->PlayBingoSound(SoundType::rocket);
    // The rocket goes to every live card, but only those on the page in view show it flying.
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (auto* card = Panels[i].Get()) card->UseHuoJian(IsNowPage(static_cast<std::int32_t>(i)));
}

// ---- Game over ----

void BingoGameUiCtrl::DoGameOver() {
    // Finish messages may arrive more than once. Setting the state before the other steps makes
    // any further call return here, so the end of the round is handled once.
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    PlayerDataMannager::gameState(GameState::GameOver);
    // The total is stored before the overlay is told, so it is ready for whatever the overlay does
    // next.
    UpDateAllBingoCount();
    if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance()) overlay->DoGameOver();
}

// Each pair holds a card's full count and its tool bingos. Up to 4 the full count stands, tool
// bingos included. Above that, tool bingos are taken off and the card is worth 4, or 13 when
// exactly 13 remain, the number of patterns on a card. The pairs (3, 0), (6, 1) and (15, 2) add 3
// + 4 + 13 = 20.
std::int32_t BingoGameUiCtrl::RoundBingoTotal(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& totalAndToolBingos) {
    std::int32_t total = 0;
    for (auto [count, tools] : totalAndToolBingos) {
        if (count <= 4) {
            total += count;
            continue;
        }
        const std::int32_t patterns = count - tools;
        if (patterns < 13)
            total += 4;
        else if (patterns == 13)
            total += 13;
    }
    return total;
}

void BingoGameUiCtrl::UpDateAllBingoCount() {
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    for (auto& card : Panels)
        if (auto* live = card.Get())
            counts.emplace_back(live->BingoCount, live->GetBingoCount(BingoType::ToolsBingo));
    // Assigned rather than added, so counting again does not double the total.
    PlayerDataMannager::getAllBingoCount = RoundBingoTotal(counts);
}

// ---- Messages ----

void BingoGameUiCtrl::OnCallNumber(int, std::int32_t) {}

void BingoGameUiCtrl::OnCallNumberFinish(int, const std::any&) {}

void BingoGameUiCtrl::OnGameMainStateChange(int, GameState previous) {
    // The message brings only the old state and the new one is read here. Resuming is thus told
    // apart from the first start, which comes from Init and must not continue the caller.
    const GameState current = PlayerDataMannager::gameState();
    CallNumberManager* caller = CallNumberManager::instance();
    if (previous == GameState::Stop && current == GameState::PlayIng) {
        caller->Contiune(false, false);
        // Auto-daub waited while the round was paused: every number called so far is daubed now.
        if (PlayerDataMannager::vdioBingoIsAutoSelectNumber() == 1) {
            const std::vector<std::int32_t> called = caller->aleryCallNumbers;  // a daub may call more
            for (BingoGamePlaneCtrl* card : GetCanOprationPlane())
                for (std::int32_t number : called) card->AutoSelectBallByNumber(number);
        }
    }
    // Pausing and ending both halt the caller; after a pause, the branch above sets it going
    // again.
    if (current == GameState::Stop || current == GameState::GameOver) caller->Stop();
}

void BingoGameUiCtrl::OnCallNumberSpeechChange(int, const std::any&) {
    CallNumberManager::instance()->SetCallSpeed(PlayerDataMannager::callNumberSpeedToTime());
}

// The rocket ends the round: its finish leads straight to game over.
void BingoGameUiCtrl::OnOnUseRocketAniFinish(int, const std::any&) {
    DoGameOver();
}

// ---- Closing ----

void BingoGameUiCtrl::CloseOwnWindow() {
    // The router opens the screen under the room's own entry, the classic game under its window type; close
    // whichever this screen was opened as.
    UIManager* windows = UIManager::instance();
    if (auto asset = windows->AssetOf(&gameObject()))
        windows->Close(*asset, true);
    else
        windows->Close(UIType::BingoTimeMainGame, true);
}

void BingoGameUiCtrl::CloseUI() {
    CloseOwnWindow();
}

void BingoGameUiCtrl::ColoseGameUI(const GameAsset& next) {
    // The next window may report back after this screen is gone, so it is reached through a Ref.
    engine::Ref<BingoGameUiCtrl> self(this);
    // The next window opens first, and only its callback fades and closes this one, so the player
    // does not face an empty screen in between. As long as the callback has not run, the game
    // screen stays.
    UIManager::instance()->OpenUI(next, {}, [self](engine::GameObject*) {
        BingoGameUiCtrl* screen = self.Get();
        if (!screen) return;
        ColorAnimation::OnlyCanvasGroup(&screen->gameObject(), PlayerDataMannager::UICloseAlpha,
                                        PlayerDataMannager::colseUIUseTime);
        // Closing waits for the fade to finish, since closing at once would cut it off.
        screen->After(PlayerDataMannager::colseUIUseTime, [self] {
            if (auto* live = self.Get()) live->CloseOwnWindow();
        });
    });
}

void BingoGameUiCtrl::BackYaZhu() {
    ColoseGameUI(UIType::BingoTimeYaZhu);
}
