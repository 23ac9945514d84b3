/*
 * Checks the lobby's queue of start-up steps: which steps a player's state puts into it, in which
 * order, and what each step does once it runs. State is written to the player data, the
 * preferences and the event store before the lobby is entered, because the queue is put together
 * from it. A table of player states covers the order, and single tests cover the rate question,
 * launch counting, the back key, the tutorial, the invite reward, the pack deal and the quests. A
 * step that opens a pop-up holds the queue until it closes, so some tests close pop-ups or call
 * ExecuteTaskQuence themselves to reach a later step.
 */
#include "lobby/DatingUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "LobbyFixture.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/TestAdNetwork.h"
#include "framework/ProjectDefine.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "engine/ui/Text.h"
#include "meta/GameTaskMananger.h"
#include "meta/MetaFixture.h"
#include "meta/TouristGuideManager.h"
#include "net/AdsSuperManager.h"
#include "net/HttpFixture.h"
#include "player/PlayerData.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

// Shared by the plain tests and by the table of player states below.
class LobbyQueueTest : public lobbytest::LobbyFixture {
protected:
    // Everything the queue ran and still holds, in order.
    static std::vector<std::string> Sequence() {
        // Steps that have run leave the queue, so neither list alone gives the whole sequence.
        // Joined, they read the same however far the queue has come by the time of the check.
        std::vector<std::string> all = Lobby()->RanSteps();
        for (const std::string& name : Lobby()->QueueNames()) all.push_back(name);
        return all;
    }
};

// One row of the table: the player's state on entering the lobby and the steps expected for it.
// Rows are filled by position, so a new field belongs at the end with a default, as
// interstitialLoaded has, or every row must change.
struct PlayerState {
    const char* name;
    int level;
    double hoursSinceInstall;
    int rateState;
    bool tutorialSeen;
    bool newRoomEvent;
    int pendingInvites;
    std::vector<std::string> expected;
    bool interstitialLoaded = false;
};

}  // namespace

// Adds the row as a test parameter to the fixture, so each state runs as a test of its own with a
// freshly built fixture.
class LobbyQueueTable : public LobbyQueueTest, public testing::WithParamInterface<PlayerState> {};

// Expects the steps in exact order, whether they have already run or still wait behind a pop-up.
TEST_P(LobbyQueueTable, TheQueueFollowsThePlayersState) {
    const PlayerState& state = GetParam();
    PlayerGlobalData::PlayerCurrentLevel(state.level);
    PlayerGlobalData::gameRateState(state.rateState);
    // The install time is set back from now: 48.01 hours puts it just past the two days the rate
    // question waits for, 47.9 just short of them.
    PlayerGD::w().playerInstallAppTime =
        engine::DateTime::Now() - engine::TimeSpan::FromHours(state.hoursSinceInstall);
    // Step 7 is the prompt that asks whether to play the tutorial. Marking it as seen keeps the
    // tutorial step out of the queue.
    if (state.tutorialSeen) TouristGuideManager::SetTouristGuideState(7, 1);
    if (state.newRoomEvent)
        CanSaveEventManager::instance()->AddEvent(ProjectDefine::NewThemeOpenEvent, "2", true);
    // Stands for a reward that an earlier reply left unpaid, so no web server is needed for the
    // invite step.
    if (state.pendingInvites)
        engine::Prefs::SetInt(DatingUICtrl::pendingInviteRewardKey, state.pendingInvites);
    // An object with a destructor, because a failed ASSERT returns from the test at once and the
    // platform and the ad manager must still be put back.
    struct PhoneAds {
        // Ads load on the phone, from the engine's test network; put back for the next test.
        explicit PhoneAds(bool on) : on(on) {
            if (!on) return;
            // The platform has to be set and the old ads cleared before Init, which starts loading
            // for the platform it finds.
            engine::Application::platform = engine::Platform::Phone;
            engine::ads::TestAdNetwork::Reset();
            AdsSuperManager::ResetForTests();
            AdsSuperManager::instance()->Init();
        }
        ~PhoneAds() {
            if (!on) return;
            // The manager is dropped before the network it uses is reset, and the platform goes
            // back last.
            AdsSuperManager::ResetForTests();
            engine::ads::TestAdNetwork::Reset();
            engine::Application::platform = engine::Platform::Desktop;
        }
        bool on;
    } ads(state.interstitialLoaded);
    // The ad must be loaded before the lobby is entered. Otherwise the queue would start with the
    // welcome step in place of the interstitial.
    if (state.interstitialLoaded) {
        Advance(3);  // the first interstitial has loaded
        ASSERT_TRUE(AdsSuperManager::instance()->InterAdIsLoad());
    }
    EnterLobby();
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Sequence(), state.expected);
    const auto& ran = Lobby()->RanSteps();
    const bool newRoomRan = std::find(ran.begin(), ran.end(), "newroom") != ran.end();
    // For the row TutorialPendingStopsBeforeANewRoom the step is queued but has not run, so the
    // event must still be stored. For a row without an event both sides are false.
    EXPECT_EQ(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent),
              state.newRoomEvent && !newRoomRan)
        << "the event is taken only when its step runs";
    if (!state.tutorialSeen) {
        EXPECT_FALSE(newRoomRan) << "the tutorial step does not run the next one";
    }
}

