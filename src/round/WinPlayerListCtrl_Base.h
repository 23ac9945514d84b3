#pragma once
// The winner list's view: the sliding content, the row template, the four slot markers, the parent of the
// rows, where a new row starts and where the content goes when hidden; found by path when it wakes
// (FindObjs).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class WinPlayerListCtrl_Base : public engine::Component {
public:
    // One row, kept in the attached data of the row under "ic".
    struct PlayerItem_IC {
        engine::Ref<engine::Transform> self;
        engine::Ref<engine::Image> headpic;         // "HeadpicButton/Headpic"
        engine::Ref<engine::Text> name;             // "Name"
        engine::Ref<engine::GameObject> preOrder;   // "PreOrder": the badges of ranks 1, 2, 3
        engine::Ref<engine::GameObject> lastOrder;  // "LastOrder": the rank number
        engine::Ref<engine::Text> lastOrderText;    // "LastOrder/LastOrderText"
    };

    virtual void FindObjs();
    virtual void InitUIEvent() {}

    void Awake() override {
        FindObjs();
        InitUIEvent();
    }

    engine::GameObject* content() const { return _content.Get(); }

protected:
    engine::Ref<engine::GameObject> _content;         // "Content": slides in and out
    engine::Ref<engine::GameObject> _playerItem;      // "Content/PlayerItem": the row template
    engine::Ref<engine::GameObject> _playerListPos;   // "Content/PlayerListPos": slots 0 to 3
    engine::Ref<engine::GameObject> _playerList;      // "Content/PlayerList": parent of the rows
    engine::Ref<engine::GameObject> _playerStartPos;  // "Content/PlayerStartPos": where a new row starts
    engine::Ref<engine::GameObject> _hiddenPos;       // "HiddenPos"
};
