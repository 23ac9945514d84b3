/*
 * Plays interstitial and rewarded video ads on the test network. A load delivers its result after
 * a delay and sets a flag; Show needs that flag and clears it once the network accepts the ad.
 * Callbacks are tied to a shared token, which expires when an interstitial is destroyed or the
 * shared video object is reset, so late results do not reach them.
 */
#include "engine/platform/MobileAdsSdk.h"

namespace engine::ads {

namespace {

// One load: after the network's delay, loaded (setting the flag) or failed with "No fill"; dropped once the
// token's owner is gone.
void ScheduleLoad(bool& loaded, AdEvent<>& onLoaded, AdEvent<const std::string&>& onFailed,
                  const std::shared_ptr<int>& token) {
    TestAdNetwork::CountLoad();
    // Read when the load starts, so changing the setting later does not alter a pending result.
    bool fill = TestAdNetwork::Settings().fill;
    TestAdNetwork::After(
        TestAdNetwork::Settings().loadDelaySeconds,
        [&loaded, &onLoaded, &onFailed, fill] {
            if (fill) {
                // Set before the event, so a handler can call Show at once.
                loaded = true;
                onLoaded.Raise();
            } else {
                onFailed.Raise("No fill");
            }
        },
        token);
}

}  // namespace

void MobileAds::Initialize(std::function<void()> onInitialized) {
    TestAdNetwork::After(TestAdNetwork::Settings().initDelaySeconds, [done = std::move(onInitialized)] {
        if (done) done();
    });
}

InterstitialAd::InterstitialAd(std::string unitId) : unitId(std::move(unitId)) {}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::LoadAd(const AdRequest&) {
    ScheduleLoad(loaded, OnAdLoaded, OnAdFailedToLoad, alive);
}

void InterstitialAd::Show() {
    if (!loaded) return;
    // The callback holds a raw this, so it checks the token before touching the ad, which may be
    // destroyed while on screen.
    std::weak_ptr<int> token = alive;
    bool shown =
        TestAdNetwork::Show(OverlayKind::Interstitial, TestAdNetwork::Settings().interstitialCloseDelay,
                            nullptr, [this, token](bool) {
                                if (!token.expired()) OnAdClosed.Raise();
                            });
    // If the network refuses to show, the ad stays loaded and Show can be tried again.
    if (shown) loaded = false;
}

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    // The initialiser runs once, so the reset hook is registered once.
    static RewardBasedVideoAd* instance = [] {
        auto* video = new RewardBasedVideoAd();  // lives for the process, like the SDK's object
        TestAdNetwork::AddResetHook([video] { video->Reset(); });
        return video;
    }();
    return *instance;
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string&) {
    ScheduleLoad(loaded, OnAdLoaded, OnAdFailedToLoad, generation);
}

void RewardBasedVideoAd::Show() {
    if (!loaded) return;
    // This object is never destroyed; the token instead tells a video started before a Reset from
    // the current state, silencing its reward and close events.
    std::weak_ptr<int> token = generation;
    bool shown = TestAdNetwork::Show(
        OverlayKind::RewardedVideo, TestAdNetwork::Settings().videoLengthSeconds,
        [this, token] {
            if (!token.expired()) OnAdRewarded.Raise(1.0);
        },
        [this, token](bool) {
            if (!token.expired()) OnAdClosed.Raise();
        });
    if (shown) loaded = false;
}

void RewardBasedVideoAd::Reset() {
    loaded = false;
    // Dropping the old token expires the weak copies held by earlier callbacks; later loads use
    // the new one.
    generation = std::make_shared<int>(0);
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdRewarded.Clear();
    OnAdClosed.Clear();
}

}  // namespace engine::ads
