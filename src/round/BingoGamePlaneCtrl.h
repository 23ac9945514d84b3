#pragma once
// One bingo card on the game screen, and the base of every room's card: owns its grid of cells (the child
// "Grid") and its number creator, fills its numbers 0.1 s after it starts, takes taps, the auto-daub of
// called numbers and tool daubs, places the free centre and the round-start items, counts its bingos by kind
// (posting message 122 on a rise) and fires the rocket (posting 155 two seconds after its flight). What a
// daub means for the round is the game screen's, through the four callbacks it binds when it makes the card.
// A component of the card's object, made by the game screen; every delayed step and flight is tied to it.
// Main thread only. Sections: Set-up | Numbers | Round start | Daubs | Counting | Rocket | Lookups

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"
#include "round/BingoGirdNode.h"
#include "round/BingoPanelNumberCreater.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class BingoTimeGird;

enum class BingoType : std::int32_t { ShapeBingo = 0, ToolsBingo = 1, SpecilBingo = 2 };
ENGINE_ENUM(BingoType, ShapeBingo, ToolsBingo, SpecilBingo)

class BingoGamePlaneCtrl : public engine::Component {
public:
    // Daub kinds handed to the callbacks.
    static constexpr std::int32_t TapDaub = 1;     // a tap or the auto-daub of a called number
    static constexpr std::int32_t ToolDaub = 2;    // a tool's daub
    static constexpr std::int32_t CenterDaub = 3;  // the free centre
    using Cells = std::vector<BingoGirdNode*>;
    using Condition = std::function<bool(BingoGirdNode*)>;

    std::int32_t PanalId = 1;  // 1-based, in creation order; ids 1 and 2 are on the first page
    bool PanelCanOpretion = false;
    std::int32_t hori = 0;
    std::int32_t vert = 0;
    std::int32_t TargetBingoCount = 0;  // planned, set by the game screen before the numbers are made
    std::int32_t BingoCount = 0;        // the sum over bingoInfo

    std::function<bool(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t)> onSelectNumber;  // a right daub?
    std::function<void(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t)> onSelectRightNode;
    std::function<void(BingoGamePlaneCtrl*, BingoGirdNode*, std::int32_t)> onSelectErrorNode;
    std::function<void(BingoGamePlaneCtrl*, const Cells&, std::int32_t)> onBingoCountChange;

    std::unique_ptr<BingoPanelNumberCreater> numberCreater;  // made when the card wakes
    std::map<BingoType, std::int32_t> bingoInfo;             // a missing kind counts 0

    void Awake() override;
    void Start() override;

    // ---- Set-up ----
    void InitPlane(std::int32_t hori, std::int32_t vert);
    void InitGame();     // grid, cell views and numbers (scheduled by Start)
    void ReBuildGrid();  // after the card moved, so taps hit the cells where they are
    BingoTimeGird* Grid() const { return m_Grid.Get(); }
    void Grid(BingoTimeGird* grid);
    engine::Transform* bingoEffect() const { return m_bingoEffect.Get(); }

    // ---- Numbers ----
    const std::vector<std::int32_t>& PanelNumber() const { return m_PanelNumber; }
    const std::vector<std::int32_t>& PanelDontUseNumbers() const { return m_PanelDontUseNumbers; }
    virtual void CreateUseNumbers();  // base: 5 random numbers per column, unplanned
    // The have-bingo generator against the round's ball list, with max(count, 0) planned balls.
    void DoCreateUseNumbers(std::int32_t count);
    std::int32_t GetNumber(std::int32_t h, std::int32_t v) const;  // -1 before the numbers are made
    void RemoveDontUseNumber(std::int32_t number);

    // ---- Round start ----
    void GameStartAutoOpreation();
    void OprationCenter();    // daubs the free centre with kind 3 (its marker flies in on the first page)
    void CreateSmallTools();  // 1 or 2 coins, then 1 or 2 experience items
    // Puts an item on targetNode or on a random free cell (a puzzle piece on a called or uncalled number by a
    // coin flip); nothing without a free cell.
    void RealCreateSmallTools(BingoNodeType type, bool isShowAnimation, BingoGirdNode* targetNode = nullptr);