// Rows are best read in pairs. RateTime and NotYet48Hours differ only in 48.01 against 47.9 hours,
// and the first step changes from rate to welcome. Level 2 keeps the welcome even after 100 hours,
// and so does a player at level 5 whose rate state is 1. The function at the end turns each row's
// name into the test's name, so names must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    States, LobbyQueueTable,
    testing::Values(
        PlayerState{"FirstStart", 1, 0, 0, false, false, 0, {"welcome", "tutorial"}},
        PlayerState{"TutorialPendingStopsBeforeANewRoom",
                    1,
                    1,
                    0,
                    false,
                    true,
                    0,
                    {"welcome", "tutorial", "newroom"}},
        PlayerState{"RateTime", 3, 48.01, 0, true, false, 0, {"rate", "discount"}},
        PlayerState{"NotYet48Hours", 3, 47.9, 0, true, false, 0, {"welcome", "discount"}},
        PlayerState{"RateAnswered", 5, 100, 1, true, false, 0, {"welcome", "discount"}},
        PlayerState{"LevelTwoIsTooLowToRate", 2, 100, 0, true, false, 0, {"welcome", "discount"}},
        PlayerState{"ANewRoom", 4, 1, 0, true, true, 0, {"welcome", "discount", "newroom"}},
        PlayerState{
            "APendingInviteReward", 4, 1, 0, true, true, 2, {"welcome", "discount", "invite", "newroom"}},
        PlayerState{"ALoadedInterstitialBeforeTheWelcomeCheck",
                    2,
                    1,
                    0,
                    true,
                    false,
                    0,
                    {"interstitial", "discount"},
                    true}),
    [](const testing::TestParamInfo<PlayerState>& info) { return std::string(info.param.name); });

// "More than 48 hours": exactly 48 is not enough, one tick more is.
TEST_F(LobbyQueueTest, TheRateQuestionWaitsForMoreThan48Hours) {
    // Level and rate state are set to values that allow the question, which leaves the time as the
    // only condition under test.
    PlayerGlobalData::PlayerCurrentLevel(3);
    PlayerGlobalData::gameRateState(0);
    const engine::TimeSpan tick = engine::TimeSpan::FromTicks(1);
    struct Case {
        engine::TimeSpan sinceInstall;
        bool due;
    };
    for (const Case c : {Case{engine::TimeSpan::FromHours(48) - tick, false}, Case{engine::TimeSpan::FromHours(48), false},
                         Case{engine::TimeSpan::FromHours(48) + tick, true}}) {
        SCOPED_TRACE(c.sinceInstall.Ticks());
        // The middle case relies on the engine's clock standing still between this line and the
        // next: a single tick more and exactly 48 hours would already count as due.
        PlayerGD::w().playerInstallAppTime = engine::DateTime::Now() - c.sinceInstall;
        EXPECT_EQ(DatingUICtrl::RateIsDue(), c.due);
    }
}

