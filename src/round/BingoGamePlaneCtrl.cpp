/*
 * Runs one bingo card: it builds the grid and numbers, puts items on cells, daubs cells for taps,
 * calls and tools, and counts the bingos. A daub first goes to the owner's callbacks, then its
 * number leaves the unused list, then CheckBingoAndDoThing compares the patterns and reports a new
 * highest count. Nothing here marks a cell as selected, so the count reads the state the callbacks
 * leave behind, and that order must stay. Delayed steps keep checked references and look their
 * cell up again when they run. Cells exist only after InitGame, which Start schedules.
 */
#include "round/BingoGamePlaneCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonTools.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/BingoToolUiCtrl.h"
#include "round/ToolsPowerUICtrl.h"
#include "shared/CollectionsHelper.h"
#include "shared/RandomHelper.h"

using ClientServerLib::CollectionsHelper;
using ClientServerLib::RandomHelper;

namespace {

// Both indexes count from 0. On a card of five by five, (2, 2) is the middle cell, number 12 of 0
// to 24.
constexpr std::int32_t CenterH = 2;
constexpr std::int32_t CenterV = 2;
constexpr float RocketTime = 3.0f;
constexpr float RocketTopY = 620.0f;  // local units above the screen's bottom, scaled by localToWroldRate.y

// A null icon is ignored, so UseTools can pass on the result of SetNodeItemType without testing
// it.
void SetIconColor(engine::GameObject* icon, engine::Color color) {
    if (!icon) return;
    for (auto* image : icon->GetComponentsInChildren<engine::Image>(true)) image->color = color;
}

void TweenIconColor(engine::GameObject* icon, engine::Color color, float time) {
    if (!icon) return;
    for (auto* image : icon->GetComponentsInChildren<engine::Image>(true))
        engine::ColorTo(*image, color, time);
}

// The owner is given both to the action and to the schedule, so the call is tied to that
// component.
void After(engine::Component& owner, float seconds, std::function<void()> fn) {
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(fn), &owner), seconds,
                                       &owner);
}

}  // namespace

// ---- Set-up ----

void BingoGamePlaneCtrl::Awake() {
    if (engine::Transform* grid = transform().Find("Grid")) {
        m_GirdRect =
            engine::Ref<engine::RectTransform>(grid->gameObject().GetComponent<engine::RectTransform>());
        auto* gridComponent = grid->gameObject().GetComponent<BingoTimeGird>();
        // A grid object without the component gets one here, so a prefab needs only a child named
        // Grid.
        if (!gridComponent) gridComponent = &grid->gameObject().AddComponent<BingoTimeGird>();
        Grid(gridComponent);
    }
    if (engine::Transform* effect = transform().Find("BingoEffect"))
        m_bingoEffect = engine::Ref<engine::Transform>(effect);
    numberCreater = std::make_unique<BingoPanelNumberCreater>(this);
    // Runs last so that a derived card finds the grid, the effect and the number creator already
    // in place.
    ChildAwake();
}

// Links both ways: the grid learns its card, and its clicks come back to OnClickGrid. The click
// handler holds a checked reference, so a click after the card is gone does nothing. Passing null
// only clears the card's side.
void BingoGamePlaneCtrl::Grid(BingoTimeGird* grid) {
    m_Grid = engine::Ref<BingoTimeGird>(grid);
    if (!grid) return;
    grid->mPanelCtrl = engine::Ref<BingoGamePlaneCtrl>(this);
    engine::Ref<BingoGamePlaneCtrl> self(this);
    grid->onClickBingTimeGird = [self](BingoGamePlaneCtrl* card, std::int32_t h, std::int32_t v) {
        if (auto* live = self.Get()) live->OnClickGrid(card, h, v);
    };
}

void BingoGamePlaneCtrl::Start() {
    // InitPlane has to set the card's size before this delay ends. ChildStart runs first, at a
    // time when InitGame has not yet built the cells.
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &BingoGamePlaneCtrl::InitGame), 0.1f,
                                       this);
    ChildStart();
}

void BingoGamePlaneCtrl::InitPlane(std::int32_t hori, std::int32_t vert) {
    this->hori = hori;
    this->vert = vert;
}

