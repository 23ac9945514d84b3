#pragma once
// The player's identity record (server game id, invite codes, name, head picture), stored under
// "PlayerDataSavekey". Reach it only through PlayerData::r() and PlayerData::w() (PlayerDataBase.h); never
// keep the reference past the current call. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "player/PlayerDataBase.h"

class PlayerData : public PlayerDataBase<PlayerData> {
public:
    static constexpr std::string_view SaveKey = "PlayerDataSavekey";
    static constexpr int SaveJob = PlayerSaveJobs::PlayerData;

    std::string UniqueId;  // never assigned; copied into the player's base info
    std::string GameId;    // from the web server's registration reply; empty until registered
    std::optional<std::string> FromUniqueId;  // never assigned
    std::optional<std::string> InviteCode;    // the player's own invite code, from the registration reply
    std::optional<std::string> FromPeople;  // the inviter's code; while empty the invite window asks for one
    std::string Name;                       // start-up fills an empty one with "G_" and six digits
    std::string HeadPic;                    // head-picture code ("0" + built-in number, "1" + file name)
    std::int32_t Age = 0;
    std::int32_t Gender = 1;
    std::optional<std::string> Email;
    std::optional<std::string> Regplat;
    engine::DateTime RegTime = engine::DateTime::Now();  // local time of construction
    std::optional<std::string> RegGame;
    std::optional<std::string> RegChannel;
    std::int32_t UserType = 1;  // sent in the player's base info

    // A new base-info record of the player (the network layer's UserBaseInfo, or any type with the fields
    // UniqueId, GameId, Name, HeadPic, UserType and Level), with Level the current player level.
    template <class Info>
    Info GetBaseInfo() const {
        Info info{};
        info.UniqueId = UniqueId;
        info.GameId = GameId;
        info.Name = Name;
        info.HeadPic = HeadPic;
        info.UserType = UserType;
        info.Level = CurrentLevel();
        return info;
    }

    ENGINE_FIELDS(PlayerData, UniqueId, GameId, FromUniqueId, InviteCode, FromPeople, Name, HeadPic, Age,
                  Gender, Email, Regplat, RegTime, RegGame, RegChannel, UserType)

private:
    static std::int32_t CurrentLevel();  // PlayerGlobalData::PlayerCurrentLevel(), read when asked
};
