#pragma once
// The rule pop-up's 5x5 demo grid: copies of its first child (the cell template, hidden when the grid wakes)
// laid out in columns from the left and rows from the bottom, with column-major numbers and five item icons.
// The demo panel builds it when it starts; a grid with isAutoInitGird builds itself. Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

class RulerBingoGridNode;

namespace engine {
class GameObject;
}

class RulerGirdCtrl : public engine::Component {
public:
    std::int32_t horiCount = 5;
    std::int32_t vertCount = 5;
    bool isAutoInitGird = false;
    ENGINE_FIELDS(RulerGirdCtrl, horiCount, vertCount, isAutoInitGird)

    std::vector<engine::Ref<RulerBingoGridNode>> allNodes;  // index row + vertCount x column

    void Awake() override;
    void Start() override;

    void InitGrid();  // CreateItems, CreateNumber, CreateSmallTools
    void CreateItems();
    RulerBingoGridNode* CreateItem(std::int32_t column, std::int32_t row);
    void CreateNumber();
    virtual void CreateSmallTools();

    RulerBingoGridNode* GetNode(std::int32_t column, std::int32_t row) const;  // null outside the grid
    std::vector<RulerBingoGridNode*> GetHoriNodes(std::int32_t row) const;     // columns 0 to 4
    std::vector<RulerBingoGridNode*> GetVertNodes(std::int32_t column) const;  // rows 0 to 4
    // Left, right, lower and upper neighbours, those that exist.
    std::vector<RulerBingoGridNode*> GetNeighborNodes(const RulerBingoGridNode* node) const;

private:
    engine::Ref<engine::GameObject> itemTemplate;
};