void BingoGamePlaneCtrl::InitGame() {
    BingoTimeGird* grid = Grid();
    if (!grid) return;
    // The order matters: the cells must exist before they can take numbers, and the numbers must
    // be drawn before InitGridNumber reads the list. The free centre comes last because it hides a
    // label that belongs to a finished cell.
    grid->InitGird(hori + 1, vert + 1);
    grid->InitGirdItem();
    CreateUseNumbers();
    grid->InitGridNumber(&m_PanelNumber);
    ShowFreeCentre();
}

// If the cell's view has no child named Free, the centre keeps its number label.
void BingoGamePlaneCtrl::ShowFreeCentre() {
    BingoGirdNode* centre = Grid() ? Grid()->GetNode(CenterH, CenterV) : nullptr;
    engine::Transform* view = centre ? centre->nodeObj.Get() : nullptr;
    engine::Transform* star = view ? view->Find("Free") : nullptr;
    if (!star) return;
    star->gameObject().SetActive(true);
    if (engine::GameObject* label = centre->text.Get()) label->SetActive(false);
}

void BingoGamePlaneCtrl::ReBuildGrid() {
    if (BingoTimeGird* grid = Grid()) grid->ReInitGird();
}

// ---- Numbers ----

void BingoGamePlaneCtrl::AppendNumbers(const std::vector<std::int32_t>& numbers) {
    // The first list keeps its order for good, since GetNumber finds a number by its position. The
    // second starts as a copy and shrinks as cells are daubed.
    m_PanelNumber.insert(m_PanelNumber.end(), numbers.begin(), numbers.end());
    m_PanelDontUseNumbers.insert(m_PanelDontUseNumbers.end(), numbers.begin(), numbers.end());
}

void BingoGamePlaneCtrl::CreateUseNumbers() {
    // The bounds passed are 1 and 16, then 16 and 31, up to 61 and 76. Each step asks for 5
    // numbers, so the list holds them in five groups, one after another.
    for (std::int32_t i = 0; i < 5; ++i)
        AppendNumbers(PlayerDataMannager::CreateNumbersForRange(15 * i + 1, 15 * i + 16, 5, true));
}

void BingoGamePlaneCtrl::DoCreateUseNumbers(std::int32_t count) {
    static const std::vector<std::int32_t> none;
    // Before the round's balls are known an empty list is used. A negative count is raised to 0,
    // and if the creator returns nothing the card's lists stay as they are.
    const std::vector<std::int32_t>* balls = BingoGameUiCtrl::RoundCallNumbers();
    auto numbers =
        numberCreater->CreateHaveBingoPanelNumbers(balls ? *balls : none, std::max(count, 0), false);
    if (numbers) AppendNumbers(*numbers);
}

std::int32_t BingoGamePlaneCtrl::GetNumber(std::int32_t h, std::int32_t v) const {
    // Numbers lie group by group along h: with hori 5, cell (2, 3) is at index 3 + 5 * 2 = 13.
    // Only the combined index is checked, so h and v must each name a real cell; beyond the list
    // the answer is -1.
    const std::int32_t index = v + hori * h;
    if (index < 0 || index >= static_cast<std::int32_t>(m_PanelNumber.size())) return -1;
    return m_PanelNumber[static_cast<std::size_t>(index)];
}

// Takes out one occurrence. A number that is no longer in the list changes nothing, so daubing by
// two routes needs no extra test.
void BingoGamePlaneCtrl::RemoveDontUseNumber(std::int32_t number) {
    auto found = std::find(m_PanelDontUseNumbers.begin(), m_PanelDontUseNumbers.end(), number);
    if (found != m_PanelDontUseNumbers.end()) m_PanelDontUseNumbers.erase(found);
}

// ---- Round start ----

void BingoGamePlaneCtrl::GameStartAutoOpreation() {
    OprationCenter();
    CreateSmallTools();
}

