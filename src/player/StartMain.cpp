/*
 * Takes the program from launch to the lobby. Start first settles the switches, then copies them
 * into the global settings, wipes or marks stored data, and prepares services, tables and log
 * before GameStart. GameStart sets two timers, shows the loading screen with LoadingCanEnd as its
 * early exit, and calls Register. The registration reply comes back later through
 * OnRegiserCallback, which stores the game id that makes later starts skip registration.
 */
#include "player/StartMain.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/AccountDataManager.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/DebugConsole.h"
#include "framework/LogManger.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/TableDataMannager.h"
#include "framework/ui/LoadUICtrl.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "player/TouristGuideStateStore.h"
#include "shared/JsonHelper.h"
#include "shared/MessageItem.h"

namespace {

// Runs one start step; a failure is logged with the step's name and start-up goes on.
template <class Step>
void Guarded(std::string_view name, Step&& step) {
    // An exception ends only the rest of its own step; what the step had already assigned before
    // the throw stays in force.
    try {
        step();
    } catch (const std::exception& e) {
        engine::Console::Warning("Start-up step " + std::string(name) + " failed (" + e.what() +
                                 "); carrying on");
    } catch (...) {
        engine::Console::Warning("Start-up step " + std::string(name) + " failed; carrying on");
    }
}

// Compares the whole name with upper and lower case distinct, so "Amazon" matches and "amazon"
// does not. On false, value is left untouched, which lets callers pass the live switch directly.
template <class E>
bool ParseEnumName(std::string_view text, E& value) {
    for (const auto& entry : engine::EnumValuesOf<E>())
        if (entry.name == text) {
            value = entry.value;
            return true;
        }
    return false;
}

// A yes/no flag: present without a value, or with on/off, true/false, 1/0.
bool ParseSwitch(const std::string& text, bool& value) {
    // Words match exactly: "On" or "yes" returns false and value keeps what it had.
    if (text.empty() || text == "on" || text == "true" || text == "1")
        value = true;
    else if (text == "off" || text == "false" || text == "0")
        value = false;
    else
        return false;
    return true;
}

}  // namespace

void StartMain::Start() {
    // Must come first, because the steps below read the switches it may change.
    Guarded("ApplyCommandLine", [&] { ApplyCommandLine(); });
    Guarded("settings", [&] {
        // The enum's number is the index into ServersIps, so LocalStab takes entry 1. A number
        // outside the list leaves the addresses alone; a negative one becomes a huge size_t and
        // fails the same test.
        const auto server = static_cast<std::size_t>(serverIp);
        if (server < AppConst::ServersIps.size()) {
            AppConst::ServerIp = AppConst::ServersIps[server];
            AppConst::WebServerIp = AppConst::ServersIps[server];
        }
        // Here the resource host changes only for Remote. ChangePortToLockStab sets it for
        // LocalStab, and LocalDevelop keeps the configured one.
        if (serverIp == ServerIP::Remote) AppConst::ResServerIp = AppConst::ServersIps[0];
        AppConfigs::OpenHeartBet = isOpenHeartBet;
        AppConst::IsDebug = isDebug;
        // The developer console joins the first scene in a debug run (it survives the scene loads after).
        if (isDebug && !ClientGame::DebugConsole::Instance.Get()) ClientGame::DebugConsole::Create();
        ChangePortToLockStab();
        AppConst::Channel = channel;
    });
    // The wipe has to precede the tutorial step below, which writes to the same preferences. In
    // the other order, a run with both switches would erase the tutorial mark it had just stored.
    Guarded("isCleranData", [&] {
        if (!isCleranData) return;
        engine::Prefs::DeleteAll();
        PlayerMemory::Forget();
    });
    Guarded("isJumpTouriGuide", [&] {
        if (isJumpTouriGuide)
            TouristGuideStateStore::SetTouristGuideState(TouristGuideStateStore::jumpTouristGuideIndex,
                                                         TouristGuideStateStore::FinishTorist);
    });
    AppConst::IsOpenLevel = isOpenLevel;
    if (engine::Application::IsMobilePlatform()) engine::Application::targetFrameRate = PhoneFrameRate;
    // Calling an empty std::function throws, so a service is tested before use; an unwired one is
    // then a quiet no-op and not a logged failure.
    Guarded("createNativeBridge", [] {
        if (services.createNativeBridge) services.createNativeBridge();
    });
    Guarded("InitTableMananger", [&] { InitTableMananger(); });
    Guarded("initAds", [] {
        if (services.initAds) services.initAds();
    });
    Guarded("AccountDataManager", [] { AccountDataManager::Init(AccountUser); });
    Guarded("LogManger",
            [] { LogManger::instance()->Init(engine::Application::IsMobilePlatform(), MyLogLevel::Log); });
    Guarded("GameStart", [&] { GameStart(); });
}

