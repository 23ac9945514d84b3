/*
 * Lays a lattice of corner points over the card's rectangle and keeps one cell per gap between
 * them, so 6 x 6 points make 5 x 5 cells. MeasureRect supplies origin and cell size, the lattice
 * is placed from these, and cell centres are derived from the lattice, so any new layout has to go
 * through these steps in that order. Cells are created on first use and found by the index v +
 * cellRows * h. Taps take the reverse path, from screen point to world point to cell, and end in
 * the click callback.
 */
#include "round/BingoTimeGird.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ProjectCommonFunction.h"
#include "round/BingoGamePlaneCtrl.h"

namespace {

// Overlay canvases put UI world space in screen pixels; camera canvases in their camera's world units.
engine::Vector3 ScreenToWorld(const engine::Component& at, engine::Vector3 screen) {
    if (auto* canvas = at.gameObject().GetComponentInParent<engine::Canvas>()) {
        // The render mode and camera are taken from the root canvas, as the nearest parent may be
        // a nested one.
        engine::Canvas& root = canvas->rootCanvas();
        if (root.renderMode == engine::RenderMode::ScreenSpaceOverlay) return screen;
        engine::Camera* camera = root.worldCamera.Get() ? root.worldCamera.Get() : engine::Camera::main();
        if (camera) return camera->ScreenToWorldPoint(screen);
        return screen;
    }
    if (engine::Camera* camera = engine::Camera::main()) return camera->ScreenToWorldPoint(screen);
    return screen;
}

// The pattern table: four corners, then the two diagonals.
constexpr std::int32_t FourCorners[4][2] = {{0, 0}, {0, 4}, {4, 0}, {4, 4}};

}  // namespace

void BingoTimeGird::Awake() {
    if (engine::Transform* temp = transform().Find("GirdItem")) {
        m_tempGirdNode = engine::Ref<engine::Transform>(temp);
        temp->gameObject().SetActive(false);
    }
}

void BingoTimeGird::MeasureRect(std::int32_t horiCount, std::int32_t vertCount) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Vector3 corners[4];  // lower-left, upper-left, upper-right, lower-right
    if (rect) {
        rect->GetWorldCorners(corners);
    } else {
        // Without a rectangle all corners coincide, the cell size becomes 0 and CellAtWorld finds
        // no cell.
        const engine::Vector3 here = transform().position();
        for (auto& corner : corners) corner = here;
    }
    // Counts are lattice points, so 6 points give 5 cells. The minimum of 1 keeps the divisions
    // below from dividing by zero.
    cellColumns = std::max(horiCount - 1, 1);
    cellRows = std::max(vertCount - 1, 1);
    m_StartPos = {corners[0].x, corners[0].y, 1};
    // Measured in world units, so the cells follow the canvas scale whatever the measured local-to-world
    // rate.
    m_GirdWidth = (corners[2].x - corners[0].x) / static_cast<float>(cellColumns);
    m_GirdHeight = (corners[2].y - corners[0].y) / static_cast<float>(cellRows);
}

void BingoTimeGird::InitGird(std::int32_t horiCount, std::int32_t vertCount) {
    // Comes first because the base class call takes the width, height and start position measured
    // here.
    MeasureRect(horiCount, vertCount);
    SuperGird<BingoGirdNode>::InitGird(horiCount, vertCount, m_GirdWidth, m_GirdHeight, m_StartPos);
    ReInitMyAllNewGirdNoes();  // cells looked up before the lattice existed
}

// A lattice point is the lower-left corner of the cell with the same indexes, so half a cell is
// added to reach the centre: a corner at x = 180 with width 40 gives 200. Falls back to PosOf when
// the lattice has no such point.
engine::Vector3 BingoTimeGird::CellPos(std::int32_t h, std::int32_t v) const {
    BingoGirdNode* point = (*this)(h, v);
    engine::Vector3 corner = point ? point->pos : PosOf(h, v);
    return {corner.x + m_GirdWidth / 2, corner.y + m_GirdHeight / 2, corner.z};
}

