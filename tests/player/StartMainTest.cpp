/*
 * Starts the game's start-up component inside a UI fixture and checks, at chosen moments, which
 * settings, windows, saved data and requests it has produced. The fixture replaces the functions
 * in StartMain::services with lambdas, so a test reads what was asked for from log and plays the
 * server through pendingReply. Start-up reads its switches in the frame in which it starts: a test
 * that changes them calls Make, sets the fields, then steps one frame, while the others use
 * Started. Timing is checked by looking just before and just after the expected moment.
 */
#include "player/StartMain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "PlayerFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "framework/AccountDataManager.h"
#include "framework/TableDataMannager.h"
#include "framework/Util.h"
#include "framework/ui/LoadUICtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/TouristGuideStateStore.h"

namespace {

// Start-up with its platform calls answered by the test: what was asked, and the replies to give.
class StartMainTest : public playertest::PlayerUiFixture {
protected:
    // The services object is static and the lambdas capture this fixture, so they have to be in
    // place before a component starts. A test may still replace a single entry afterwards, as the
    // failing ad start does.
    StartMainTest() {
        StartMain::services.createNativeBridge = [this] { log.push_back("bridge"); };
        StartMain::services.initAds = [this] { log.push_back("ads"); };
        // Reads the member at call time, so a test can make an interstitial appear halfway through
        // the loading screen.
        StartMain::services.isInterAdLoaded = [this] { return interAdLoaded; };
        StartMain::services.loadInterAd = [this] {
            log.push_back("loadInterAd@" + std::to_string(engine::Time::time));
        };
        // Name and picture are taken from PlayerData when the request is made, so the log entry
        // also proves that both were filled in before registering. The reply is kept instead of
        // answered, which lets a test choose when, how often and with what text it arrives.
        StartMain::services.postRegister = [this](StartMain::ReplyCallback reply) {
            log.push_back("register " + PlayerData::r().Name + " " + PlayerData::r().HeadPic);
            pendingReply = std::move(reply);
        };
    }
    // Both the account store and the resource root outlive a single test. One test points the root
    // at a temporary folder, and without this reset the next test would look for its assets there.
    ~StartMainTest() override {
        AccountDataManager::Close(false);
        engine::Resources::SetRoot(BINGO_ASSETS_DIR);
    }

    // Runs no frame, so the caller can still change the public switches before start-up reads
    // them.
    StartMain& Make() { return engine::GameObject::Create("StartMain").AddComponent<StartMain>(); }
    // Makes the component and runs the frame in which it starts.
    StartMain& Started() {
        StartMain& start = Make();
        Step(1);
        return start;
    }
    // False both for a window that does not exist and for one that exists but is inactive, itself
    // or through a parent.
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = UIManager::instance()->FindWindow(asset);
        return window && window->activeInHierarchy();
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : log) n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::vector<std::string> log;
    bool interAdLoaded = false;
    // Empty until start-up has posted a registration. A second request would replace the first
    // one's callback.
    StartMain::ReplyCallback pendingReply;
};

}  // namespace

TEST_F(StartMainTest, TheServerSwitchPicksHostsAndPorts) {
    AppConst::ServersIps = {"prod.example", "dev1.example", "dev2.example"};
    AppConst::ResServerIp = "res.example";
    struct Case {
        ServerIP server;
        const char* host;
        const char* resHost;
        int gamePort, webPort, resPort;
    };
    // Each server picks its own entry of ServersIps: 0, 1 or 2. Only LocalStab moves the ports, by
    // 10000, so 5221 becomes 15221. The resource host follows a different rule: Remote uses entry
    // 0, LocalStab entry 2, and LocalDevelop keeps the configured ResServerIp.
    for (Case c : {Case{ServerIP::Remote, "prod.example", "prod.example", 5221, 5220, 5866},
                   Case{ServerIP::LocalStab, "dev1.example", "dev2.example", 15221, 15220, 15866},
                   Case{ServerIP::LocalDevelop, "dev2.example", "res.example", 5221, 5220, 5866}}) {
        SCOPED_TRACE(static_cast<int>(c.server));
        // Start-up overwrites these globals, so each case restores them. Otherwise the 15221 left
        // by LocalStab would still be there for LocalDevelop, which expects 5221.
        AppConst::ServerPort = 5221;
        AppConst::WebServerPort = 5220;
        AppConst::ResServerPort = 5866;
        AppConst::ResServerIp = "res.example";
        StartMain& start = Make();
        start.serverIp = c.server;
        Step(1);
        EXPECT_EQ(AppConst::ServerIp, c.host);
        EXPECT_EQ(AppConst::WebServerIp, c.host);
        EXPECT_EQ(AppConst::ResServerIp, c.resHost);
        EXPECT_EQ(AppConst::ServerPort, c.gamePort);
        EXPECT_EQ(AppConst::WebServerPort, c.webPort);
        EXPECT_EQ(AppConst::ResServerPort, c.resPort);
        engine::DestroyImmediate(&start.gameObject());
    }
}

