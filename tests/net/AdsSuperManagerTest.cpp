/*
 * Runs the ad manager against a simulated ad network and checks when ads load, when they show and
 * when callers hear back. Platform, network, manager and player record are shared static state, so
 * the fixture resets them before and after each test. A typical test chooses its network settings,
 * initialises the manager, advances time until the ads have loaded, shows one and counts the
 * callbacks. The last two tests cover the rollout of a third SDK: a percentage and a random draw
 * decide whether an install connects to it, and the decision is stored.
 */
#include "net/AdsSuperManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/platform/ThirdAdSdk.h"
#include "engine/testing/Fixture.h"
#include "net/MobileAdsController.h"
#include "net/NetLog.h"
#include "net/SecondAdSdkCtrl.h"
#include "net/ThirdAdSdkController.h"
#include "player/PlayerGD.h"

namespace {

using engine::ads::TestAdNetwork;

class AdsSuperManagerTest : public engine::Fixture {
protected:
    AdsSuperManagerTest() {
        // Ads are requested just on the phone platform, so this has to be set before the manager
        // is initialised. The destructor puts the desktop back for other tests.
        engine::Application::platform = engine::Platform::Phone;
        TestAdNetwork::Reset();
        AdsSuperManager::ResetForTests();
        AdsSuperManager::SetBreakHint(nullptr);
        PlayerGD::Clearn();
    }
    ~AdsSuperManagerTest() override {
        engine::Application::platform = engine::Platform::Desktop;
        AdsSuperManager::SetBreakHint(nullptr);
        TestAdNetwork::Reset();
        PlayerGD::Clearn();
    }
    // May be called more than once in a test: a repeated Init on the same manager does nothing.
    AdsSuperManager& Ads() {
        auto* ads = AdsSuperManager::instance();
        ads->Init();
        return *ads;
    }
    // Frames until the first interstitial and video have loaded (0.8 s + the load delay).
    void LoadEverything() { Advance(3); }
    // The callback holds a reference to the caller's counter, so the counter must live until the
    // last pending callback has run.
    AdsSuperManager::Action Count(int& n) {
        return AdsSuperManager::Action::Function([&n] { ++n; });
    }
};

}  // namespace

TEST_F(AdsSuperManagerTest, AnInterstitialShowsAfterTheHintAndTheCallerHearsBackAfterIt) {
    auto& ads = Ads();
    LoadEverything();
    ASSERT_TRUE(ads.InterAdIsLoad());
    std::vector<std::string> order;
    // The hint gets two functions and decides when to call them. The first puts the ad on the
    // screen before it returns, hence "overlay" right after it; the second starts the short wait
    // after which the caller is called back.
    AdsSuperManager::SetBreakHint([&](std::function<void()> aboutToEnd, std::function<void()> ended) {
        order.push_back("hint");
        aboutToEnd();
        order.push_back(TestAdNetwork::Overlay() ? "overlay" : "no overlay");
        ended();
    });
    int closed = 0;
    ads.ShowInterAd(Count(closed));
    EXPECT_EQ(order, (std::vector<std::string>{"hint", "overlay"}));
    // Showing the ad must not call back immediately; compare the cases without an ad, where the
    // callback runs inside ShowInterAd.
    EXPECT_EQ(closed, 0);
    Advance(0.1);  // 0.08 s after the hint, whether the ad is still up or not
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads.InterAdIsLoad());  // used up; the caller asks for the next one
}

TEST_F(AdsSuperManagerTest, WithoutALoadedAdOrWithTheNoAdsFlagTheCallbackRunsAtOnce) {
    struct Case {
        const char* name;
        bool fill;
        bool noAds;
    };
    // The second case keeps ads available, so the missing overlay there can be due only to the
    // flag.
    for (const auto& [name, fill, noAds] : {Case{"no fill", false, false}, Case{"no-ads flag", true, true}}) {
        SCOPED_TRACE(name);
        // Both cases run inside one test, so the fixture's constructor does not separate them and
        // the resets are repeated here.
        TestAdNetwork::Reset();
        AdsSuperManager::ResetForTests();
        TestAdNetwork::Settings().fill = fill;
        // Set before the manager is initialised, so that the first loads already take the flag
        // into account.
        PlayerGD::w().IsBuyRemoveAd = noAds;
        auto& ads = Ads();
        LoadEverything();
        int closed = 0;
        ads.ShowInterAd(Count(closed));
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(TestAdNetwork::Overlay(), nullptr);
        if (noAds) {
            int loadsBefore = TestAdNetwork::LoadRequests();
            ads.LoadInterAd();
            EXPECT_EQ(TestAdNetwork::LoadRequests(), loadsBefore);  // no interstitial is asked for
            EXPECT_TRUE(ads.VideoAdIsLoadOk());                     // videos stay
        }
        // Removes this case's manager at once, so that the next pass does not go on with it.
        engine::DestroyImmediate(&ads.gameObject());
        PlayerGD::w().IsBuyRemoveAd = false;
    }
}

