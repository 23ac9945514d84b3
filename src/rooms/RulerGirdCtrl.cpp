/*
 * Builds the demo card from one template cell and answers questions about cells by column and row.
 * InitGrid creates the cells, then numbers them, then gives some of them items; the later steps
 * work on the allNodes list that the first one fills. The order of that list, column by column
 * from the bottom up, is what GetNode's arithmetic and the panel's cell numbers rely on.
 */
#include "rooms/RulerGirdCtrl.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonTools.h"
#include "framework/ProjectCommonFunction.h"
#include "player/PlayerDataMannager.h"
#include "rooms/RulerBingoGridNode.h"

namespace {
constexpr int CenterIndex = 12;
constexpr std::array<BingoNodeType, 5> DemoItems{BingoNodeType::Box, BingoNodeType::Puzzle,
                                                 BingoNodeType::Coin, BingoNodeType::Diamond,
                                                 BingoNodeType::Xp};
}  // namespace

void RulerGirdCtrl::Awake() {
    if (engine::GameObject* first = gameObject().GetChild(0)) {
        // The first child serves as the pattern and is switched off so that it does not show as an
        // extra cell. With no child itemTemplate stays empty and no cells are made.
        itemTemplate = first;
        first->SetActive(false);
    }
}

void RulerGirdCtrl::Start() {
    if (isAutoInitGird) InitGrid();
}

void RulerGirdCtrl::InitGrid() {
    // CreateItems appends to allNodes, so the index arithmetic counts on the list being empty
    // beforehand.
    CreateItems();
    CreateNumber();
    CreateSmallTools();
}

void RulerGirdCtrl::CreateItems() {
    // Columns form the outer loop, so on a five by five card column 3, row 1 lands at index 16,
    // which is cell number 17.
    for (std::int32_t c = 0; c < horiCount; ++c)
        for (std::int32_t r = 0; r < vertCount; ++r)
            if (auto* node = CreateItem(c, r)) allNodes.emplace_back(node);
}

RulerBingoGridNode* RulerGirdCtrl::CreateItem(std::int32_t column, std::int32_t row) {
    if (!itemTemplate || horiCount <= 0 || vertCount <= 0) return nullptr;
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Vector2 size = rect ? rect->size() : engine::Vector2{};
    float cellWidth = size.x / static_cast<float>(horiCount);
    float cellHeight = size.y / static_cast<float>(vertCount);
    // Positions are cell centres measured from the middle of the grid. With a width of 500 and
    // five columns a cell is 100 wide, so column 0 sits at 50 - 250 = -200 and column 4 at 450 -
    // 250 = 200.
    engine::Vector3 position{cellWidth * static_cast<float>(column) + cellWidth / 2 - size.x / 2,
                             cellHeight * static_cast<float>(row) + cellHeight / 2 - size.y / 2, 0};
    engine::GameObject* copy =
        ProjectCommonFunction::CreateLocalObj(*itemTemplate, &gameObject(), position, true);
    auto* node = copy ? copy->GetComponent<RulerBingoGridNode>() : nullptr;
    if (!node) return nullptr;
    // The coordinates are stored on the cell because neighbour lookups and the gift fall start
    // from them.
    node->hori = column;
    node->vert = row;
    return node;
}

void RulerGirdCtrl::CreateNumber() {
    for (std::int32_t c = 0; c < horiCount; ++c) {
        // Each column has its own range: the bounds passed are 1 and 16 for column 0, 16 and 31
        // for column 1, and 61 and 76 for column 4.
        auto numbers = PlayerDataMannager::CreateNumbersForRange(15 * c + 1, 15 * c + 16, vertCount, true);
        auto column = GetVertNodes(c);
        // GetVertNodes runs from the bottom up, so the first number goes to row 0; the loop ends
        // with the shorter of the two lists.
        for (std::size_t r = 0; r < column.size() && r < numbers.size(); ++r)
            column[r]->SetNumber(numbers[r]);
    }
}

void RulerGirdCtrl::CreateSmallTools() {
    std::vector<RulerBingoGridNode*> nodes;
    // The centre is kept out because it is daubed at the start of the round and carries no item.
    for (std::size_t i = 0; i < allNodes.size(); ++i)
        if (i != CenterIndex && allNodes[i]) nodes.push_back(allNodes[i].Get());
    // Shuffling the cells and then taking them from the front gives each item a different random
    // cell.
    CommonTools::RandomConfuseList(nodes, 0);
    for (std::size_t i = 0; i < DemoItems.size() && i < nodes.size(); ++i) {
        // The type comes first because it makes the icon visible and sets its picture before the
        // animation call.
        nodes[i]->SetNodesType(DemoItems[i]);
        nodes[i]->ShowSmallToolsCreateAniamion();
    }
}

RulerBingoGridNode* RulerGirdCtrl::GetNode(std::int32_t column, std::int32_t row) const {
    // Both coordinates are checked before the index is formed, since a bad row could hit a real
    // cell: on a five by five card column 1, row 5 would give index 10, which is column 2, row 0.
    if (column < 0 || row < 0 || column >= horiCount || row >= vertCount) return nullptr;
    std::size_t index = static_cast<std::size_t>(row + column * horiCount);
    return index < allNodes.size() ? allNodes[index].Get() : nullptr;
}

std::vector<RulerBingoGridNode*> RulerGirdCtrl::GetHoriNodes(std::int32_t row) const {
    std::vector<RulerBingoGridNode*> nodes;
    for (std::int32_t c = 0; c < horiCount; ++c)
        if (auto* node = GetNode(c, row)) nodes.push_back(node);
    return nodes;
}

std::vector<RulerBingoGridNode*> RulerGirdCtrl::GetVertNodes(std::int32_t column) const {
    std::vector<RulerBingoGridNode*> nodes;
    for (std::int32_t r = 0; r < vertCount; ++r)
        if (auto* node = GetNode(column, r)) nodes.push_back(node);
    return nodes;
}

std::vector<RulerBingoGridNode*> RulerGirdCtrl::GetNeighborNodes(const RulerBingoGridNode* node) const {
    if (!node) return {};
    std::vector<RulerBingoGridNode*> nodes;
    // The order is left, right, below, above. Places off the card are left out, so the bottom left
    // corner yields just its right and upper neighbours.
    for (auto [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        if (auto* next = GetNode(node->hori + dc, node->vert + dr)) nodes.push_back(next);
    return nodes;
}