void BingoGamePlaneCtrl::OprationCenter() {
    BingoTimeGird* grid = Grid();
    BingoGirdNode* centre = grid ? grid->GetNode(CenterH, CenterV) : nullptr;
    if (!centre) return;
    // The number leaves the unused list at once, although the daub itself may wait for the flight
    // to end.
    RemoveDontUseNumber(centre->number);
    engine::Ref<BingoGamePlaneCtrl> self(this);
    // Reports the daub straight to the callback and skips CheckBingoAndDoThing. The centre
    // therefore causes no bingo report of its own; it counts as part of a pattern at the next
    // daub's check. The cell is fetched again because the flight takes time.
    auto daub = [self] {
        BingoGamePlaneCtrl* card = self.Get();
        BingoGirdNode* cell = card && card->Grid() ? card->Grid()->GetNode(CenterH, CenterV) : nullptr;
        if (cell && card->onSelectRightNode) card->onSelectRightNode(card, cell, CenterDaub);
    };
    BingoToolUiCtrl* layer = BingoToolUiCtrl::instance();
    engine::GameObject* start = layer ? layer->moveSelecdStartPos.Get() : nullptr;
    // Cards with an id of 3 or more are daubed at once, as is any card when the tool layer has no
    // start position to fly from.
    if (PanalId < 3 && start) {
        centre->ShowSelectMoveAnimation(start->transform().position(),
                                        PlayerDataMannager::gameStartFlyObjUseTime, daub);
    } else {
        daub();
    }
}

void BingoGamePlaneCtrl::CreateSmallTools() {
    for (BingoNodeType type : {BingoNodeType::Coin, BingoNodeType::Xp}) {
        // k runs from 0 to 10, and an odd k gives two icons. A draw of 0.42 gives k = 5 and two
        // icons; 0.38 gives k = 4 and one. Coins and XP are drawn separately.
        const auto k = static_cast<std::int32_t>(std::ceil(10 * RandomHelper::randomValue()));
        const std::int32_t count = k % 2 == 1 ? 2 : 1;
        for (std::int32_t i = 0; i < count; ++i) RealCreateSmallTools(type, PanalId < 3, nullptr);
    }
}

void BingoGamePlaneCtrl::RealCreateSmallTools(BingoNodeType type, bool isShowAnimation,
                                              BingoGirdNode* targetNode) {
    // Matters only for map pieces: about half of them go to cells whose number is among the
    // round's balls, the rest to cells whose number is not.
    const bool called = RandomHelper::randomValue() < 0.5f;
    if (!targetNode) {
        // The filters apply only to a cell chosen here. A target given by the caller is used as it
        // is, even if it is the centre or already holds an item. If no cell passes, no icon is
        // made.
        targetNode = RandomGetNode({DotContanCenter, [type, called](BingoGirdNode* cell) {
                                        if (!UnUseAndUnSelect(cell)) return false;
                                        if (type != BingoNodeType::MapSprite) return true;
                                        return called ? SysetemCall(cell) : NotSysetemCall(cell);
                                    }});
    }
    if (!targetNode) return;
    engine::GameObject* icon = targetNode->SetNodeItemType(type, true);
    if (!icon) return;
    if (!isShowAnimation) {
        SetIconColor(icon, PlayerDataMannager::ToolsOnGirdColor);
        return;
    }
    // One cell's share of the grid's height: 500 units and hori 5 give 100. Without a grid
    // rectangle it is 0, and the icon starts where it will end.
    const float cellHeight =
        m_GirdRect.Get() && hori > 0 ? m_GirdRect.Get()->size().y / static_cast<float>(hori) : 0;
    const engine::Vector3 place = targetNode->ItemIconPlace(*icon);
    // The icon starts one cell above its place and slides down in local space. Its colour fades
    // from white to the on-grid tint over the same time, so both end together.
    icon->transform().localPosition = place + engine::Vector3{0, cellHeight, 0};
    SetIconColor(icon, engine::Color::White());
    engine::LocalMoveTo(icon->transform(), place, PlayerDataMannager::gameStartFlyObjUseTime)
        .SetEase(engine::Ease::Linear);
    TweenIconColor(icon, PlayerDataMannager::ToolsOnGirdColor, PlayerDataMannager::gameStartFlyObjUseTime);
}

// ---- Daubs ----

void BingoGamePlaneCtrl::OnClickGrid(BingoGamePlaneCtrl*, std::int32_t h, std::int32_t v) {
    if (PlayerDataMannager::gameState() != GameState::PlayIng || !PanelCanOpretion) return;
    BingoTimeGird* grid = Grid();
    BingoGirdNode* cell = grid ? grid->GetNode(h, v) : nullptr;
    // A locked cell is waiting for a tool's daub, so taps leave it alone. A cell that is already
    // daubed is not filtered out here; the decision on it is left to onSelectNumber.
    if (!cell || cell->isLocked || !onSelectNumber) return;
    // This callback alone judges the tap. On true the cell goes through the full daub sequence; on
    // false only the error callback hears of it, and no list or count changes.
    if (onSelectNumber(this, cell, TapDaub)) {
        if (onSelectRightNode) onSelectRightNode(this, cell, TapDaub);
        RemoveDontUseNumber(cell->number);
        CheckBingoAndDoThing(grid, cell);
    } else if (onSelectErrorNode) {
        onSelectErrorNode(this, cell, TapDaub);
    }
}