TEST_F(AdsSuperManagerTest, AWatchedVideoCallsBackTrueThenFalseAndAnEarlyCloseOnlyFalse) {
    struct Case {
        const char* name;
        double closeAfter;
        std::vector<bool> results;
    };
    // With a 15 s video, closing after 16 s counts as watched and closing after 4 s does not.
    // Watching yields true for the reward and then false for the close, so a caller must not read
    // the late false as a failed reward.
    TestAdNetwork::Settings().videoLengthSeconds = 15;
    for (const auto& [name, closeAfter, results] :
         {Case{"watched", 16, {true, false}}, Case{"closed early", 4, {false}}}) {
        SCOPED_TRACE(name);
        auto& ads = Ads();
        LoadEverything();
        ASSERT_TRUE(ads.VideoAdIsLoadOk());
        std::vector<bool> got;
        ads.PlayVideoAD(AdsSuperManager::ResultAction::Function([&](bool ok) { got.push_back(ok); }));
        // A video is used up as soon as it starts, not when it is closed.
        EXPECT_FALSE(ads.VideoAdIsLoadOk());
        Advance(closeAfter);
        ASSERT_NE(TestAdNetwork::Overlay(), nullptr);
        TestAdNetwork::Overlay()->Close();
        // At this moment the result of the close is still waiting: the watched case has one result
        // of two and the early close has none.
        EXPECT_TRUE(got.size() < results.size());  // each result comes 0.5 s after its SDK event
        Advance(0.6);
        EXPECT_EQ(got, results);
        // The manager is kept for the next case, which needs a new video; its LoadEverything call
        // gives this request time to finish.
        ads.LoadVideoAD({});
    }
}

TEST_F(AdsSuperManagerTest, AVideoThatIsNotLoadedIsNeverShownAndNeverCallsBack) {
    TestAdNetwork::Settings().fill = false;
    auto& ads = Ads();
    LoadEverything();
    int calls = 0;
    // Unlike an interstitial, a video that cannot be shown leaves its caller without an answer, so
    // callers should check VideoAdIsLoadOk first.
    ads.PlayVideoAD(AdsSuperManager::ResultAction::Function([&](bool) { ++calls; }));
    Advance(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TestAdNetwork::Shows(), 0);
    int loaded = 0;
    // With fill switched off this still calls back, so the callback says nothing about whether a
    // video is available.
    ads.LoadVideoAD(Count(loaded));  // runs at once, before any load
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdsSuperManagerTest, TheCountedInterstitialShowsOnTheHundredthCall) {
    auto& ads = Ads();
    LoadEverything();
    int done = 0;
    // The first 99 calls run their callback at once and show nothing. Call 100 shows the ad and
    // sets the counter back to 0, and its callback comes after the usual short wait, which is why
    // done is checked again later.
    for (int i = 1; i <= 99; ++i) ads.OnClickNextOrReplayFiveTimeShowAds(Count(done));
    EXPECT_EQ(done, 99);
    EXPECT_EQ(TestAdNetwork::Shows(), 0);
    ads.OnClickNextOrReplayFiveTimeShowAds(Count(done));
    EXPECT_NE(TestAdNetwork::Overlay(), nullptr);
    EXPECT_EQ(ads.timer, 0);
    Advance(0.1);
    EXPECT_EQ(done, 100);
}

TEST_F(AdsSuperManagerTest, OnlyTheFirstInitDoesAnything) {
    Ads();
    AdsSuperManager::instance()->Init();
    LoadEverything();
    EXPECT_TRUE(AdsSuperManager::IsInit());
    EXPECT_EQ(SecondAdSdkCtrl::instance()->appId, "000000000000000000000000");
    // A second initialisation would start the networks again and subscribe every event twice.
    EXPECT_EQ(console.Count(engine::LogType::Log, "Init Id: "), 1);
    EXPECT_EQ(console.Count(engine::LogType::Log, "have a video Load success"), 1);
}

