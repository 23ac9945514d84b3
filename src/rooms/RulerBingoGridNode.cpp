/*
 * Keeps the state of one demo cell and shows it through the cell's child objects. Awake looks the
 * children up once and later calls use the stored references, skipping a part that was not found.
 * DoNodeSelect and RestNode are opposites: they swap the daub mark with the number, set
 * selectState and start or stop the item's animation. Themed cells extend this through the virtual
 * methods and reach their own marks with ViewChild.
 */
#include "rooms/RulerBingoGridNode.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "player/PlayerGlobalData.h"
#include "shared/ObjectHelper.h"

void RulerBingoGridNode::Awake() {
    seleced = Child("Selectd");
    text = Child("Text");
    smallTool = Child("samllTool");
    nodeObj = &gameObject();
    // Runs last so that a derived cell finds the references above already filled.
    ChildAwake();
}

engine::GameObject* RulerBingoGridNode::Child(const char* path) const {
    return EngineExtention::FindChild(&gameObject(), path);
}

engine::GameObject* RulerBingoGridNode::ViewChild(const char* path) const {
    // Searches from nodeObj, which Awake sets to the cell's own object, whereas Child starts at
    // the component's object directly.
    return EngineExtention::FindChild(nodeObj.Get(), path);
}

void RulerBingoGridNode::SetViewChildActive(const char* path, bool active) const {
    if (engine::GameObject* child = ViewChild(path)) child->SetActive(active);
}

void RulerBingoGridNode::SetNumber(std::int32_t number) {
    // The value is stored even when the cell has no label to show it.
    numberValue = number;
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr)
        label->text = std::to_string(number);
}

void RulerBingoGridNode::DoNodeSelect() {
    // Without a daub mark the cell is not daubed at all: selectState keeps its value and the item
    // stays still.
    if (!seleced) return;
    seleced->SetActive(true);
    if (text) text->SetActive(false);
    selectState = 1;
    if (nodeType == BingoNodeType::None || !smallTool) return;
    // The icon becomes the last sibling while daubed; RestNode puts it back as the first.
    smallTool->transform().SetAsLastSibling();
    AnimationExtent::OrderPlay(smallTool->GetComponent<engine::Animation>());
}

void RulerBingoGridNode::RestNode() {
    if (seleced) seleced->SetActive(false);
    if (text) text->SetActive(true);
    selectState = 0;
    if (nodeType == BingoNodeType::None || !smallTool) return;
    smallTool->transform().SetAsFirstSibling();
    AnimationExtent::MyStop(smallTool->GetComponent<engine::Animation>(), true);
}

void RulerBingoGridNode::ShowSmallToolsCreateAniamion() {
    if (smallTool) AnimationExtent::ReserverPlay(smallTool->GetComponent<engine::Animation>());
}

void RulerBingoGridNode::SetNodesType(BingoNodeType type) {
    nodeType = type;
    if (!smallTool) return;
    smallTool->SetActive(type != BingoNodeType::None);
    auto* icon = smallTool->GetComponent<engine::Image>();
    // For None the icon is only hidden and keeps its old sprite, since there is no item picture to
    // load.
    if (!icon || type == BingoNodeType::None) return;
    icon->SetSprite(std::string(PlayerGlobalData::itemIconPath) +
                    std::string(ClientServerLib::ObjectHelper::EnumName(type)));
    // Has to follow SetSprite, because the native size is taken from the sprite just set.
    icon->SetNativeSize();
}