    // ---- Daubs ----
    void OnClickGrid(BingoGamePlaneCtrl* card, std::int32_t h, std::int32_t v);
    // Auto-daub of a called number: only while the round is played and the card can be operated, as a tap.
    void AutoSelectBallByNumber(std::int32_t number);
    void AutoSelectNode(std::int32_t type, BingoGirdNode* node, bool isShowAnimation);
    // Locks a cell now (node, or a free one that completes no pattern while more than 4 are free) and gives
    // it a tool daub deleay seconds later.
    void AutoDeleaySelect(float deleay, BingoGirdNode* node, bool isShowAnimation);
    // Puts the tool on node or a free cell (flying from the power meter when animated); false without a cell.
    bool UseTools(BingoNodeType type, BingoGirdNode* node, bool isShowAnimation);
    void SetPlaneCanOpration(bool canOpration) { PanelCanOpretion = canOpration; }

    // ---- Counting ----
    void CheckBingoAndDoThing(BingoTimeGird* gird, BingoGirdNode* nowSelectNode);
    void CheckBingoAndDothing() { CheckBingoAndDoThing(Grid(), nullptr); }
    void UpdateBingoCount(BingoType type, const std::function<std::int32_t(std::int32_t)>& action,
                          bool isUpdateAll);
    void UpdateBingoAllCount(const std::function<std::int32_t(BingoType, std::int32_t)>& action = {});
    std::int32_t GetBingoCount(BingoType type) const;
    // state 1: the complete patterns; 0: those with an undaubed cell; in pattern order.
    virtual std::vector<Cells> GetBingShapeByState(std::int32_t state);
    const std::vector<Cells>& BingoShapeNodes();  // the 13 patterns, built on first use
    static Cells DoubleToSingle(const std::vector<Cells>& src);
    // Some pattern through the cell has at most one undaubed cell.
    bool CheckNodeIsBingoKey(BingoGirdNode* node);

    // ---- Rocket ----
    virtual void UseHuoJian(bool isShowAnimation);
    virtual void RocketAnimation(std::function<void()> callback);
    virtual void RocketAniFinish();
    virtual void ShowBingoEffect(std::int32_t bingoCount) { (void)bingoCount; }
    void FlyRocketAnimation(float time, std::function<void()> callback);

    // ---- Lookups (over the 25 cells in list order) ----
    Cells GetNodesByNumber(std::int32_t number, bool inclueSeleced);
    Cells GetNodesByType(BingoNodeType type);
    Cells GetNodesByConditions(const std::vector<Condition>& condtions);
    BingoGirdNode* RandomGetNode(const std::vector<Condition>& condtions);
    BingoGirdNode* GetUnSelectGridNode(bool isContanLocked);
    Cells GetAllUnSelectGridNodes(bool isContanLocked);
    BingoGirdNode* GetUnSelecAndUNUseGridNode();

    static bool DotContanCenter(BingoGirdNode* node);
    static bool UnUseAndUnSelect(BingoGirdNode* node);
    static bool SysetemCall(BingoGirdNode* node);  // its number is on the round's ball list
    static bool NotSysetemCall(BingoGirdNode* node);

protected:
    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    void AppendNumbers(const std::vector<std::int32_t>& numbers);

    std::vector<std::int32_t> m_PanelNumber;
    std::vector<std::int32_t> m_PanelDontUseNumbers;
    std::int32_t lastBingoCount = 0;

private:
    // Runs step on the cell (h, v) of this card after seconds; nothing once the card is gone.
    void LaterOnCell(float seconds, BingoGirdNode* cell,
                     std::function<void(BingoGamePlaneCtrl&, BingoGirdNode&)> step);
    void FlyToolIcon(engine::GameObject* icon, BingoGirdNode* cell, BingoNodeType type);
    void ShowFreeCentre();  // the centre view's "Free" star in place of its number

    engine::Ref<BingoTimeGird> m_Grid;
    engine::Ref<engine::RectTransform> m_GirdRect;
    engine::Ref<engine::Transform> m_bingoEffect;
    std::optional<std::vector<Cells>> m_BingoShapeNodes;
};
