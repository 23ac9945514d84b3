#pragma once
// The one component of the first scene. When it starts it applies its switches (and the command line's) to
// the settings, prepares the platform services, the configuration tables, the account data store and the log,
// shows the loading screen, opens the lobby behind it 0.5 s later and registers the player with the web
// server while no game id is stored. Each start step runs guarded: a step that fails is logged and the next
// one still runs. The advertising, native-bridge and registration calls go through `services`, which the
// executable wires to the network layer (this layer is below it). Main thread only; the registration reply
// arrives on it too.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "framework/GameChannel.h"

// Which server set start-up uses.
enum class ServerIP : std::int32_t { Remote = 0, LocalStab = 1, LocalDevelop = 2 };
ENGINE_ENUM(ServerIP, Remote, LocalStab, LocalDevelop)

class StartMain : public engine::Component {
public:
    // (isOk, reply text) of a web request.
    using ReplyCallback = std::function<void(bool isOk, const std::string& text)>;

    // The platform calls of start-up. Unset ones do nothing (isInterAdLoaded then answers false), so start-up
    // runs without the network layer, as in the layer's own tests.
    struct Services {
        std::function<void()> createNativeBridge;  // the native bridge's instance
        std::function<void()> initAds;             // the advertising manager's Init
        std::function<bool()> isInterAdLoaded;     // an interstitial is loaded
        std::function<void()> loadInterAd;  // asks for an interstitial (nothing while the no-ads flag is set)
        // Sends the registration request of the player as PlayerData holds it and hands the reply to the
        // callback.
        std::function<void(ReplyCallback reply)> postRegister;
    };
    static inline Services services;

    // Switches; the scene's values override these defaults, the command line overrides both
    // (ApplyCommandLine).
    ServerIP serverIp = ServerIP::LocalDevelop;
    bool isOpenHeartBet = true;
    GameChannel channel = GameChannel::Amazon;
    bool isDebug = false;
    bool isCleranData = false;      // deletes every stored preference
    bool isJumpTouriGuide = false;  // marks the whole tutorial as done
    bool isOpenLevel = false;       // every room open

    ENGINE_FIELDS(StartMain, serverIp, isOpenHeartBet, channel, isDebug, isCleranData, isJumpTouriGuide,
                  isOpenLevel)

    static constexpr std::string_view AccountUser = "userData";
    static constexpr float LobbyDelay = 0.5f;  // seconds from start to the lobby, under the loading screen
    static constexpr float PhoneLoadingTime = 10.0f;   // longest loading wait on the phone profile
    static constexpr float DesktopLoadingTime = 5.0f;  // and elsewhere
    static constexpr float InterAdRequestDelay = 5.0f;
    static constexpr int PhoneFrameRate = 30;

    void Start() override;

    // Overrides the switches from the command line's flags: --server remote|stab|develop, --heartbeat on|off,
    // --channel Amazon|Google|AppleStore|None, --debug, --clear-data, --skip-tutorial, --open-rooms. A bad
    // value is refused with one warning and the switch keeps its value.
    void ApplyCommandLine();
    // With LocalStab: the game, web and resource ports move up by 10000 and the resource host is server 2.
    void ChangePortToLockStab();
    // Hands the table schema and the table loader to the table reader; without a schema the tables stay
    // unread.
    void InitTableMananger();
    void GameStart();
    // Registers the player unless a game id is stored.
    void Register();
    // Fills an empty name and head picture (saved on the next frame).
    void InitPlayer();
    static std::string RandomName();     // "G_" and six random digits
    static std::string RandomHeadPic();  // "0" and a built-in picture number 1..12
    // Stores the game id and invite codes of a successful reply; anything else changes nothing.
    void OnRegiserCallback(bool isOk, const std::string& text);

    // Whether start-up has asked for the lobby yet, for tests and the executable's log.
    bool HasStarted() const { return started; }

private:
    void OpenLobby();
    void RequestInterAdIfNone();
    static bool LoadingCanEnd();  // the no-ads flag is set or an interstitial is loaded

    bool started = false;
};
