#pragma once
// Where the game's servers are: the hosts and ports of AppConst default to 127.0.0.1 and the usual ports; a
// settings file "servers.json" in the data folder and then the command line override them:
//     {"host": "10.0.0.5", "gamePort": 5221, "webPort": 5220, "resPort": 5866}   (every key optional)
//     --server-host HOST  --game-port N  --web-port N  --res-port N
// The host goes to every entry of ServersIps and to ServerIp, WebServerIp and ResServerIp. Start-up calls
// Apply once, on the main thread, before anything connects.

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct ServerSettings {
    static constexpr std::string_view FileName = "servers.json";

    std::optional<std::string> host;
    std::optional<int> gamePort;
    std::optional<int> webPort;
    std::optional<int> resPort;

    // Reads the file in dataFolder (a missing file gives nothing; a bad one a warning) and then the arguments
    // (a bad value is warned about and skipped); later sources win.
    static ServerSettings Read(const std::string& dataFolder, std::span<const std::string> args);
    void ApplyToAppConst() const;
    // Read with the application's data folder, then ApplyToAppConst.
    static void Apply(std::span<const std::string> args);
};