void StartMain::ApplyCommandLine() {
    const engine::CommandLine& line = engine::CommandLine::Current();
    // Only reports; the switch keeps its value because the callers have not written to it by then.
    auto refuse = [](std::string_view flag, const std::string& value, std::string_view expected) {
        engine::Console::Warning("--" + std::string(flag) + " '" + value + "' is refused: expected " +
                                 std::string(expected));
    };
    if (auto server = line.Get("server")) {
        if (*server == "remote")
            serverIp = ServerIP::Remote;
        else if (*server == "stab")
            serverIp = ServerIP::LocalStab;
        else if (*server == "develop")
            serverIp = ServerIP::LocalDevelop;
        else
            refuse("server", *server, "remote, stab or develop");
    }
    // The flag is tested before it is parsed, so an absent flag neither changes the switch nor
    // warns. "--heartbeat maybe" warns and keeps the scene's value.
    if (auto heartbeat = line.Get("heartbeat"); heartbeat && !ParseSwitch(*heartbeat, isOpenHeartBet))
        refuse("heartbeat", *heartbeat, "on or off");
    if (auto name = line.Get("channel"); name && !ParseEnumName(*name, channel))
        refuse("channel", *name, "Amazon, Google, AppleStore or None");
    // The rows point at the members themselves, so the loop writes straight into the switches. A
    // further yes/no flag needs only another row.
    const std::pair<std::string_view, bool*> switches[] = {{"debug", &isDebug},
                                                           {"clear-data", &isCleranData},
                                                           {"skip-tutorial", &isJumpTouriGuide},
                                                           {"open-rooms", &isOpenLevel}};
    for (const auto& [flag, target] : switches)
        if (auto value = line.Get(flag); value && !ParseSwitch(*value, *target))
            refuse(flag, *value, "on or off");
}

// Adds to the ports in place, so it may run only once per run: a port of 8000 becomes 18000, and a
// second call would make it 28000.
void StartMain::ChangePortToLockStab() {
    if (serverIp != ServerIP::LocalStab) return;
    AppConst::ServerPort += 10000;
    AppConst::WebServerPort += 10000;
    AppConst::ResServerPort += 10000;
    AppConst::ResServerIp = AppConst::ServersIps[2];
}

void StartMain::InitTableMananger() {
    const auto schema =
        ResourceManager::instance()->LoadAsset<std::string>(ProjectAssetDefine::ExcelTableConfig);
    if (!schema) return;
    // Static, so the loader is built once, lives for the rest of the run and is the same object on
    // a repeated call.
    static const TableDataMannager::TableLoader loader = TableDataMannager::ResourceTableLoader();
    TableDataMannager::Instance()->InitConfig(*schema, loader);
}

