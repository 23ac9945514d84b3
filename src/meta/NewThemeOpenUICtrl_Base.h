#pragma once
// The view of the new-room pop-up "Prefabs/Bingo2/OtherUI/NewThemeOpenUI": its parts by fixed path, found
// when it wakes, and the two buttons bound to overridable slots.

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class NewThemeOpenUICtrl_Base : public PopupViewBase {
public:
    void FindObjs() override;
    void InitUIEvent() override;
    virtual void OnContinueClick() {}
    virtual void OnLobbyClick() {}

protected:
    engine::Ref<engine::GameObject> _content;  // "Content"
    engine::Ref<engine::Image> _levelImage;    // "Content/LevelImage"
    engine::Ref<engine::Button> _continue;     // "Content/Continue"
    engine::Ref<engine::Button> _lobby;        // "Content/Lobby"
};
