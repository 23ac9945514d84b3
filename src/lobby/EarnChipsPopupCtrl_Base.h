#pragma once
// The view of the earn-chips window's invite half: its parts by fixed path below the window, found when it
// wakes, and the three buttons bound to overridable slots.

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class EarnChipsPopupCtrl_Base : public PopupViewBase {
public:
    void FindObjs() override;
    void InitUIEvent() override;
    virtual void OnCopySelfCodeClick() {}
    virtual void OnInviteFacebookClick() {}
    virtual void OnSubmitFriendsCodeClick() {}

protected:
    engine::Ref<engine::Text> _selfInviteCode;
    engine::Ref<engine::Button> _copySelfCode;
    engine::Ref<engine::Button> _inviteFacebook;
    engine::Ref<engine::GameObject> _friendInviteCodeInput;
    engine::Ref<engine::InputField> _friendsCodes;
    engine::Ref<engine::Button> _submitFriendsCode;
};