TEST_F(StartMainTest, SwitchesReachTheSettings) {
    StartMain& start = Make();
    start.isOpenHeartBet = false;
    start.channel = GameChannel::Google;
    start.isDebug = true;
    start.isOpenLevel = true;
    Step(1);
    EXPECT_FALSE(AppConfigs::OpenHeartBet);
    EXPECT_EQ(AppConst::Channel, GameChannel::Google);
    EXPECT_TRUE(AppConst::IsDebug);
    EXPECT_TRUE(AppConst::IsOpenLevel);
    EXPECT_EQ(engine::Application::targetFrameRate, -1) << "the desktop keeps its frame rate";
}

TEST_F(StartMainTest, TheCommandLineOverridesTheSwitches) {
    // Has to be set before the frame in which the component starts. The parsed values win over the
    // component's fields and, as serverIp shows, are written back to them.
    engine::CommandLine::SetCurrent(engine::CommandLine::Parse(
        std::vector<std::string_view>{"--server", "stab", "--heartbeat", "off", "--channel", "AppleStore",
                                      "--debug", "--open-rooms", "yes"}));
    StartMain& start = Make();
    Step(1);
    EXPECT_EQ(start.serverIp, ServerIP::LocalStab);
    EXPECT_FALSE(AppConfigs::OpenHeartBet);
    EXPECT_EQ(AppConst::Channel, GameChannel::AppleStore);
    EXPECT_TRUE(AppConst::IsDebug);
    EXPECT_FALSE(AppConst::IsOpenLevel) << "a bad value keeps the switch";
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "--open-rooms 'yes' is refused"));
}

TEST_F(StartMainTest, AFreshStartShowsTheLoadingScreenOpensTheLobbyAndRegisters) {
    Started();
    // Compares the whole log, so it pins the order of the calls and also shows that no
    // interstitial is requested in the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "bridge", "ads", "register " + PlayerData::r().Name + " " + PlayerData::r().HeadPic}));
    ASSERT_TRUE(LoadUICtrl::Instance);
    EXPECT_FLOAT_EQ(LoadUICtrl::Instance->maxWaitTime, 5.0f);
    EXPECT_TRUE(AccountDataManager::isInit());
    EXPECT_TRUE(TableDataMannager::Instance()->IsInit());
    EXPECT_FALSE(IsShown(UIType::Dating2UI));

    // The two looks fall at 0.45 s and 0.55 s, on either side of the half second.
    Advance(0.45);
    EXPECT_FALSE(IsShown(UIType::Dating2UI));
    Advance(0.1);
    EXPECT_TRUE(IsShown(UIType::Dating2UI)) << "the lobby opens half a second after start";
    EXPECT_TRUE(LoadUICtrl::Instance) << "under the loading screen";

    const std::string name = PlayerData::r().Name;
    // A generated name is "G_" followed by six digits, eight characters in all.
    ASSERT_EQ(name.size(), 8u);
    EXPECT_EQ(name.substr(0, 2), "G_");
    EXPECT_EQ(name.find_first_not_of("0123456789", 2), std::string::npos);
    // The picture is a "0" followed by a number from 1 to 12, so "07" gives 7 and "012" gives 12.
    // Dropping the first character leaves the number.
    const int picture = std::stoi(PlayerData::r().HeadPic.substr(1));
    EXPECT_EQ(PlayerData::r().HeadPic[0], '0');
    EXPECT_TRUE(picture >= 1 && picture <= 12) << picture;

    ASSERT_TRUE(pendingReply);
    // SC 1 means success; A, B and C land in GameId, InviteCode and FromPeople.
    pendingReply(true, R"({"SC":1,"A":"g-77","B":"CODE12","C":"FRIEND"})");
    EXPECT_EQ(PlayerData::r().GameId, "g-77");
    EXPECT_EQ(PlayerData::r().InviteCode, "CODE12");
    EXPECT_EQ(PlayerData::r().FromPeople, "FRIEND");
    // The saved text is looked at two frames after the reply, not straight after it.
    Step(2);
    EXPECT_NE(Stored(PlayerData::SaveKey).find("\"GameId\":\"g-77\""), std::string::npos);
}

