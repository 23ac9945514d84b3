#pragma once
// The view of the earn-chips window's invite half: its parts by fixed path below the window, found when it
// wakes, and the three buttons bound to overridable slots.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class EarnChipsPopupCtrl_Base : public engine::Component {
public:
    virtual void FindObjs();
    virtual void InitUIEvent();
    virtual void OnCopySelfCodeClick() {}
    virtual void OnInviteFacebookClick() {}
    virtual void OnSubmitFriendsCodeClick() {}

    void Awake() override;

protected:
    engine::Ref<engine::Text> _selfInviteCode;
    engine::Ref<engine::Button> _copySelfCode;
    engine::Ref<engine::Button> _inviteFacebook;
    engine::Ref<engine::GameObject> _friendInviteCodeInput;
    engine::Ref<engine::InputField> _friendsCodes;
    engine::Ref<engine::Button> _submitFriendsCode;
};
