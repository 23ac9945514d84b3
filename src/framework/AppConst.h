#pragma once
// Static application settings with their defaults; start-up overrides several from its switches before
// anything else reads them (server choice, channel, debug and log switches). Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/GameChannel.h"

struct AppConst {
    // Index 0 the production server, 1 and 2 development servers; start-up picks the game and web host by it.
    static inline std::array<std::string, 3> ServersIps{"127.0.0.1", "127.0.0.1", "127.0.0.1"};
    static inline std::string ServerIp = ServersIps[1];  // game-server host of the socket connection
    static inline std::int32_t ServerPort = 5221;
    static inline std::string WebServerIp = ServersIps[1];  // web-server host of the player requests
    static inline std::int32_t WebServerPort = 5220;
    static inline std::string ResServerIp = "127.0.0.1";  // resource server of the head pictures
    static inline std::int32_t ResServerPort = 5866;

    static inline GameChannel Channel = GameChannel::None;
    static inline bool IsOpenLevel = false;  // every room counts as open in the lobby
    static inline bool IsOpenLog = true;     // console logging through Util
    static inline bool IsDebug = false;      // debug switch (faster ball calls at the top speed)
    static inline std::string AppVersion = "1.0.0";
    static inline std::string AppName = "Bingo";  // the storage folder is named after it in lower case
    static inline bool IsClearnData = false;
    static inline bool IsADDebug = false;
    static inline engine::DateTime BuildTime{2019, 11, 27};
    static inline std::int32_t TimerInterval = 1;
    static inline std::int32_t GameFrameRate = 30;

    // The terms and privacy pages of the Google channel; other channels have none.
    static inline std::string GoogleTermUrl = "https://bingo.example/terms.html";
    static inline std::string GooglePolicyUrl = "https://bingo.example/privacy.html";
    // Where the settings panels' feedback mail goes.
    static inline std::string FeedbackEmail = "support@bingo.example";

    // The page for the current channel, or the empty text.
    static std::string TermHttpUr();
    static std::string policyHttpUrl();
};