void BingoTimeGird::InitMyAllNewGirdNoes() {
    // Runs once; later calls keep the existing cells, and with them their numbers, states and
    // views.
    if (!m_allNewGirdNodes.empty()) return;
    for (std::int32_t h = 0; h < cellColumns; ++h)
        for (std::int32_t v = 0; v < cellRows; ++v) {
            auto cell = std::make_unique<BingoGirdNode>(h, v, CellPos(h, v));
            // Equals the cell's place in the list because h is the outer loop. GetNode and
            // InitGridNumber depend on this order; cell (3, 1) of a 5 x 5 card is number 16.
            cell->index = v + cellRows * h;
            cell->SetOwner(this);
            m_allNewGirdNodes.push_back(std::move(cell));
        }
}

void BingoTimeGird::ReInitGird() {
    if (!IsInit()) return;
    // The base class holds point counts, not cell counts, which is what MeasureRect expects.
    MeasureRect(m_HorizontalCount, m_VerticalCount);
    // The lattice moves before the cells, since CellPos reads the lattice points. Cells are only
    // repositioned, never recreated.
    ReInitGirdPos(m_StartPos);
    ReInitMyAllNewGirdNoes();
}

void BingoTimeGird::ReInitMyAllNewGirdNoes() {
    for (auto& cell : m_allNewGirdNodes) cell->pos = CellPos(cell->hori, cell->vert);
}

// Gives each cell its own view at the cell's centre. Without a template CreateGirdItem returns
// null, and that null is passed on to InitItem.
void BingoTimeGird::InitGirdItem() {
    for (std::int32_t h = 0; h < cellColumns; ++h)
        for (std::int32_t v = 0; v < cellRows; ++v) {
            BingoGirdNode* cell = GetNode(h, v);
            if (!cell) continue;
            SetGirdItem(h, v, CreateGirdItem(cell->pos));
        }
}

engine::Transform* BingoTimeGird::CreateGirdItem(engine::Vector3 position) {
    engine::Transform* temp = m_tempGirdNode.Get();
    if (!temp) return nullptr;
    engine::GameObject* view =
        ProjectCommonFunction::CreateObj(temp->gameObject(), &gameObject(), position, true);
    if (!view) return nullptr;
    // One cell of the grid's rectangle, whatever size the template was drawn at.
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // Uses the rectangle's own size and not m_GirdWidth, which is in world units and already
    // includes the canvas scale. A rectangle 500 wide gives views 100 wide at 5 columns.
    if (auto* viewRect = view->GetComponent<engine::RectTransform>(); rect && viewRect)
        viewRect->SetSizeDelta({rect->size().x / static_cast<float>(cellColumns),
                                rect->size().y / static_cast<float>(cellRows)});
    view->transform().SetPosition(position);
    return &view->transform();
}

void BingoTimeGird::SetGirdItem(std::int32_t h, std::int32_t v, engine::Transform* item) {
    if (BingoGirdNode* cell = GetNode(h, v)) cell->InitItem(item);
}

void BingoTimeGird::InitGridNumber(const std::vector<std::int32_t>* numbers) {
    // Must precede the size check, which compares against the number of cells. A null or wrongly
    // sized list leaves the numbers as they were.
    InitMyAllNewGirdNoes();
    if (!numbers || numbers->size() != m_allNewGirdNodes.size()) return;
    for (std::size_t i = 0; i < numbers->size(); ++i) m_allNewGirdNodes[i]->SetNumber((*numbers)[i]);
}

BingoGirdNode* BingoTimeGird::GetNode(std::int32_t horIndex, std::int32_t vertex) {
    InitMyAllNewGirdNoes();
    // Both indexes are checked separately, since a bad row can still give a valid list index: (0,
    // 7) would come out as 7, which is cell (1, 2).
    if (horIndex < 0 || vertex < 0 || horIndex >= cellColumns || vertex >= cellRows) return nullptr;
    const auto index = static_cast<std::size_t>(vertex + cellRows * horIndex);
    return index < m_allNewGirdNodes.size() ? m_allNewGirdNodes[index].get() : nullptr;
}

// The zero vector for an outside index is also a possible position, so use GetNode where the
// difference matters.
engine::Vector3 BingoTimeGird::GetPos(std::int32_t horIndex, std::int32_t vertex) {
    BingoGirdNode* cell = GetNode(horIndex, vertex);
    return cell ? cell->pos : engine::Vector3{};
}

