#pragma once
// The invite half of the earn-chips window: shows the player's own invite code (Copy puts it on the
// clipboard) and takes a friend's code, which the web server checks ("/Player/SubmitFriendCode"); an accepted
// code pays PlayerDataMannager::InviteRewardCount coins once and is stored as the inviter, after which the
// field goes for good. A code is sent only while no inviter is stored, and only one request at a time. Main
// thread only.

#include <optional>
#include <string>
#include <string_view>

#include "lobby/EarnChipsPopupCtrl_Base.h"

class InviteGameUICtrl : public EarnChipsPopupCtrl_Base {
public:
    static constexpr std::string_view CopySucceedText = "Copy succeed!";
    static constexpr std::string_view CodeErrorText = "Input code error!";
    static constexpr std::string_view CodeSucceedText = "Set friends code succeed!";
    static constexpr int CodeLength = 6;  // characters, after trimming

    void Start() override;
    void OnCopySelfCodeClick() override;
    void OnInviteFacebookClick() override {}
    void OnSubmitFriendsCodeClick() override;

    // The code to send for the typed text, or none when it is refused locally (length, the player's own
    // code).
    static std::optional<std::string> CheckedCode(std::string_view typed, std::string_view ownCode);

    enum class Outcome { Failed, Refused, Accepted };
    // Reads a reply; an accepted code is paid and stored here, window or not.
    static Outcome Settle(bool ok, const std::string& text, const std::string& code);

private:
    void OnReply(Outcome outcome);
    void ShowTip(engine::Component* at, std::string_view text);
    void HideCodeGroup();

    bool accepted = false;  // Submit stays off once the server took a code
};