TEST_F(LobbyQueueTest, TheFirstLobbyWithoutALoadingScreenStillRunsItsSequence) {
    EnterLobby();
    EXPECT_FALSE(DatingUICtrl::isShowLoading);
    EXPECT_EQ(DatingUICtrl::IntoDatingTimes, 1);
    // IntoDatingTimes counts visits to the lobby, playTimes counts launches. They agree on the
    // first visit and part on the second, as the next test shows.
    EXPECT_EQ(PlayerGlobalData::playTimes(), 1) << "counted as a launch";
    EXPECT_FALSE(Lobby()->RanSteps().empty()) << "the queue ran";
    EXPECT_EQ(PlayerGlobalData::isInstallFirstNoAds(), 0);
}

TEST_F(LobbyQueueTest, ALaterLobbyDoesNotCountALaunchAgain) {
    OpenLobby(2);
    // The lobby is closed and a frame is run so that the next OpenLobby builds a new one and
    // counts as a second visit.
    GameTypeMannager::instance()->CloseDating(true);
    Step(1);
    OpenLobby(2);
    EXPECT_EQ(DatingUICtrl::IntoDatingTimes, 2);
    EXPECT_EQ(PlayerGlobalData::playTimes(), 1);
}

TEST_F(LobbyQueueTest, TheBackKeyOnceOpensTheQuitPopUpAndTwiceDoesNot) {
    OpenLobby(2);
    PressKey(engine::KeyCode::Escape);
    // Two frames apart, the presses are close enough to count as a double press.
    Step(2);
    PressKey(engine::KeyCode::Escape);
    Advance(1);
    EXPECT_FALSE(IsShown(UIType::QuitUI)) << "a double press is not a back press";
    // A full second has passed since the double press, so this one stands alone. The pop-up is
    // looked for after another second, since a single press is only known to be single once no
    // second one has followed.
    PressKey(engine::KeyCode::Escape);
    Advance(1);
    EXPECT_TRUE(IsShown(UIType::QuitUI));
    EXPECT_TRUE(IsShown(UIType::Dating2UI)) << "the lobby stays under it";
}

TEST_F(LobbyQueueTest, AFirstStartAsksWhetherToPlayTheTutorialAndYesLeadsIntoRoomOne) {
    EnterLobby();
    Advance(1);
    // Step 7 is the prompt and step 1 the first step of the tutorial proper, so the order of the
    // numbers is not the order on screen.
    ASSERT_TRUE(IsShown(TouristGuideManager::StepAsset(7)))
        << "the tutorial step of the queue opens its prompt";
    ASSERT_TRUE(Tap("Canvas/UIRoot/TouristGuide7/Content/Yes"));
    Advance(1);
    EXPECT_TRUE(IsShown(TouristGuideManager::StepAsset(1))) << "Yes hands over to step 1 over the lobby";
}

TEST_F(LobbyQueueTest, TheTutorialsEndOpensRoomOne) {
    OpenLobby(2);
    // Ends the tutorial directly, without playing through its steps. Room 1 must open although no
    // item was tapped.
    Lobby()->EndGuide(1);
    Advance(3);
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu));
    EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, 1);
}