TEST_F(StartMainTest, ARegisteredPlayerIsNotRegisteredAgainAndKeepsNameAndPicture) {
    // A non-empty GameId is what marks the player as registered. Name and picture are stored too,
    // to show that start-up generates them only when they are missing.
    PlayerData::w().GameId = "g-1";
    PlayerData::w().Name = "Keeper";
    PlayerData::w().HeadPic = "07";
    Started();
    EXPECT_EQ(Count("register"), 0);
    EXPECT_EQ(PlayerData::r().Name, "Keeper");

    // Drops the GameId, so the second start in this test has to register. The first start logged
    // no request, which makes the expected total exactly one.
    playertest::ForgetPlayerState();
    PlayerData::w().Name = "Keeper";
    PlayerData::w().HeadPic = "07";
    Started();
    EXPECT_EQ(Count("register Keeper 07"), 1) << "an unregistered player sends the stored name and picture";
}

TEST_F(StartMainTest, FailedOrRefusedRegistrationsChangeNothing) {
    Started();
    ASSERT_TRUE(pendingReply);
    // Covers a failed transfer with a good body, two SC values other than 1, text that is not
    // JSON, and an empty reply. The same callback is called five times, so it must also cope with
    // being called again.
    for (auto [isOk, text] :
         {std::pair{false, R"({"SC":1,"A":"g-1"})"}, std::pair{true, R"({"SC":0,"A":"g-2"})"},
          std::pair{true, "<html>"}, std::pair{true, R"({"SC":2,"A":"g-3"})"}, std::pair{true, ""}}) {
        SCOPED_TRACE(text);
        pendingReply(isOk, text);
        EXPECT_EQ(PlayerData::r().GameId, "");
    }
}

TEST_F(StartMainTest, AReplyAfterStartUpIsGoneIsDropped) {
    StartMain& start = Started();
    // The callback outlives the component here, as it would with a slow server, so it must not
    // touch the destroyed object or store the id.
    engine::DestroyImmediate(&start.gameObject());
    pendingReply(true, R"({"SC":1,"A":"g-late"})");
    EXPECT_EQ(PlayerData::r().GameId, "");
}

TEST_F(StartMainTest, LoadingEndsAboutASecondAfterTheNoAdsFlagIsFound) {
    PlayerGD::w().IsBuyRemoveAd = true;
    Started();
    // The looks at 0.9 s and 1.2 s enclose the one-second delay.
    Advance(0.9);
    EXPECT_TRUE(LoadUICtrl::Instance);
    Advance(0.3);
    EXPECT_FALSE(LoadUICtrl::Instance);
}

TEST_F(StartMainTest, LoadingWaitsForAnInterstitialOrItsLongestTime) {
    Started();
    Advance(3);
    EXPECT_TRUE(LoadUICtrl::Instance);
    interAdLoaded = true;
    // The delay counts from the moment the interstitial is found at 3 s, so the screen is still up
    // at 3.9 s and gone at 4.2 s.
    Advance(0.9);
    EXPECT_TRUE(LoadUICtrl::Instance);
    Advance(0.3);
    EXPECT_FALSE(LoadUICtrl::Instance);
    EXPECT_EQ(Count("loadInterAd"), 0);
}

