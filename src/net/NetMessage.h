/*
 * Holds the numbers and records that the client shares with the game server. A received packet
 * meets two separate number ranges: the queue event code from NetWorkProtocal tells NetworkManager
 * whether the connection changed or bytes arrived, and once those bytes are unpacked, a code from
 * NetMessage picks the handlers. The payload records repeat their members in ENGINE_FIELDS, so a
 * new member has to be added in both places.
 */
#pragma once
// The game server's message codes (NetMessage), the socket's connection pseudo-codes (NetWorkProtocal), the
// reply states (NetMsgState), the user types and the payload records sent and read as JSON (PlayerCenter).

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

struct NetMessage {
    static constexpr int Register = 1;
    static constexpr int Login = 2;
    static constexpr int CommitFriendInviteCode = 3;
    static constexpr int GetInvitReward = 4;
    static constexpr int HeartBet = 5;
    static constexpr int UpdatePlayerDetail = 6;
    static constexpr int GetPlayerDetail = 7;
    static constexpr int LoginOut = 8;
    static constexpr int GetRankList = 9;
    static constexpr int RealTimeSync_C2S = 10;
    static constexpr int RealTimeSync_S2C = 11;
    static constexpr int PlayerGetRankRward = 12;
    static constexpr int PlayerChargeRecoder = 13;
    static constexpr int GetPlayerFriends = 14;
    static constexpr int GetPlayerAllMessage = 15;
    static constexpr int PlayerMessage = 16;
    static constexpr int PlayerOpretionMessage = 17;
    static constexpr int PlayerChangeRelation = 18;
    static constexpr int ReConnectServer = 19;
    static constexpr int SearchPlayer = 20;
    static constexpr int LikeOtherPlayer = 21;
    static constexpr int ForceOfflinePlayer = 22;
    static constexpr int GetConfigFiles = 23;
    static constexpr int GetPlayersGameInfo = 24;
    static constexpr int GetSpecilBounds = 25;
    static constexpr int CopyDataGustToFB = 31;
    static constexpr int BatchPlayerMessage = 32;
    static constexpr int GetRecommonFriends = 33;
    static constexpr int GetFirstLoginReward = 34;
    static constexpr int PlayerChangeRoom = 35;
    static constexpr int PlayerChatMessage = 36;
    static constexpr int BroadcastMessage = 37;
};

// Codes of events in NetworkManager's queue, not of server messages. Inside this struct the name
// NetMessage means the constant 105 and hides the struct of the same name.
struct NetWorkProtocal {
    static constexpr int Connect = 100;
    static constexpr int ConnectError = 101;
    static constexpr int Exception = 103;
    static constexpr int Disconnect = 104;
    static constexpr int NetMessage = 105;
    // True for the four connection changes, which carry no packet to unpack. 105 gives false, so
    // NetworkManager::Update sends such an event on to unpacking; a new connection code must be
    // added here and in DeliverSocketMessage, or its event would be unpacked as a message.
    static constexpr bool isNetProtocal(int code) {
        return code == 100 || code == 101 || code == 103 || code == 104;
    }
};

struct NetMsgState {
    static constexpr int Fail = 0;
    static constexpr int Success = 1;
    static constexpr int ServerNotifi = 2;
};

struct NetDefine {
    // The value Register_C2S::ForThisDevice writes as a literal 1, so the two have to change
    // together.
    static constexpr int GuestUserType = 1;
    static constexpr int FBUserType = 2;
    static constexpr int RobotsUserType = 100;
};

namespace PlayerCenter {

struct Login_C2S {
    std::string GameId;  // the player's server game id
    std::string AppId;   // the app's identifier
    ENGINE_FIELDS(Login_C2S, GameId, AppId)
};

struct UserBaseInfo {
    std::string UniqueId;
    std::string GameId;
    std::string Name;
    std::string HeadPic;  // head-picture code
    std::int32_t Level = 0;
    std::int32_t UserType = 0;
    ENGINE_FIELDS(UserBaseInfo, UniqueId, GameId, Name, HeadPic, Level, UserType)
};

}  // namespace PlayerCenter
