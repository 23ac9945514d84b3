#pragma once
// The view of the new-room pop-up "Prefabs/Bingo2/OtherUI/NewThemeOpenUI": its parts by fixed path, found
// when it wakes, and the two buttons bound to overridable slots.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class NewThemeOpenUICtrl_Base : public engine::Component {
public:
    virtual void FindObjs();
    virtual void InitUIEvent();
    virtual void OnContinueClick() {}
    virtual void OnLobbyClick() {}

    void Awake() override;

protected:
    engine::Ref<engine::GameObject> _content;  // "Content"
    engine::Ref<engine::Image> _levelImage;    // "Content/LevelImage"
    engine::Ref<engine::Button> _continue;     // "Content/Continue"
    engine::Ref<engine::Button> _lobby;        // "Content/Lobby"
};