void BingoGamePlaneCtrl::AutoSelectBallByNumber(std::int32_t number) {
    // The same rule as a tap: a paused round (a tip over it) daubs nothing; the screen catches up on resume.
    if (PlayerDataMannager::gameState() != GameState::PlayIng || !PanelCanOpretion) return;
    // The list holds cells that were open when it was made. The state is tested again because the
    // callbacks of one daub can change another cell before its turn.
    for (BingoGirdNode* cell : GetNodesByNumber(number, false))
        if (cell->itemState != ItemState::Selected) AutoSelectNode(TapDaub, cell, false);
}

void BingoGamePlaneCtrl::AutoSelectNode(std::int32_t type, BingoGirdNode* node, bool) {
    // Without a cell a random open and unlocked one is taken; with none left, nothing happens.
    if (!node) node = GetUnSelectGridNode(false);
    if (!node) return;
    // The lock holds off taps and called numbers, which arrive as TapDaub. A tool's own daub
    // passes.
    if (node->isLocked && type == TapDaub) return;
    if (onSelectRightNode) onSelectRightNode(this, node, type);
    RemoveDontUseNumber(node->number);
    CheckBingoAndDoThing(Grid(), node);
}

void BingoGamePlaneCtrl::LaterOnCell(float seconds, BingoGirdNode* cell,
                                     std::function<void(BingoGamePlaneCtrl&, BingoGirdNode&)> step) {
    engine::Ref<BingoGamePlaneCtrl> self(this);
    // Keeps the coordinates rather than the pointer, since the cell object may be gone when the
    // time is up. The step then gets whatever cell is at that place, and is dropped if the card or
    // the cell no longer exists. The cell passed in must not be null.
    const std::int32_t h = cell->hori, v = cell->vert;
    After(*this, seconds, [self, h, v, step = std::move(step)] {
        BingoGamePlaneCtrl* card = self.Get();
        BingoGirdNode* live = card && card->Grid() ? card->Grid()->GetNode(h, v) : nullptr;
        if (live) step(*card, *live);
    });
}

void BingoGamePlaneCtrl::AutoDeleaySelect(float deleay, BingoGirdNode* node, bool isShowAnimation) {
    BingoGirdNode* target = node;
    if (!target) {
        Cells free = GetAllUnSelectGridNodes(false);
        if (free.empty()) return;
        // With more than four open cells the shuffled list is searched for one whose daub would
        // not complete a pattern, so the tool does not hand out a bingo. With four or fewer, or if
        // every open cell would complete one, any of them may be drawn.
        if (free.size() > 4) {
            CommonTools::RandomConfuseList(free);
            for (BingoGirdNode* cell : free)
                if (!CheckNodeIsBingoKey(cell)) {
                    target = cell;
                    break;
                }
        }
        if (!target) target = CollectionsHelper::RandomGet(free);
    }
    // Locked for the whole wait, so that neither a tap nor another random pick takes the cell
    // first.
    target->SetIsLock(true);
    LaterOnCell(deleay, target, [isShowAnimation](BingoGamePlaneCtrl& card, BingoGirdNode& cell) {
        card.UseTools(BingoNodeType::AutoSelect1, &cell, isShowAnimation);
        auto finish = [](BingoGamePlaneCtrl& owner, BingoGirdNode& locked) {
            // Unlocks and daubs in one step. ToolDaub would pass the lock anyway, but the cell
            // would stay locked afterwards.
            locked.SetIsLock(false);
            owner.AutoSelectNode(ToolDaub, &locked, false);
        };
        // With a delay of 1 s and a flight of 0.5 s the daub comes at 1.5 s, as the icon lands.
        // Without the animation it comes at 1 s.
        if (isShowAnimation)
            card.LaterOnCell(PlayerDataMannager::gameStartFlyObjUseTime, &cell, finish);
        else
            finish(card, cell);
    });
}

