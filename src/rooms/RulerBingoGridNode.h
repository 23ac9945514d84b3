#pragma once
// One cell of the rule pop-up's demo card, base of the themed demo cells: its daub mark, number and item
// icon. Made by RulerGirdCtrl from the grid's cell template; finds its parts when it wakes. Main thread.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"

namespace engine {
class GameObject;
}

class RulerBingoGridNode : public engine::Component {
public:
    engine::Ref<engine::GameObject> seleced;    // "Selectd": the daub mark
    engine::Ref<engine::GameObject> text;       // "Text": the number
    engine::Ref<engine::GameObject> smallTool;  // "samllTool": the item icon, with its animation
    engine::Ref<engine::GameObject> nodeObj;
    BingoNodeType nodeType = BingoNodeType::None;
    std::int32_t specilType = 0;   // from the rule table; what it means is the themed panel's
    std::int32_t selectState = 0;  // 0 open, 1 daubed
    std::int32_t hori = 0;         // column, 0 at the left
    std::int32_t vert = 0;         // row, 0 at the bottom
    std::int32_t numberValue = 0;

    void Awake() override;

    virtual void ChildAwake() {}
    virtual void DoNodeSelect();
    virtual void RestNode();
    virtual void ShowSmallToolsCreateAniamion();
    virtual void SetNodesType(BingoNodeType type);

    void SetNumber(std::int32_t number);
    // A child of the cell's view by path (the themed cells' marks: "Water", "Bound", "NoGold", ...).
    engine::GameObject* ViewChild(const char* path) const;
    void SetViewChildActive(const char* path, bool active) const;

protected:
    engine::GameObject* Child(const char* path) const;
};