// Follows one reward from the server's reply through storage and a restart to a single payment.
TEST_F(LobbyQueueTest, InviteRepliesAreReadSafelyAndKeptUntilPaid) {
    struct Reply {
        bool ok;
        const char* text;
        int pending;
    };
    // A reply counts only if the request succeeded, the text is valid JSON, SC is 1 and A is above
    // zero. Each of the first five breaks one of these and must leave 0. The good one comes last
    // because its 2 has to outlive the loop for the restart check.
    for (Reply reply : {Reply{false, R"({"SC":1,"A":3})", 0}, Reply{true, R"({"SC":0,"A":3})", 0},
                        Reply{true, R"({"SC":1,"A":0})", 0}, Reply{true, "not json", 0},
                        Reply{true, R"({"SC":1,"A":-4})", 0}, Reply{true, R"({"SC":1,"A":2})", 2}}) {
        SCOPED_TRACE(reply.text);
        // Clears what the case before stored, so a refused reply cannot pass on an old value.
        engine::Prefs::DeleteKey(DatingUICtrl::pendingInviteRewardKey);
        DatingUICtrl::OnInviteReply(reply.ok, reply.text);
        EXPECT_EQ(DatingUICtrl::PendingInviteFriends(), reply.pending);
    }
    // No lobby: the reward stays pending, stored, across a restart.
    Restart();
    EXPECT_EQ(DatingUICtrl::PendingInviteFriends(), 2);
    const std::int64_t coins = PlayerGD::r().CoinCount;
    // With the tutorial unseen its step would stop the queue, since it does not run the next one.
    TouristGuideManager::SetTouristGuideState(7, 1);
    EnterLobby();
    // Steps before it may hold their pop-ups; run them on as their closes would.
    TipUIManagerCtrl* tips = TipUIManagerCtrl::instance();
    while (!tips->IsDialogOpen() && !Lobby()->taskQuence.empty()) Lobby()->ExecuteTaskQuence();
    ASSERT_TRUE(tips->IsDialogOpen()) << testing::PrintToString(Lobby()->RanSteps());
    // Showing the dialog must not pay. Paying this early would lose the link between the button
    // and the reward.
    EXPECT_EQ(PlayerGD::r().CoinCount, coins) << "paid when the player presses the button";
    ASSERT_TRUE(Tap("Canvas/UIRoot/TipManagerUI/ErrorTip/Content/Buttons/Yes"));
    // The second tap comes before any time passes, while the button can still be hit. The sum
    // below, two friends times the reward for one, shows that it added nothing.
    ASSERT_TRUE(Tap("Canvas/UIRoot/TipManagerUI/ErrorTip/Content/Buttons/Yes"));
    Advance(1);
    EXPECT_EQ(PlayerGD::r().CoinCount, coins + 2 * PlayerDataMannager::InviteRewardCount) << "once";
    EXPECT_EQ(DatingUICtrl::PendingInviteFriends(), 0);
}

TEST_F(LobbyQueueTest, TheFirstLobbyAsksTheWebServerForTheInviteRewardAndPaysItOnce) {
    HttpFixture http;
    // Address and port must point at the local server before the lobby opens, because the first
    // visit sends the request.
    AppConst::WebServerIp = "127.0.0.1";
    AppConst::WebServerPort = http.Port();
    TouristGuideManager::SetTouristGuideState(7, 1);
    PlayerData::w().GameId = "gid-1001";
    const std::int64_t coins = PlayerGD::r().CoinCount;
    OpenLobby(2);
    TipUIManagerCtrl* tips = TipUIManagerCtrl::instance();
    // The reply comes back on the main thread in a later frame; wait for it in real time, a few seconds at
    // most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!tips->IsDialogOpen() && std::chrono::steady_clock::now() < deadline) {
        // Moves the queue past steps that wait for their pop-ups to close, so that they do not
        // hold back the invite dialog when the reply arrives.
        if (!Lobby()->taskQuence.empty()) Lobby()->ExecuteTaskQuence();
        Step(1);
    }
    ASSERT_TRUE(tips->IsDialogOpen());
    EXPECT_EQ(http.Count("/Player/GetInvitReward"), 1);
    EXPECT_EQ(http.Requests().back().body, "gid-1001") << "the game id is the whole body";
    ASSERT_TRUE(Tap("Canvas/UIRoot/TipManagerUI/ErrorTip/Content/Buttons/Yes"));
    Advance(1);
    EXPECT_EQ(PlayerGD::r().CoinCount, coins + 2 * PlayerDataMannager::InviteRewardCount);
    EXPECT_EQ(DatingUICtrl::PendingInviteFriends(), 0);

    // A second visit within the same run. The request count has to stay at 1, so the lobby
    // remembers that it has asked.
    GameTypeMannager::instance()->CloseDating(true);
    Step(1);
    OpenLobby(2);
    Advance(1);
    EXPECT_EQ(http.Count("/Player/GetInvitReward"), 1) << "asked once a run";
}

