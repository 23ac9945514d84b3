#pragma once
// The card's grid of cells: lays the 25 cells over its rectangle (column h from the left, row v from the
// bottom), finds them by index, row, column or pattern, and turns a released tap into a cell tap. A component
// on the card's child "Grid"; owns the cells, which live as long as it does. Its cell template is the child
// "GirdItem". Main thread only; taps are read in its Update.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/SuperGird.h"
#include "round/BingoGirdNode.h"

class BingoGamePlaneCtrl;

class BingoTimeGird : public SuperGird<BingoGirdNode> {
public:
    using ClickCallback = std::function<void(BingoGamePlaneCtrl* card, std::int32_t hori, std::int32_t vert)>;

    engine::Ref<BingoGamePlaneCtrl> mPanelCtrl;  // the card that owns the grid
    ClickCallback onClickBingTimeGird;
    bool girdCanClick = true;
    engine::Ref<engine::Transform> m_tempGirdNode;  // "GirdItem", hidden when the grid wakes

    void Awake() override;

    // The lattice of horiCount x vertCount points over the grid's rectangle (a card passes 6, 6).
    void InitGird(std::int32_t horiCount, std::int32_t vertCount);
    void InitGirdItem();
    engine::Transform* CreateGirdItem(engine::Vector3 position);
    void SetGirdItem(std::int32_t h, std::int32_t v, engine::Transform* item);
    // Cell i takes numbers[i]; nothing unless the list holds one number per cell.
    void InitGridNumber(const std::vector<std::int32_t>* numbers);
    void InitMyAllNewGirdNoes();  // builds the cell list once
    void ReInitGird();            // after the card moved: lattice and cells follow the rectangle
    void ReInitMyAllNewGirdNoes();

    BingoGirdNode* GetNode(std::int32_t horIndex, std::int32_t vertex);  // null outside the card
    engine::Vector3 GetPos(std::int32_t horIndex, std::int32_t vertex);  // zero outside the card
    std::vector<BingoGirdNode*> GetHoriNodes(std::int32_t horIndex);  // column h, v ascending; empty outside
    std::vector<BingoGirdNode*> GetVertNodes(std::int32_t vert);      // row v, h ascending; empty outside
    // The 13 winning patterns: four corners, the two diagonals, then column i and row i for i = 0 to 4.
    std::vector<std::vector<BingoGirdNode*>> GetBingoShape();
    std::vector<std::vector<BingoGirdNode*>> GetFourCour();
    std::vector<std::vector<BingoGirdNode*>> GetDiagonal();
    std::vector<std::vector<BingoGirdNode*>> GetHoriAndVert();

    // The release point (screen pixels) as a cell tap; dropped on a daubed cell or outside the card.
    void ExecuteClick(engine::Vector3 upPos) override;
    // The cell under a world point; null outside the cells (the far edges count as outside).
    BingoGirdNode* CellAtWorld(engine::Vector3 world);

    const std::vector<std::unique_ptr<BingoGirdNode>>& allNewGirdNodes() const { return m_allNewGirdNodes; }

private:
    // Lower-left corner and cell size of the rectangle, in world units.
    void MeasureRect(std::int32_t horiCount, std::int32_t vertCount);
    engine::Vector3 CellPos(std::int32_t h, std::int32_t v) const;

    std::vector<std::unique_ptr<BingoGirdNode>> m_allNewGirdNodes;  // column-major, index v + 5 * h
    std::int32_t cellColumns = 5;
    std::int32_t cellRows = 5;
};
