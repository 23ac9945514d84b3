#pragma once
// One cell of a card: its number, daub state, lock, planning marks and the item lying on it, what a daub
// books into the round's winnings, and the daub's sound and flights. Owned by its card's grid
// (BingoTimeGird), which lives as long as the card; its view (nodeObj, a copy of the grid's "GirdItem") is a
// child of the grid. Delayed steps are tied to the view, so nothing runs after the card is destroyed. Main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"
#include "framework/ui/GirdNode.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

class BingoTimeGird;

enum class ItemState : std::int32_t { UnSelected = 0, Selected = 1 };
ENGINE_ENUM(ItemState, UnSelected, Selected)

class BingoGirdNode : public GirdNode {
public:
    static constexpr std::string_view m_SmallToolsName = "samllTool";  // an item icon under a cell view
    static constexpr std::string_view m_BingGoEffectName =
        "BingoEffect";  // the bingo highlight under a cell view

    BingoGirdNode() = default;
    BingoGirdNode(std::int32_t h, std::int32_t v, engine::Vector3 position);

    engine::Ref<engine::Transform> nodeObj;  // the cell's view
    std::int32_t number = -1;                // -1 until the card fills its grid
    BingoNodeType itemType = BingoNodeType::None;
    ItemState itemState = ItemState::UnSelected;  // only ever goes to Selected
    bool isLocked = false;                        // refuses tap and auto daubs while a tool daub is under way
    std::int32_t useTimesForBingoShape = 0;
    engine::Ref<engine::GameObject> text;     // "Text", the number
    engine::Ref<engine::GameObject> seleced;  // "Selectd", the daub marker
    std::int32_t keyNodeState = 0;            // for the generators: 1 planned, 3 barred from the ball list
    std::int32_t specilType = 0;              // the room's own mark (ship, gold, house, diamond, gift)

    // The grid that owns the cell (set by the grid); its delayed steps find the cell again through it.
    void SetOwner(BingoTimeGird* grid);
    BingoTimeGird* Owner() const;

    // Binds the cell to a view: "Text" shown, "Selectd" hidden.
    void InitItem(engine::Transform* girdItem);
    void SetNumber(std::int32_t num);
    void SetIsLock(bool isLock) { isLocked = isLock; }
    // The daub: nothing for a daubed cell; else Selected, then the booking (isDoSelectDefatThing), then the
    // marker (isShow). A cell is booked at most once.
    void SetNodeSelectd(bool isShow, bool isDoSelectDefatThing);
    // Books the daub's reward into the round's winnings (experience, coins, gems, boxes, pieces, pool
    // diamonds).
    void UpdateSelectNodeData();
    void ShowNodeSelect();
    void PlaySoundByType();
    // The rising experience text after dealy seconds, then (1.5 s later) the item's reward flight.
    void ShowSelectAnimation(float dealy);
    // Puts an item on the cell; with isCreateObj also its icon (returned; null without a template).
    // AutoSelect1 shows its icon but keeps the cell's item.
    engine::GameObject* SetNodeItemType(BingoNodeType type, bool isCreateObj);
    // Where an item icon rests on the cell view, in its local space: at half its size in the lower-right
    // corner, so that the number stays readable above it (the bingo highlight keeps the whole cell).
    static constexpr float ItemIconScale = 0.5f;
    engine::Vector3 ItemIconPlace(const engine::GameObject& icon) const;
    // Gives an icon under the cell view that size and place.
    void PlaceItemIcon(engine::GameObject& icon) const;
    // Flies the daub marker from startPos (world) onto the cell in time seconds; then hides the number and
    // calls back.
    void ShowSelectMoveAnimation(engine::Vector3 startPos, float time, std::function<void()> callback = {});

    static std::shared_ptr<const engine::Sprite> LoadSpriteByType(BingoNodeType type);
    static std::shared_ptr<const engine::Sprite> LoadSpriteByType(std::string_view name);

private:
    // Runs step on this cell after seconds, tied to the view; nothing once the card is gone.
    void Later(float seconds, std::function<void(BingoGirdNode&)> step);
    void PlayRewardAnimation();
    void HideSmallTool();

    engine::Ref<BingoTimeGird> owner;
};