bool BingoGamePlaneCtrl::UseTools(BingoNodeType type, BingoGirdNode* node, bool isShowAnimation) {
    // The random choice leaves out the centre, daubed cells and cells that hold an item. False
    // means only that no such cell was found.
    if (!node) node = GetUnSelecAndUNUseGridNode();
    if (!node) return false;
    // The icon of AutoSelect1 lasts just for its flight, so without an animation there is nothing
    // to put on the cell.
    if (type == BingoNodeType::AutoSelect1 && !isShowAnimation) return true;
    engine::GameObject* icon = node->SetNodeItemType(type, true);
    if (!isShowAnimation) {
        SetIconColor(icon, PlayerDataMannager::ToolsOnGirdColor);
        return true;
    }
    FlyToolIcon(icon, node, type);
    return true;
}

void BingoGamePlaneCtrl::FlyToolIcon(engine::GameObject* icon, BingoGirdNode* cell, BingoNodeType type) {
    if (!icon) return;
    BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
    engine::Transform* travel = screen ? screen->transform().parent() : nullptr;
    ToolsPowerUICtrl* meter = ToolsPowerUICtrl::instance();
    engine::GameObject* from = meter ? meter->powerIcon() : nullptr;
    // For the flight the icon leaves its cell and hangs under the game screen's parent, keeping
    // its world position. It then jumps to the power meter's icon; without a meter it starts from
    // where it was.
    if (travel) icon->transform().SetParent(travel, true);
    if (from) icon->transform().SetPosition(from->transform().position());
    engine::MoveTo(icon->transform(), cell->pos, PlayerDataMannager::gameStartFlyObjUseTime)
        .SetEase(engine::Ease::Linear);
    // The icon can be destroyed during the flight, so the landing step tests it.
    engine::Ref<engine::GameObject> flying(icon);
    LaterOnCell(PlayerDataMannager::gameStartFlyObjUseTime, cell,
                [flying, type](BingoGamePlaneCtrl&, BingoGirdNode& onCell) {
                    engine::GameObject* live = flying.Get();
                    engine::Transform* view = onCell.nodeObj.Get();
                    if (!live) return;
                    if (view) {
                        // Back under the cell, the icon goes first among its children and is
                        // placed anew, because the flight changed its position and parent. If the
                        // cell has no view, the icon stays where it landed and is only tinted.
                        live->transform().SetParent(view, true);
                        live->transform().SetAsFirstSibling();
                        onCell.PlaceItemIcon(*live);
                    }
                    SetIconColor(live, PlayerDataMannager::ToolsOnGirdColor);
                    if (type == BingoNodeType::AutoSelect1) engine::Destroy(live, 0.2f);
                });
}

// ---- Counting ----

void BingoGamePlaneCtrl::CheckBingoAndDoThing(BingoTimeGird*, BingoGirdNode* nowSelectNode) {
    const std::vector<Cells> complete = GetBingShapeByState(1);
    // Set, not added: all patterns are counted afresh at each daub, so a line finished earlier is
    // not counted twice.
    if (!complete.empty()) bingoInfo[BingoType::ShapeBingo] = static_cast<std::int32_t>(complete.size());
    const bool bingoItem = nowSelectNode && nowSelectNode->itemType == BingoNodeType::Bingo;
    // Bingo items add up instead, one for each daub of such a cell, whether or not it completes a
    // pattern.
    if (bingoItem) ++bingoInfo[BingoType::ToolsBingo];
    UpdateBingoAllCount();
    // Only a new highest count is reported. From 1, a daub that completes nothing stops here,
    // while one that completes two lines goes to 3 and is reported once, with 3.
    if (BingoCount <= lastBingoCount) return;
    lastBingoCount = BingoCount;
    // Holds the cells of all complete patterns, not just the new ones. A cell with a bingo item is
    // added when no pattern contains it, so that it is part of the report too.
    Cells cells = DoubleToSingle(complete);
    if (bingoItem && std::find(cells.begin(), cells.end(), nowSelectNode) == cells.end())
        cells.push_back(nowSelectNode);
    MessageManger::SendMessage(ProjectMessage::HavePlayerGetBingo);
    if (onBingoCountChange) onBingoCountChange(this, cells, BingoCount);
}

void BingoGamePlaneCtrl::UpdateBingoCount(BingoType type,
                                          const std::function<std::int32_t(std::int32_t)>& action,
                                          bool isUpdateAll) {
    // A kind not counted yet starts from 0. A null action leaves the counts alone, and the call
    // then serves only to renew the total.
    if (action) bingoInfo[type] = action(GetBingoCount(type));
    if (isUpdateAll) UpdateBingoAllCount();
}

