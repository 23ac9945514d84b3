#pragma once
// The registration record sent to the web server, and the bodies and replies of the three player requests
// (registration, invite code, invite reward). Replies that do not parse are failures, never exceptions.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "shared/MessageItem.h"

namespace PlayerCenter {

struct Register_C2S {
    std::string UniqueId;
    std::string FromUniqueId;
    std::string AppId;
    std::string Name;
    std::string HeadPic;
    std::string Email;
    std::string Regplat;
    std::string RegGame;
    std::string RegChannel;
    std::int32_t UserType = 1;
    ENGINE_FIELDS(Register_C2S, UniqueId, FromUniqueId, AppId, Name, HeadPic, Email, Regplat, RegGame,
                  RegChannel, UserType)

    // Filled as start-up sends it: the device address as both ids, the app's identifier, name and head
    // picture of PlayerData, no e-mail, the platform ("Android" on the phone profile), the product name, the
    // channel's name and user type 1. Main thread.
    static Register_C2S ForThisDevice();
};

}  // namespace PlayerCenter

struct PlayerRequests {
    using RegisterReply = ClientServerLib::MessageItem<std::string, std::string, std::string>;
    using InviteRewardReply = ClientServerLib::MessageItem<std::int32_t>;

    static std::string RegisterBody(const PlayerCenter::Register_C2S& record);                    // JSON
    static std::string SubmitFriendCodeBody(const std::string& gameId, const std::string& code);  // JSON A, B
    static std::string InvitRewardBody(const std::string& gameId) { return gameId; }              // bare text

    // nullopt when the text is not the envelope.
    static std::optional<RegisterReply> ParseRegister(const std::string& text);
    static std::optional<ClientServerLib::MessageItem<>> ParseSubmitFriendCode(const std::string& text);
    static std::optional<InviteRewardReply> ParseInvitReward(const std::string& text);
};