TEST_F(AdsSuperManagerTest, OnTheDesktopAdsAnswerAsInTheEditorWithoutShowingAnything) {
    // Replaces the phone platform chosen by the fixture, and has to come before Ads() because the
    // initialisation depends on it.
    engine::Application::platform = engine::Platform::Desktop;
    auto& ads = Ads();
    LoadEverything();
    EXPECT_FALSE(MobileAdsController::instance()->initSccess) << "no ad is ever requested off the phone";
    EXPECT_FALSE(ads.InterAdIsLoad());
    EXPECT_FALSE(ads.FixForLoadingInster());
    EXPECT_FALSE(ads.VideoAdIsLoadOk());

    int closed = 0;
    ads.ShowInterAd(Count(closed));
    EXPECT_EQ(closed, 1) << "the interstitial's caller hears back at once";
    std::vector<bool> got;
    ads.PlayVideoAD(AdsSuperManager::ResultAction::Function([&](bool ok) { got.push_back(ok); }));
    // The two steps bracket the 0.5 s delay: nothing at 0.4 s, a single true at 0.6 s.
    Advance(0.4);
    EXPECT_TRUE(got.empty());
    Advance(0.2);
    EXPECT_EQ(got, std::vector<bool>{true}) << "the video pays 0.5 s later";
    EXPECT_EQ(TestAdNetwork::Shows(), 0);
}

TEST_F(AdsSuperManagerTest, ADayOfRetriesLeavesAFewLinesWithTheirCount) {
    // Lines are written for repetitions 1, 10, 100 and 1000, so a thousand calls leave four of
    // them.
    for (int i = 0; i < 1000; ++i) NetLog::LogRepeated("probe retried");
    std::vector<std::string> lines;
    for (const auto& e : console.Entries())
        if (e.message.find("probe retried") != std::string::npos) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "probe retried", "probe retried (the 10th time; the times between are not logged)",
                         "probe retried (the 100th time; the times between are not logged)",
                         "probe retried (the 1000th time; the times between are not logged)"}));

    TestAdNetwork::Settings().fill = false;  // every video load fails, as with no network
    auto& ads = Ads();
    LoadEverything();
    for (int i = 0; i < 7200; ++i) ads.LoadVideoAD({});  // the lobby's retries of a day
    Advance(3);
    // By the same rule 7200 calls write lines at 1, 10, 100 and 1000, which is four; the limit
    // leaves room for one more.
    EXPECT_LE(console.Count(engine::LogType::Log, "LoadVideoAD"), 5);
    EXPECT_LE(console.Count(engine::LogType::Log, "rewarded video failed to load"), 5);
}

// Uses no fixture, because both functions work on their arguments alone.
TEST(ThirdAdSdkRollout, APercentageKeepsThatShareOfInstallsOff) {
    struct Case {
        int percentage, draw, stored;
    };
    // A stored 1 means off, and it results when the draw is below ten times the percentage: for 70
    // the limit is 700, so 699 is off and 700 is on. At 100 percent a draw of 1000 is not below
    // 1000 and still stays on.
    for (auto [percentage, draw, stored] :
         {Case{70, 699, 1}, Case{70, 700, 0}, Case{0, 0, 0}, Case{100, 1000, 0}}) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(ThirdAdSdkController::Decide(percentage, draw), stored);
    }
    // Surrounding white space is accepted, but one stray character makes the whole text count as
    // 0, as in "7x". By the rule above, 0 keeps no install off.
    for (auto [text, value] :
         std::vector<std::pair<std::string, int>>{{" 70\n", 70}, {"abc", 0}, {"", 0}, {"7x", 0}})
        EXPECT_EQ(ThirdAdSdkController::ParsePercentage(text), value);
}

TEST_F(AdsSuperManagerTest, AnUnreachablePercentageFileConnectsTheThirdSdkAndTheDecisionIsKept) {
    auto& go = engine::GameObject::Create("third");
    auto& third = go.AddComponent<ThirdAdSdkController>();
    // Set after the component is added but before the first frame, so the request already uses
    // this address.
    third.url = "http://127.0.0.1:1/images/marrowby.txt";  // nothing listens there
    // Limits the wait in real time, since a refused connection takes real time and not simulated
    // frames. The loop ends earlier once a decision has been stored.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!engine::Prefs::HasKey(third.key) && std::chrono::steady_clock::now() < deadline) Step(1);
    // The default of -1 tells a missing decision apart from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt(third.key, -1), 0);
    EXPECT_TRUE(engine::ads::ThirdAdSdk::IsConnected());

    // Drops the first connection, so that the last check depends on the second component alone.
    engine::ads::ThirdAdSdk::Reset();
    engine::Prefs::SetInt(third.key, 1);  // an install that drew "off"
    auto& again = engine::GameObject::Create("third-again").AddComponent<ThirdAdSdkController>();
    // The same unreachable address led to a connection above, so staying unconnected here must
    // come from the stored 1.
    again.url = third.url;
    Step(2);
    EXPECT_FALSE(engine::ads::ThirdAdSdk::IsConnected());
}
