#pragma once
// The view base of the head-picture picker "Prefabs/Common/PlayerHeadPicUICtrl": the item record of one
// picture in the list. The picker finds its own parts.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class PlayerHeadPicUICtrlCtrl_Base : public engine::Component {
public:
    // One picture of the list; attached to the item under "ic" and made once.
    struct SelectItem_IC {
        engine::Ref<engine::Transform> self;        // the item, also its button
        engine::Ref<engine::Image> pic;             // "Pic"
        engine::Ref<engine::GameObject> selectBox;  // "SelectBox": the mark of the picture in use
    };

    virtual void FindObjs() {}
    virtual void InitUIEvent() {}
};
