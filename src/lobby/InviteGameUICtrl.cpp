/*
 * Carries a friend's code to the web server and brings the answer back into the player data and
 * the window. A submit click runs CheckedCode, turns the button off and posts the code; the reply
 * goes through Settle, which works on player data alone, and then, if the window still exists,
 * through OnReply, which updates the screen. The stored FromPeople value decides whether a code
 * may be sent or paid; accepted blocks further sends from this window.
 */
#include "lobby/InviteGameUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "net/Register_C2S.h"
#include "net/SDKManager.h"
#include "net/WWWResouceMannager.h"
#include "net/WebRequstUrl.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "shared/StringHelper.h"

namespace {

constexpr float HideGroupDelay = 1.0f;  // seconds after an accepted code

std::string OwnCode() {
    return PlayerData::r().InviteCode.value_or("");
}

bool HasInviter() {
    return !ClientServerLib::StringHelper::IsEmpty(PlayerData::r().FromPeople);
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

// The own code is compared after trimming and as exact text, so blanks around it do not get it
// past the check.
std::optional<std::string> InviteGameUICtrl::CheckedCode(std::string_view typed, std::string_view ownCode) {
    const std::string_view code = engine::text::Trim(typed);
    // Counts code points, not bytes: six letters of two bytes each pass, although the view's size
    // is 12.
    if (ClientServerLib::StringHelper::CodePoints(code).size() != CodeLength || code == ownCode)
        return std::nullopt;
    return std::string(code);
}

void InviteGameUICtrl::Start() {
    if (auto* t = _selfInviteCode.Get()) t->text = OwnCode();
    if (auto* group = _friendInviteCodeInput.Get()) group->SetActive(!HasInviter());
}

void InviteGameUICtrl::OnCopySelfCodeClick() {
    SDKManager::instance()->CopyToClipBoard(OwnCode());
    ShowTip(_selfInviteCode.Get(), CopySucceedText);
}

void InviteGameUICtrl::OnSubmitFriendsCodeClick() {
    // An inviter is stored once: no second code goes out, whatever the screen shows.
    if (accepted || HasInviter()) return;
    // A missing input field reads as empty text, which fails the length check, and the tip then
    // appears at the window's own position.
    engine::InputField* input = _friendsCodes.Get();
    std::optional<std::string> code = CheckedCode(input ? input->text() : "", OwnCode());
    if (!code) {
        ShowTip(input, CodeErrorText);
        return;
    }
    SetInteractable(_submitFriendsCode.Get(), false);
    // The reply can arrive after the window is gone; the Ref then gives null and only the OnReply
    // step is skipped.
    engine::Ref<InviteGameUICtrl> self(this);
    // Not tied to the window: an accepted code is paid and stored even when the window closed meanwhile.
    WWWResouceMannager::instance()->PostRequest(
        WebRequstUrl::SubmitFriendCode(), PlayerRequests::SubmitFriendCodeBody(PlayerData::r().GameId, *code),
        WWWResouceMannager::TextCallback::Function([self, code = *code](bool ok, const std::string& text) {
            const Outcome outcome = Settle(ok, text, code);
            if (auto* window = self.Get()) window->OnReply(outcome);
        }));
}

InviteGameUICtrl::Outcome InviteGameUICtrl::Settle(bool ok, const std::string& text,
                                                   const std::string& code) {
    // Text that is not the envelope counts as a failed request.
    auto reply = ok ? PlayerRequests::ParseSubmitFriendCode(text) : std::nullopt;
    if (!reply) return Outcome::Failed;
    if (reply->SC != 1) return Outcome::Refused;
    // Checked again because closing and reopening the window during a request gives a fresh
    // button, so two requests can overlap. The second accepted reply stops here and pays nothing.
    if (HasInviter()) return Outcome::Failed;  // accepted before: paid once
    PlayerDataMannager::ChangeCoin(PlayerDataMannager::InviteRewardCount, true);
    // The code has six characters, so from here on HasInviter is true.
    PlayerData::w().FromPeople = code;
    return Outcome::Accepted;
}

// A Failed outcome shows no tip; it only turns the button back on for another try.
void InviteGameUICtrl::OnReply(Outcome outcome) {
    engine::InputField* input = _friendsCodes.Get();
    SetInteractable(_submitFriendsCode.Get(), outcome != Outcome::Accepted);
    if (outcome == Outcome::Refused) ShowTip(input, CodeErrorText);
    if (outcome != Outcome::Accepted) return;
    accepted = true;
    ShowTip(input, CodeSucceedText);
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &InviteGameUICtrl::HideCodeGroup),
                                       HideGroupDelay);
}

void InviteGameUICtrl::HideCodeGroup() {
    if (auto* group = _friendInviteCodeInput.Get()) group->SetActive(false);
}

void InviteGameUICtrl::ShowTip(engine::Component* at, std::string_view text) {
    engine::Vector3 position = at ? at->transform().position() : transform().position();
    TipUIManagerCtrl::instance()->ShowFlyIconText(position, "", std::string(text));
}
