/*
 * Builds the JSON bodies of the player requests and reads their replies. ForThisDevice gathers the
 * registration record from the device, the application and the player's data, and RegisterBody
 * turns it into text. The parsers differ only in the envelope type they expect, and callers must
 * test the optional before using it.
 */
#include "net/Register_C2S.h"

#include "engine/core/Application.h"
#include "framework/AppConst.h"
#include "net/SDKManager.h"
#include "player/PlayerData.h"
#include "shared/CTuple.h"
#include "shared/JsonHelper.h"

using ClientServerLib::JsonHelper;

namespace PlayerCenter {

Register_C2S Register_C2S::ForThisDevice() {
    Register_C2S r;
    // Both ids start out equal. GetMacAddr also enters the address as a log secret before
    // returning it.
    r.UniqueId = r.FromUniqueId = SDKManager::instance()->GetMacAddr();
    r.AppId = engine::Application::identifier;
    r.Name = PlayerData::r().Name;
    r.HeadPic = PlayerData::r().HeadPic;
    r.Regplat = engine::Application::IsMobilePlatform() ? "Android" : "Linux";
    r.RegGame = engine::Application::productName;
    // Turns the channel's number into its enum name. A number with no matching entry leaves
    // RegChannel empty.
    for (const auto& entry : engine::EnumValuesOf<GameChannel>())
        if (entry.value == AppConst::Channel) r.RegChannel = std::string(entry.name);
    r.UserType = 1;
    return r;
}

}  // namespace PlayerCenter

std::string PlayerRequests::RegisterBody(const PlayerCenter::Register_C2S& record) {
    return JsonHelper::NewToJson(record);
}

std::string PlayerRequests::SubmitFriendCodeBody(const std::string& gameId, const std::string& code) {
    return JsonHelper::NewToJson(ClientServerLib::CTuple<std::string, std::string>{gameId, code});
}

std::optional<PlayerRequests::RegisterReply> PlayerRequests::ParseRegister(const std::string& text) {
    return JsonHelper::FromJson<RegisterReply>(text);
}

std::optional<ClientServerLib::MessageItem<>> PlayerRequests::ParseSubmitFriendCode(const std::string& text) {
    return JsonHelper::FromJson<ClientServerLib::MessageItem<>>(text);
}

std::optional<PlayerRequests::InviteRewardReply> PlayerRequests::ParseInvitReward(const std::string& text) {
    return JsonHelper::FromJson<InviteRewardReply>(text);
}
