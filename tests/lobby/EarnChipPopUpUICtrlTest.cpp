/*
 * Plays the window that pays gems for watched videos against the engine's test ad network and
 * checks its signs, its payment and its limit of ten videos a run. The fixture switches to the
 * phone platform and starts the ad manager before the window opens, so a video is already being
 * loaded by then. Tests move time on to let a video load, play or fail to arrive. The count of
 * watched videos is static and outlives the window and the test, so the fixture zeroes it at both
 * ends.
 */
#include "lobby/EarnChipPopUpUICtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/TestAdNetwork.h"
#include "framework/ui/UIType.h"
#include "lobby/LobbyComponents.h"
#include "meta/PopupFixture.h"
#include "net/AdsSuperManager.h"
#include "player/PlayerGD.h"

namespace {

using engine::ads::TestAdNetwork;
const std::string Video = "EarnChipsPopup/EarnTip/Content/Video/";

class EarnChipPopUpUICtrlTest : public PopupFixture {
protected:
    EarnChipPopUpUICtrlTest() {
        RegisterLobbyComponents();
        // Platform first, then the network and the manager reset, then Init, so that loading
        // starts on the phone platform and from a clean state.
        engine::Application::platform = engine::Platform::Phone;
        TestAdNetwork::Reset();
        AdsSuperManager::ResetForTests();
        AdsSuperManager::instance()->Init();
        EarnChipPopUpUICtrl::nowWatchVdioTimes(0);
    }
    ~EarnChipPopUpUICtrlTest() override {
        TestAdNetwork::Reset();
        AdsSuperManager::ResetForTests();
        EarnChipPopUpUICtrl::nowWatchVdioTimes(0);
    }
    void Open() {
        UIManager::instance()->OpenUI(UIType::EarnChipsPopup);
        Step(1);
    }
    // "loading", "ready", "no video" or what the window wrongly shows.
    static std::string VideoState() {
        // The four parts have to agree: a state is named only if exactly its own parts are
        // visible, and any other mix fails the comparison in the test.
        const bool loading = Shown(Video + "Loading"), watch = Shown(Video + "Watch"),
                   times = Shown(Video + "WatchTimes"), none = Shown(Video + "NoVideo");
        if (loading && !watch && !times && !none) return "loading";
        if (!loading && watch && times && !none) return "ready";
        if (!loading && !watch && !times && none) return "no video";
        return "mixed";
    }
    // Watches one video to its end and takes the reward.
    void WatchOne() {
        ASSERT_TRUE(TapPart(Video + "Watch"));
        // Sixteen seconds carry the video past the point where the reward is earned. Closing it
        // after two, as a later test does, earns nothing.
        Advance(16);
        ASSERT_NE(TestAdNetwork::Overlay(), nullptr);
        TestAdNetwork::Overlay()->Close();
        // Gives the window time to take the result after the ad has closed.
        Advance(0.7);
    }
};

}  // namespace

TEST_F(EarnChipPopUpUICtrlTest, AWatchedVideoPaysTwoGemsAndCountsTheTenthHidesWatchForTheRun) {
    Open();
    EXPECT_EQ(VideoState(), "loading");
    Advance(3);
    EXPECT_EQ(VideoState(), "ready");
    Shot("EarnChipsPopup");
    EXPECT_EQ(TextOf(Video + "WatchTimes"), "(0/10)");
    WatchOne();
    EXPECT_EQ(EarnChipPopUpUICtrl::nowWatchVdioTimes(), 1);
    EXPECT_TRUE(IsOpen(UIType::ShowRewardCoinUI));
    Advance(4);
    // The player starts with 30 gems. The wait before this check lets the reward window finish
    // paying.
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30 + 2);
    UIManager::instance()->Close(UIType::ShowRewardCoinUI);

    // Jumps to nine so that the next video is the tenth. It changes the count only, so the window
    // must still show a video as ready.
    EarnChipPopUpUICtrl::nowWatchVdioTimes(9);
    Advance(4);  // the next video loaded
    ASSERT_EQ(VideoState(), "ready");
    WatchOne();
    EXPECT_EQ(EarnChipPopUpUICtrl::nowWatchVdioTimes(), 10);
    EXPECT_EQ(VideoState(), "no video");
    UIManager::instance()->Close(UIType::EarnChipsPopup);
    // A newly opened window reads the same static count, and waiting for another video to load
    // must not bring the button back.
    Open();
    Advance(4);
    EXPECT_EQ(VideoState(), "no video") << "the limit holds for the run";
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(EarnChipPopUpUICtrlTest, AVideoClosedEarlyPaysNothingAndAnotherIsAskedFor) {
    Open();
    Advance(3);
    // Taken before the press, so that only loads asked for from then on count as new.
    const int loads = TestAdNetwork::LoadRequests();
    ASSERT_TRUE(TapPart(Video + "Watch"));
    Advance(2);
    TestAdNetwork::Overlay()->Close();
    Advance(0.7);
    EXPECT_EQ(EarnChipPopUpUICtrl::nowWatchVdioTimes(), 0);
    EXPECT_FALSE(IsOpen(UIType::ShowRewardCoinUI));
    Advance(1);  // 3.7 s after the press
    EXPECT_GT(TestAdNetwork::LoadRequests(), loads);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30);
}

TEST_F(EarnChipPopUpUICtrlTest, WithoutAVideoTheNoVideoSignReplacesTheLoadingAfterFiveSeconds) {
    // Set before the window opens, so its requests go unanswered.
    TestAdNetwork::Settings().fill = false;
    Open();
    // 4.5 seconds is just short of the five-second limit, and one more second makes 5.5, just past
    // it.
    Advance(4.5);
    EXPECT_EQ(VideoState(), "loading");
    Advance(1);
    EXPECT_EQ(VideoState(), "no video");
    // The window must still close normally while it shows the sign.
    ASSERT_TRUE(TapPart("EarnChipsPopup/EarnTip/Content/CloseButton"));
    Advance(0.6);
    EXPECT_FALSE(IsOpen(UIType::EarnChipsPopup));
}
