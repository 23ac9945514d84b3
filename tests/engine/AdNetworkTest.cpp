/*
 * Drives the test ad network through the ad classes' own calls and checks which events come, in
 * what order and how often. The tests move time themselves, with At or, on the screen, with
 * Advance and Step, so loads, countdowns and videos end at chosen moments. The usual path is to
 * subscribe, load, move past the load delay, show, and close the overlay. The network and its
 * settings are reached through static calls and shared by the tests, so the fixtures reset them
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/MobileAdsSdk.h"
#include "engine/platform/SecondAdSdk.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/platform/ThirdAdSdk.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine::ads;

// Records the SDK events in the order they arrive.
struct Recorder {
    // One list for all the events, so a single comparison checks their order and their number
    // together.
    std::vector<std::string> log;
    void Loaded() { log.push_back("loaded"); }
    void Failed(const std::string& why) { log.push_back("failed:" + why); }
    void Closed() { log.push_back("closed"); }
    void Rewarded(double) { log.push_back("rewarded"); }
};

class AdNetworkTest : public testing::Test {
protected:
    void SetUp() override { TestAdNetwork::Reset(); }
    void TearDown() override { TestAdNetwork::Reset(); }
    // t is a point in time, not a step: At(1.9) followed by At(2.0) moves on by a tenth of a
    // second.
    void At(double t) { TestAdNetwork::Update(t); }
    Recorder rec;
};

}  // namespace

TEST_F(AdNetworkTest, AnInterstitialLoadsAfterTheDelayShowsAndClosesOnlyAfterItsCountdown) {
    TestAdNetwork::Settings().loadDelaySeconds = 2;
    TestAdNetwork::Settings().interstitialCloseDelay = 3;
    InterstitialAd ad("unit");
    ad.OnAdLoaded.Add({&rec, &Recorder::Loaded});
    ad.OnAdClosed.Add({&rec, &Recorder::Closed});
    ad.LoadAd(AdRequest::Build());
    At(1.9);
    EXPECT_FALSE(ad.IsLoaded());
    At(2.0);
    EXPECT_TRUE(ad.IsLoaded());
    ad.Show();
    ASSERT_NE(TestAdNetwork::Overlay(), nullptr);
    EXPECT_EQ(TestAdNetwork::Overlay()->Kind(), OverlayKind::Interstitial);
    EXPECT_FALSE(ad.IsLoaded());  // a shown ad is used up
    EXPECT_FALSE(TestAdNetwork::Overlay()->CanClose());
    // This early call must do nothing; if it closed the overlay, the Remaining check below would
    // have no overlay to ask.
    TestAdNetwork::Overlay()->Close();  // the close button is not there yet
    At(4.0);
    // Shown at 2.0 with a delay of 3, the ad can be closed from 5.0, so 1.0 is left at 4.0.
    EXPECT_DOUBLE_EQ(TestAdNetwork::Overlay()->Remaining(), 1.0);
    At(5.0);
    ASSERT_TRUE(TestAdNetwork::Overlay()->CanClose());
    TestAdNetwork::Overlay()->Close();
    EXPECT_EQ(TestAdNetwork::Overlay(), nullptr);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(AdNetworkTest, EachLoadEndsInExactlyOneOfLoadedOrFailed) {
    for (bool fill : {true, false}) {
        SCOPED_TRACE(fill);
        TestAdNetwork::Reset();
        // The network and the log both start afresh, so the expected list holds the events of one
        // pass only.
        rec.log.clear();
        TestAdNetwork::Settings().fill = fill;
        auto& video = RewardBasedVideoAd::Instance();
        video.OnAdLoaded.Add({&rec, &Recorder::Loaded});
        video.OnAdFailedToLoad.Add({&rec, &Recorder::Failed});
        video.LoadAd(AdRequest::Build(), "unit");
        At(10);
        // A second update well after the result would bring out a repeated or contradicting event.
        At(20);
        EXPECT_EQ(rec.log, std::vector<std::string>{fill ? "loaded" : "failed:No fill"});
        EXPECT_EQ(video.IsLoaded(), fill);
    }
}

TEST_F(AdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double closeAt;
        std::vector<std::string> log;
    };
    for (const auto& [name, closeAt, log] : {Case{"watched", 20, {"loaded", "rewarded", "closed"}},
                                             Case{"closed early", 5, {"loaded", "closed"}}}) {
        SCOPED_TRACE(name);
        TestAdNetwork::Reset();
        rec.log.clear();
        TestAdNetwork::Settings().videoLengthSeconds = 15;
        auto& video = RewardBasedVideoAd::Instance();
        video.OnAdLoaded.Add({&rec, &Recorder::Loaded});
        video.OnAdRewarded.Add({&rec, &Recorder::Rewarded});
        video.OnAdClosed.Add({&rec, &Recorder::Closed});
        video.LoadAd(AdRequest::Build(), "unit");
        At(1);
        video.Show();
        // The video opens at 1 and lasts 15, so it ends at 16. Closing at 21 is past the end and
        // pays; closing at 6 leaves 10 seconds unwatched and does not.
        At(1 + closeAt);
        ASSERT_NE(TestAdNetwork::Overlay(), nullptr);
        TestAdNetwork::Overlay()->Close();
        EXPECT_EQ(rec.log, log);
    }
}

TEST_F(AdNetworkTest, NothingShowsUntilLoadedAndOnlyOneOverlayAtATime) {
    InterstitialAd a("a"), b("b");
    a.Show();
    EXPECT_EQ(TestAdNetwork::Overlay(), nullptr);
    a.LoadAd(AdRequest::Build());
    b.LoadAd(AdRequest::Build());
    At(1);
    a.Show();
    // The overlay of a is still up, so this call is turned away: it does not count as a show and
    // does not use up b's loaded ad.
    b.Show();
    EXPECT_EQ(TestAdNetwork::Shows(), 1);
    EXPECT_TRUE(b.IsLoaded());  // still there for later
    EXPECT_EQ(TestAdNetwork::LoadRequests(), 2);
}

TEST_F(AdNetworkTest, ADestroyedAdGetsNoLateResult) {
    {
        InterstitialAd ad("unit");
        ad.OnAdLoaded.Add({&rec, &Recorder::Loaded});
        ad.LoadAd(AdRequest::Build());
    }
    // No update ran while the ad existed, so its load was still pending when the scope ended. This
    // update passes the time at which the result would have come.
    At(5);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(AdNetworkTest, SecondSdkInitialisesCachesAndReportsItsVideo) {
    std::vector<std::string> log;
    struct Listener {
        // A local struct cannot use the test's local variables directly, so it carries a pointer
        // to the log.
        std::vector<std::string>* log;
        void Init(bool ok) { log->push_back(ok ? "init" : "init-failed"); }
        void Cached() { log->push_back("cached"); }
        void Completed(double) { log->push_back("completed"); }
        void Closed(bool finished) { log->push_back(finished ? "closed-finished" : "closed-early"); }
    } listener{&log};
    SecondAdSdk::Initialized().Add({&listener, &Listener::Init});
    SecondAdSdk::RewardedVideoCached().Add({&listener, &Listener::Cached});
    SecondAdSdk::RewardedVideoCompleted().Add({&listener, &Listener::Completed});
    SecondAdSdk::RewardedVideoClosed().Add({&listener, &Listener::Closed});
    SecondAdSdk::Create("0123456789abcdef01234567", "sig");
    SecondAdSdk::SetAutoCache(false);
    SecondAdSdk::CacheRewardedVideo();  // before initialisation: nothing
    // An update is needed after Create before the SDK counts as initialised, even with no time
    // gone by.
    At(0);
    EXPECT_TRUE(SecondAdSdk::IsInitialized());
    SecondAdSdk::CacheRewardedVideo();
    SecondAdSdk::CacheInterstitial();
    At(1);
    EXPECT_TRUE(SecondAdSdk::HasRewardedVideo());
    EXPECT_TRUE(SecondAdSdk::HasInterstitial());
    SecondAdSdk::ShowRewardedVideo();
    At(16);
    TestAdNetwork::Overlay()->Close();
    // "cached" appears once: the call before initialisation adds none, and neither does the
    // interstitial.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "cached", "completed", "closed-finished"}));
    EXPECT_FALSE(SecondAdSdk::HasRewardedVideo());  // auto-cache is off
}

TEST_F(AdNetworkTest, ThirdSdkConnectsOnlyWithAKey) {
    EXPECT_FALSE(ThirdAdSdk::IsConnected());
    ThirdAdSdk::Connect("");
    EXPECT_FALSE(ThirdAdSdk::IsConnected());
    ThirdAdSdk::Connect("KEY");
    EXPECT_TRUE(ThirdAdSdk::IsConnected());
    EXPECT_EQ(ThirdAdSdk::Connects(), 1);
    // The connection belongs to the shared state too; if it survived Reset, a later test would
    // start out connected.
    TestAdNetwork::Reset();
    EXPECT_FALSE(ThirdAdSdk::IsConnected());
}

namespace {

class AdOverlayScreenTest : public engine::UiFixture {
protected:
    // The base fixture is built before this body runs and torn down after the destructor's body,
    // so both resets happen while it exists.
    AdOverlayScreenTest() { TestAdNetwork::Reset(); }
    ~AdOverlayScreenTest() override { TestAdNetwork::Reset(); }
};

}  // namespace

TEST_F(AdOverlayScreenTest, TheShownAdFillsTheScreenWithItsCountdownAndThePlayerClosesIt) {
    TestAdNetwork::Settings().loadDelaySeconds = 0.1;
    TestAdNetwork::Settings().interstitialCloseDelay = 3;
    InterstitialAd ad("unit");
    ad.LoadAd(AdRequest::Build());
    Advance(0.2);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    // The overlay's objects are looked up by name only after a frame has run.
    Step(1);
    engine::GameObject* countdown = engine::GameObject::Find("TestAdOverlay/Countdown");
    ASSERT_NE(countdown, nullptr);
    // Only the beginning is compared, because the rest of the text changes with the countdown.
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text.rfind("You can close it in ", 0), 0u);
    EXPECT_EQ(engine::GameObject::Find("TestAdOverlay/Close"), nullptr) << "no close button during the countdown";
    EXPECT_TRUE(Screenshot(dataDir / "ad.png"));
    // Just over the delay of 3 seconds, so the close button is there to be tapped.
    Advance(3.1);
    ASSERT_TRUE(Tap("TestAdOverlay/Close"));
    Step(2);
    EXPECT_EQ(TestAdNetwork::Overlay(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TestAdOverlay"), nullptr) << "the stand-in ad is gone";
}