// The timers and the loading screen start together. On a phone the advert is requested at 5 s and
// the loading wait lasts at most 10 s, which leaves it up to 5 s to arrive; elsewhere the wait and
// the request delay are both 5 s.
void StartMain::GameStart() {
    started = true;
    SchudleManger* schedule = SchudleManger::instance();
    schedule->Schudle(SchudleManger::Action(this, &StartMain::OpenLobby), LobbyDelay);
    const float longest = engine::Application::IsMobilePlatform() ? PhoneLoadingTime : DesktopLoadingTime;
    LoadUICtrl::ShowLoading(longest, [] { return LoadingCanEnd(); });
    schedule->Schudle(SchudleManger::Action(this, &StartMain::RequestInterAdIfNone), InterAdRequestDelay);
    Register();
}

void StartMain::OpenLobby() {
    GameTypeMannager::instance()->OpenDating();
    // Behind the loading screen: a window opened later draws on top, and the lobby would take clicks before
    // its sequence (the welcome first) has started.
    if (LoadUICtrl* loading = LoadUICtrl::Instance.Get()) loading->gameObject().SetAsLastSibling();
}

void StartMain::RequestInterAdIfNone() {
    // Without a way to ask, the advert counts as not loaded and a load is requested; one already
    // loaded is not requested again.
    const bool loaded = services.isInterAdLoaded && services.isInterAdLoaded();
    if (!loaded && services.loadInterAd) services.loadInterAd();
}

bool StartMain::LoadingCanEnd() {
    // The no-ads flag settles the answer without asking the advertising layer. With neither the
    // flag nor an advert this stays false, and the loading screen runs its longest time.
    return PlayerGD::r().IsBuyRemoveAd || (services.isInterAdLoaded && services.isInterAdLoaded());
}

void StartMain::Register() {
    if (!PlayerData::r().GameId.empty()) return;
    // Must precede the request, which sends the player as PlayerData holds it; otherwise a new
    // player would be registered without a name and picture.
    InitPlayer();
    if (!services.postRegister) return;  // no network layer: the next start tries again
    // The reply can arrive after this component is gone. The Ref then yields null and the reply is
    // dropped, so the game id stays empty and the next start registers again.
    services.postRegister([self = engine::Ref<StartMain>(this)](bool isOk, const std::string& text) {
        if (StartMain* start = self.Get()) start->OnRegiserCallback(isOk, text);
    });
}

void StartMain::InitPlayer() {
    // Each field is filled separately, so a player with a name but no picture keeps the name.
    if (PlayerData::r().Name.empty()) PlayerData::w().Name = RandomName();
    if (PlayerData::r().HeadPic.empty()) PlayerData::w().HeadPic = RandomHeadPic();
}

std::string StartMain::RandomName() {
    std::string name = "G_";
    // Range leaves out its upper end, so each draw is 0 to 9. Draws of 4, 0, 7, 1, 1, 9 give
    // "G_407119"; nothing here checks that a name is unique.
    for (int i = 0; i < 6; ++i) name += static_cast<char>('0' + engine::Random::Range(0, 10));
    return name;
}

std::string StartMain::RandomHeadPic() {
    // The + 1 lets the last picture be drawn. The "0" is a fixed prefix and not padding: picture 3
    // gives "03" and picture 12 gives "012".
    return "0" + std::to_string(engine::Random::Range(1, PlayerGlobalData::localHeadpicCount + 1));
}

void StartMain::OnRegiserCallback(bool isOk, const std::string& text) {
    if (!isOk) return;
    using Reply =
        ClientServerLib::MessageItem<std::string, std::optional<std::string>, std::optional<std::string>>;
    const auto reply = ClientServerLib::JsonHelper::FromJson<Reply>(text);
    // The null test must stay first, since text that does not parse has no SC to read. Write
    // access to the player is taken only after these tests, so a refused reply leaves the record
    // as it was.
    if (!reply || reply->SC != 1) return;
    PlayerData& player = PlayerData::w();
    player.GameId = reply->A;
    player.InviteCode = reply->B;
    player.FromPeople = reply->C;
}