// The panel differs from visit to visit, so the test counts how often each is shown over many
// visits instead of expecting a fixed order.
TEST_F(LobbyQueueTest, OverManyLobbyVisitsThePackDealShowsEachOfItsThreePanels) {
    TouristGuideManager::SetTouristGuideState(7, 1);
    std::array<int, 3> seen{};
    const int visits = 45;
    for (int visit = 0; visit < visits; ++visit) {
        EnterLobby();
        Advance(0.5);
        int shown = 0;
        for (int pack = 1; pack <= 3; ++pack)
            if (Shown("Canvas/UIRoot/DiscountUI/Content/Discount" + std::to_string(pack))) {
                // Shown is still 0 here unless an earlier panel of the same visit was visible.
                EXPECT_EQ(shown, 0) << "one panel at a time";
                shown = pack;
            }
        ASSERT_NE(shown, 0) << "the queue opens the pack deal on visit " << visit;
        // The old count is compared before it goes up, so each panel is photographed on its first
        // appearance only.
        if (seen[static_cast<std::size_t>(shown - 1)]++ == 0) Shoot("pack-deal-" + std::to_string(shown));
        ClosePackDeal();
        EXPECT_EQ(Lobby()->RanSteps().back(), "discount");
        // The lobby has to go before the next turn, because the pack deal is a step of the queue
        // and a new queue comes with a new lobby.
        GameTypeMannager::instance()->CloseDating(true);
        Step(1);
    }
    // An even spread would be 45 / 3 = 15 each. Half of that, 7 in whole numbers, is the least
    // accepted, which leaves room for chance.
    for (int count : seen) EXPECT_GE(count, visits / 3 / 2) << testing::PrintToString(seen);
}

TEST_F(LobbyQueueTest, TheInviteRewardAdvancesTheInviteQuestAndAnnouncesWhatItFinished) {
    TouristGuideManager::SetTouristGuideState(7, 1);
    engine::Prefs::SetInt(DatingUICtrl::pendingInviteRewardKey, 2);
    // The quest tables have to be read before OutInit, which builds the quests' saved state from
    // them.
    metatest::ReadTables();  // as start-up does
    GameTaskMananger* quests = GameTaskMananger::instance();
    quests->OutInit();
    for (int id : {101, 102, 103, 104, 105}) ASSERT_TRUE(quests->GetQuestSaveItemById(id)) << id;
    // Four quests are set to finished, so that finishing 105 through the invites also completes
    // 106.
    for (int id : {101, 102, 103, 104}) quests->GetQuestSaveItemById(id)->state = QuestState::Finish;
    const std::int64_t gems = PlayerGD::r().DiamonCount;
    EnterLobby();
    Advance(0.5);
    // The pack deal comes before the invite step and holds the queue until it is closed.
    ClosePackDeal();
    ASSERT_TRUE(TipUIManagerCtrl::instance()->IsDialogOpen()) << testing::PrintToString(Lobby()->RanSteps());
    ASSERT_TRUE(Tap("Canvas/UIRoot/TipManagerUI/ErrorTip/Content/Buttons/Yes"));
    Advance(1);
    EXPECT_EQ(quests->GetQuestSaveItemById(105)->count, 2);
    std::vector<std::string> announced;
    // Finished quests are announced one pop-up after the other. Two are expected. The limit of
    // three lets a surplus one show up in the list and still ends the loop if they never stop.
    for (int popUp = 0; popUp < 3 && IsShown(UIType::QuestFinishUI); ++popUp) {
        engine::GameObject* title = engine::GameObject::Find("Canvas/UIRoot/QuestFinishUI/Content/Title");
        announced.push_back(title->GetComponent<engine::Text>()->text);
        ASSERT_TRUE(Tap("Canvas/UIRoot/QuestFinishUI/Content/NoshareOk"));
        Advance(1);
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"Better Together", "Weekly Legend"}));
    // The 10 and the 30 are added to the count taken before the lobby opened, so a quest paid
    // twice or not at all shows up here.
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 10 + 30) << "both quests' gems are paid";
    EXPECT_EQ(quests->GetQuestSaveItemById(106)->state, QuestState::WaitReSet);
}