void BingoGamePlaneCtrl::UpdateBingoAllCount(
    const std::function<std::int32_t(BingoType, std::int32_t)>& action) {
    std::int32_t sum = 0;
    // Two patterns, one bingo item and one rocket make 4. An action can give each kind another
    // weight for the total without changing the stored counts.
    for (const auto& [kind, count] : bingoInfo) sum += action ? action(kind, count) : count;
    BingoCount = sum;
}

std::int32_t BingoGamePlaneCtrl::GetBingoCount(BingoType type) const {
    auto found = bingoInfo.find(type);
    return found == bingoInfo.end() ? 0 : found->second;
}

const std::vector<BingoGamePlaneCtrl::Cells>& BingoGamePlaneCtrl::BingoShapeNodes() {
    // Worked out once and kept. Without a grid the empty answer is not stored, so a later call
    // tries again. The patterns hold pointers to the grid's cells and are good only as long as
    // those cells exist.
    if (!m_BingoShapeNodes) {
        if (!Grid()) {
            static const std::vector<Cells> none;
            return none;
        }
        m_BingoShapeNodes = Grid()->GetBingoShape();
    }
    return *m_BingoShapeNodes;
}

std::vector<BingoGamePlaneCtrl::Cells> BingoGamePlaneCtrl::GetBingShapeByState(std::int32_t state) {
    std::vector<Cells> found;
    for (const Cells& pattern : BingoShapeNodes()) {
        const bool complete = std::all_of(pattern.begin(), pattern.end(), [](BingoGirdNode* cell) {
            return cell->itemState == ItemState::Selected;
        });
        // State 1 asks for the complete patterns, and any other value for those still open.
        if (complete == (state == 1)) found.push_back(pattern);
    }
    return found;
}

// Joins the lists without removing repeats: a cell where two complete lines cross appears twice.
BingoGamePlaneCtrl::Cells BingoGamePlaneCtrl::DoubleToSingle(const std::vector<Cells>& src) {
    Cells all;
    for (const Cells& line : src) all.insert(all.end(), line.begin(), line.end());
    return all;
}

bool BingoGamePlaneCtrl::CheckNodeIsBingoKey(BingoGirdNode* node) {
    if (!node) return false;
    for (const Cells& pattern : BingoShapeNodes()) {
        if (std::find(pattern.begin(), pattern.end(), node) == pattern.end()) continue;
        const auto open = std::count_if(pattern.begin(), pattern.end(), [](BingoGirdNode* cell) {
            return cell->itemState != ItemState::Selected;
        });
        // For a five-cell line with four cells daubed, one is open, and that cell is a key. The
        // test looks at the pattern and not at the node's own state, so it answers the question
        // for cells that are still open.
        if (open <= 1) return true;
    }
    return false;
}

// ---- Rocket ----

void BingoGamePlaneCtrl::UseHuoJian(bool) {
    if (!PanelCanOpretion) return;
    // The bingo is counted when the rocket starts, not when it arrives, so the total is already
    // right while it flies. The effect waits for the end of the flight.
    UpdateBingoCount(
        BingoType::SpecilBingo, [](std::int32_t count) { return count + 1; }, true);
    engine::Ref<BingoGamePlaneCtrl> self(this);
    RocketAnimation([self] {
        if (auto* card = self.Get()) card->RocketAniFinish();
    });
}

void BingoGamePlaneCtrl::RocketAnimation(std::function<void()> callback) {
    FlyRocketAnimation(RocketTime, std::move(callback));
}

void BingoGamePlaneCtrl::RocketAniFinish() {
    ShowBingoEffect(BingoCount);
    engine::Ref<BingoGamePlaneCtrl> self(this);
    // Listeners hear of the finished rocket 2 s after the effect begins. With a flight of
    // RocketTime that is 5 s after its launch.
    After(*this, 2.0f, [self] { MessageManger::SendMessage(ProjectMessage::OnUseRocketAniFinish, self); });
}

