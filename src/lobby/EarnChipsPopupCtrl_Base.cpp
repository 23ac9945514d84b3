/*
 * Finds the invite controls and routes their clicks to virtual methods, so a derived class
 * supplies the behaviour by overriding them. InitUIEvent reads the references that FindObjs fills,
 * so FindObjs has to run first.
 */
#include "lobby/EarnChipsPopupCtrl_Base.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

void EarnChipsPopupCtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _selfInviteCode =
        PopupView::Find<engine::Text>(self, "EarnTip/Content/Invites/SelfCodePart/SelfInviteCode");
    _copySelfCode =
        PopupView::Find<engine::Button>(self, "EarnTip/Content/Invites/SelfCodePart/CopySelfCode");
    _inviteFacebook =
        PopupView::Find<engine::Button>(self, "EarnTip/Content/Invites/FriendsInvitePart/InviteFacebook");
    // Parent of the code field and the submit button below, so deactivating it hides both.
    _friendInviteCodeInput =
        PopupView::FindRef(self, "EarnTip/Content/Invites/FriendsInvitePart/FriendInviteCodeInput");
    _friendsCodes = PopupView::Find<engine::InputField>(
        self, "EarnTip/Content/Invites/FriendsInvitePart/FriendInviteCodeInput/FriendsCodes");
    _submitFriendsCode = PopupView::Find<engine::Button>(
        self, "EarnTip/Content/Invites/FriendsInvitePart/FriendInviteCodeInput/SubmitFriendsCode");
}

// The lambdas make virtual calls, so an override runs; without one the empty base slot does
// nothing.
void EarnChipsPopupCtrl_Base::InitUIEvent() {
    PopupView::OnClick(*this, _copySelfCode.Get(), [this] { OnCopySelfCodeClick(); });
    PopupView::OnClick(*this, _inviteFacebook.Get(), [this] { OnInviteFacebookClick(); });
    PopupView::OnClick(*this, _submitFriendsCode.Get(), [this] { OnSubmitFriendsCodeClick(); });
}