TEST_F(StartMainTest, AnInterstitialIsAskedForFiveSecondsAfterStartWhenNoneIsLoaded) {
    Started();
    Advance(4.9);
    EXPECT_EQ(Count("loadInterAd"), 0);
    Advance(0.2);
    EXPECT_EQ(Count("loadInterAd"), 1);
    Advance(0.2);
    EXPECT_FALSE(LoadUICtrl::Instance) << "the desktop's longest loading wait is 5 s";
    // interAdLoaded stays false throughout, so the unchanged count shows that the request is made
    // once and not repeated.
    Advance(10);
    EXPECT_EQ(Count("loadInterAd"), 1);
}

TEST_F(StartMainTest, ThePhoneProfileRunsAtThirtyFramesAndWaitsUpToTenSeconds) {
    // Must be set before the component starts, since the frame rate and the longest wait are
    // chosen then.
    engine::Application::platform = engine::Platform::Phone;
    Started();
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    ASSERT_TRUE(LoadUICtrl::Instance);
    EXPECT_FLOAT_EQ(LoadUICtrl::Instance->maxWaitTime, 10.0f);
    Advance(9.5);
    EXPECT_TRUE(LoadUICtrl::Instance);
    Advance(0.7);
    EXPECT_FALSE(LoadUICtrl::Instance);
}

TEST_F(StartMainTest, SkippingTheTutorialMarksItDoneAndFlushes) {
    StartMain& start = Make();
    start.isJumpTouriGuide = true;
    Step(1);
    // Step 10000 with state 1 is the record that stands for a skipped tutorial.
    EXPECT_EQ(Stored("touritstGuideData"), R"({"10000":1})");
    EXPECT_EQ(TouristGuideStateStore::GetRecordedState(10000), 1);
    EXPECT_GE(playertest::flushes, 1);
    // A later step joins the stored record and leaves the 10000 entry in place.
    TouristGuideStateStore::SetTouristGuideState(3, -1);
    EXPECT_EQ(Stored("touritstGuideData"), R"({"10000":1,"3":-1})");
}

TEST_F(StartMainTest, ClearingTheDataStartsFromAnEmptyStore) {
    PlayerGD::w().CoinCount = 12;
    Step(2);
    // Written straight to the preferences, not through PlayerGD, to show that clearing removes
    // every kind of key and not just the player's record.
    engine::Prefs::SetInt("PlayerCurrentLevel", 9);
    StartMain& start = Make();
    start.isCleranData = true;
    Step(1);
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerCurrentLevel"));
    // 3000 is what a player with an empty store begins with; 12 would mean the old record had
    // survived.
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
}

TEST_F(StartMainTest, EveryLaterStepRunsWhenAnEarlierOneFails) {
    // A damaged account data file, a failing ad start and a schema that is not XML.
    const std::filesystem::path accountFile = Util::DataDir() + "AccountData/userData/gameData.gb";
    std::filesystem::create_directories(accountFile.parent_path());
    std::ofstream(accountFile, std::ios::binary) << "\x7f\x01not an account file";
    StartMain::services.initAds = [] { throw std::runtime_error("no ad network"); };
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "GameData" / "ExcleTable");
    // Builds a private asset root: the large folders are links to the real ones, while GameData is
    // a real folder, so its Config.xml can be broken without touching the shared assets.
    for (const char* folder : {"Prefabs", "Sprite", "Scenes"})
        std::filesystem::create_directory_symlink(std::filesystem::path(BINGO_ASSETS_DIR) / folder,
                                                  assets / folder);
    std::filesystem::copy(std::filesystem::path(BINGO_ASSETS_DIR) / "GameData" / "GameLevelData.json",
                          assets / "GameData" / "GameLevelData.json");
    // The XML stops in the middle of an attribute, so parsing the schema fails.
    std::ofstream(assets / "GameData" / "ExcleTable" / "Config.xml") << "<tables><table name=";
    engine::Resources::SetRoot(assets);

    Started();
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "no ad network"));
    EXPECT_TRUE(AccountDataManager::isInit()) << "the store opens empty";
    // Registration comes after the failing ad start, so this entry shows that the exception did
    // not end the sequence.
    EXPECT_EQ(Count("register"), 1);
    ASSERT_TRUE(LoadUICtrl::Instance);
    Advance(0.6);
    EXPECT_TRUE(IsShown(UIType::Dating2UI));
}