void BingoGamePlaneCtrl::FlyRocketAnimation(float time, std::function<void()> callback) {
    const engine::Vector3 scale = PlayerDataMannager::localToWroldRate;
    float height = 0;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) height = rect->size().y;
    engine::Vector3 start = transform().position();
    // The flight begins half the card's height below its position, converted to world units. At a
    // height of 400 and a scale of 0.01 that is 2 units lower. It ends at 620 * 0.01 = 6.2, the
    // same height for every card.
    start.y -= height / 2 * scale.y;
    engine::Vector3 end = start;
    end.y = RocketTopY * scale.y;
    if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance())
        overlay->ShowHuoJianAnimation(start, end, time);
    // Scheduled even when there is no overlay to draw the rocket; otherwise the effect and the
    // closing message would never come.
    if (callback) After(*this, time, std::move(callback));
}

// ---- Lookups ----

BingoGamePlaneCtrl::Cells BingoGamePlaneCtrl::GetNodesByConditions(const std::vector<Condition>& condtions) {
    Cells found;
    BingoTimeGird* grid = Grid();
    if (!grid) return found;
    // Called on every search, before the list is read. The pointers handed out still belong to the
    // grid.
    grid->InitMyAllNewGirdNoes();
    for (const auto& cell : grid->allNewGirdNodes()) {
        BingoGirdNode* node = cell.get();
        // All conditions must hold. An empty condition counts as met, and an empty list of
        // conditions returns every cell.
        if (std::all_of(condtions.begin(), condtions.end(),
                        [node](const Condition& c) { return !c || c(node); }))
            found.push_back(node);
    }
    return found;
}

BingoGamePlaneCtrl::Cells BingoGamePlaneCtrl::GetNodesByNumber(std::int32_t number, bool inclueSeleced) {
    return GetNodesByConditions({[number, inclueSeleced](BingoGirdNode* cell) {
        return cell->number == number && (inclueSeleced || cell->itemState != ItemState::Selected);
    }});
}

BingoGamePlaneCtrl::Cells BingoGamePlaneCtrl::GetNodesByType(BingoNodeType type) {
    return GetNodesByConditions({[type](BingoGirdNode* cell) { return cell->itemType == type; }});
}

BingoGirdNode* BingoGamePlaneCtrl::RandomGetNode(const std::vector<Condition>& condtions) {
    Cells cells = GetNodesByConditions({});
    // Shuffling all cells and taking the first that passes gives each passing cell the same
    // chance.
    RandomHelper::RandomConfuse(cells);
    for (BingoGirdNode* cell : cells)
        if (std::all_of(condtions.begin(), condtions.end(),
                        [cell](const Condition& c) { return !c || c(cell); }))
            return cell;
    return nullptr;
}

BingoGamePlaneCtrl::Cells BingoGamePlaneCtrl::GetAllUnSelectGridNodes(bool isContanLocked) {
    return GetNodesByConditions({[isContanLocked](BingoGirdNode* cell) {
        return cell->itemState != ItemState::Selected && (isContanLocked || !cell->isLocked);
    }});
}

BingoGirdNode* BingoGamePlaneCtrl::GetUnSelectGridNode(bool isContanLocked) {
    Cells free = GetAllUnSelectGridNodes(isContanLocked);
    // Answers null when no cell is open, and draws only from a list that has something in it.
    return free.empty() ? nullptr : CollectionsHelper::RandomGet(free);
}

BingoGirdNode* BingoGamePlaneCtrl::GetUnSelecAndUNUseGridNode() {
    Cells free = GetNodesByConditions({DotContanCenter, UnUseAndUnSelect});
    return free.empty() ? nullptr : CollectionsHelper::RandomGet(free);
}

bool BingoGamePlaneCtrl::DotContanCenter(BingoGirdNode* node) {
    return node && !(node->hori == CenterH && node->vert == CenterV);
}

// Free for an item: it holds none yet and is not daubed. A lock is not looked at.
bool BingoGamePlaneCtrl::UnUseAndUnSelect(BingoGirdNode* node) {
    return node && node->itemType == BingoNodeType::None && node->itemState != ItemState::Selected;
}

bool BingoGamePlaneCtrl::SysetemCall(BingoGirdNode* node) {
    const std::vector<std::int32_t>* balls = BingoGameUiCtrl::RoundCallNumbers();
    // Without a list of balls no cell counts as called, so NotSysetemCall accepts every cell. Both
    // answer false for null.
    return node && balls && std::find(balls->begin(), balls->end(), node->number) != balls->end();
}

bool BingoGamePlaneCtrl::NotSysetemCall(BingoGirdNode* node) {
    return node && !SysetemCall(node);
}