std::vector<BingoGirdNode*> BingoTimeGird::GetHoriNodes(std::int32_t horIndex) {
    std::vector<BingoGirdNode*> column;
    if (horIndex < 0 || horIndex > 4) return column;
    for (std::int32_t v = 0; v < 5; ++v)
        if (BingoGirdNode* cell = GetNode(horIndex, v)) column.push_back(cell);
    return column;
}

std::vector<BingoGirdNode*> BingoTimeGird::GetVertNodes(std::int32_t vert) {
    std::vector<BingoGirdNode*> row;
    if (vert < 0 || vert > 4) return row;
    for (std::int32_t h = 0; h < 5; ++h)
        if (BingoGirdNode* cell = GetNode(h, vert)) row.push_back(cell);
    return row;
}

// One pattern wrapped in a list, so that GetBingoShape can join it with the others. It has four
// cells, whereas the first line of BingoShape also contains the centre.
std::vector<std::vector<BingoGirdNode*>> BingoTimeGird::GetFourCour() {
    std::vector<BingoGirdNode*> corners;
    for (const auto& corner : FourCorners)
        if (BingoGirdNode* cell = GetNode(corner[0], corner[1])) corners.push_back(cell);
    return {corners};
}

std::vector<std::vector<BingoGirdNode*>> BingoTimeGird::GetDiagonal() {
    std::vector<BingoGirdNode*> falling, rising;
    for (std::int32_t i = 0; i < 5; ++i) {
        // Falling runs from (0,4) to (4,0) and rising from (0,0) to (4,4); both pass through
        // (2,2).
        if (BingoGirdNode* cell = GetNode(i, 4 - i)) falling.push_back(cell);
        if (BingoGirdNode* cell = GetNode(i, i)) rising.push_back(cell);
    }
    return {falling, rising};
}

// Columns and rows alternate: column 0, row 0, column 1, row 1 and so on.
std::vector<std::vector<BingoGirdNode*>> BingoTimeGird::GetHoriAndVert() {
    std::vector<std::vector<BingoGirdNode*>> lines;
    for (std::int32_t i = 0; i < 5; ++i) {
        lines.push_back(GetHoriNodes(i));
        lines.push_back(GetVertNodes(i));
    }
    return lines;
}

// Column i ends up at index 3 + 2 * i and row i at 4 + 2 * i, so column 2 is pattern 7. BingoShape
// lists all columns before the rows, so an index into one list does not fit the other.
std::vector<std::vector<BingoGirdNode*>> BingoTimeGird::GetBingoShape() {
    std::vector<std::vector<BingoGirdNode*>> patterns = GetFourCour();
    for (auto& line : GetDiagonal()) patterns.push_back(std::move(line));
    for (auto& line : GetHoriAndVert()) patterns.push_back(std::move(line));
    return patterns;
}

BingoGirdNode* BingoTimeGird::CellAtWorld(engine::Vector3 world) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes,
    // before the divisions.
    if (!(m_GirdWidth > 0) || !(m_GirdHeight > 0)) return nullptr;
    const float x = world.x - m_StartPos.x;
    const float y = world.y - m_StartPos.y;
    if (x < 0 || y < 0 || x >= m_GirdWidth * static_cast<float>(cellColumns) ||
        y >= m_GirdHeight * static_cast<float>(cellRows))
        return nullptr;
    // The offset from the lower-left corner in whole cells: 130 at a width of 40 is 3.25, hence
    // column 3. The world point's z plays no part.
    return GetNode(static_cast<std::int32_t>(std::floor(x / m_GirdWidth)),
                   static_cast<std::int32_t>(std::floor(y / m_GirdHeight)));
}

void BingoTimeGird::ExecuteClick(engine::Vector3 upPos) {
    // An empty std::function throws when called, so a grid without a callback ignores the tap.
    if (!girdCanClick || !onClickBingTimeGird) return;
    BingoGirdNode* cell = CellAtWorld(ScreenToWorld(*this, upPos));
    if (!cell || cell->itemState == ItemState::Selected) return;
    // Reports the tap without changing the cell; marking it is left to the callback. The card
    // pointer is whatever mPanelCtrl yields and may be null.
    onClickBingTimeGird(mPanelCtrl.Get(), cell->hori, cell->vert);
}
