/*
 * Simulates an ad SDK on top of the test ad network, with one process-wide state behind static
 * methods. Create schedules the initialisation report, and until that has run, caching and showing
 * do nothing. A cache call then queues a load whose result marks the ad ready, a show uses it up,
 * and closing it starts the next load when auto-cache is on. Delayed calls and overlay callbacks
 * carry a token from the state, so Reset cuts off those still outstanding.
 */
#include "engine/platform/SecondAdSdk.h"

#include <memory>

namespace engine::ads {

namespace {

struct SecondState {
    bool created = false;
    bool initialized = false;
    bool autoCache = true;
    std::string appId;
    bool interstitial = false;
    bool video = false;
    bool interstitialLoading = false;
    bool videoLoading = false;
    // Owned by this state alone: replacing the state frees the int, the weak tokens made from it
    // expire, and the calls tied to them are dropped. The number itself is not read.
    std::shared_ptr<int> generation = std::make_shared<int>(0);
    AdEvent<bool> initializedEvent;
    AdEvent<> interstitialClosed, videoCached, videoFailed;
    AdEvent<double> videoCompleted;
    AdEvent<bool> videoClosed;
};

SecondState& S() {
    // Made on first use and never freed, so the reset hook is registered once.
    static SecondState* state = [] {
        auto* s = new SecondState();
        TestAdNetwork::AddResetHook([] { SecondAdSdk::Reset(); });
        return s;
    }();
    return *state;
}

}  // namespace

void SecondAdSdk::Create(const std::string& appId, const std::string&) {
    S().created = true;
    S().appId = appId;
    TestAdNetwork::After(
        TestAdNetwork::Settings().initDelaySeconds,
        [] {
            S().initialized = true;
            S().initializedEvent.Raise(true);
        },
        S().generation);
}

void SecondAdSdk::SetAutoCache(bool autoCache) {
    S().autoCache = autoCache;
}
bool SecondAdSdk::IsInitialized() {
    return S().initialized;
}
const std::string& SecondAdSdk::AppId() {
    return S().appId;
}
bool SecondAdSdk::HasInterstitial() {
    return S().initialized && S().interstitial;
}
bool SecondAdSdk::HasRewardedVideo() {
    return S().initialized && S().video;
}

void SecondAdSdk::CacheInterstitial() {
    if (!S().initialized || S().interstitial || S().interstitialLoading) return;
    S().interstitialLoading = true;
    TestAdNetwork::CountLoad();
    // Read now and captured, so changing the setting while the load is under way does not alter
    // its result.
    bool fill = TestAdNetwork::Settings().fill;
    TestAdNetwork::After(
        TestAdNetwork::Settings().loadDelaySeconds,
        [fill] {
            S().interstitialLoading = false;
            S().interstitial = fill;
        },
        S().generation);
}

void SecondAdSdk::ShowInterstitial() {
    if (!HasInterstitial()) return;
    std::weak_ptr<int> token = S().generation;
    if (!TestAdNetwork::Show(OverlayKind::Interstitial, TestAdNetwork::Settings().interstitialCloseDelay,
                             nullptr, [token](bool) {
                                 if (token.expired()) return;
                                 S().interstitialClosed.Raise();
                                 if (S().autoCache) CacheInterstitial();
                             }))
        return;
    // Cleared only once the network accepts the ad; if another is on screen, this one stays ready.
    // The close callback runs later, so its reload finds the flag already down.
    S().interstitial = false;
}

void SecondAdSdk::CacheRewardedVideo() {
    if (!S().initialized || S().video || S().videoLoading) return;
    S().videoLoading = true;
    TestAdNetwork::CountLoad();
    bool fill = TestAdNetwork::Settings().fill;
    TestAdNetwork::After(
        TestAdNetwork::Settings().loadDelaySeconds,
        [fill] {
            // Lowered before the events, so a handler of the failure event can ask for another
            // load at once.
            S().videoLoading = false;
            S().video = fill;
            if (fill)
                S().videoCached.Raise();
            else
                S().videoFailed.Raise();
        },
        S().generation);
}

void SecondAdSdk::ShowRewardedVideo() {
    if (!HasRewardedVideo()) return;
    std::weak_ptr<int> token = S().generation;
    // The completion event comes when the countdown ends, ahead of the close event. With a 15
    // second video, closing at 4 raises only the close event, with false; closing after 15 raises
    // it with true.
    bool shown = TestAdNetwork::Show(
        OverlayKind::RewardedVideo, TestAdNetwork::Settings().videoLengthSeconds,
        [token] {
            if (!token.expired()) S().videoCompleted.Raise(1.0);
        },
        [token](bool finished) {
            if (token.expired()) return;
            S().videoClosed.Raise(finished);
            if (S().autoCache) CacheRewardedVideo();
        });
    if (shown) S().video = false;
}

AdEvent<bool>& SecondAdSdk::Initialized() {
    return S().initializedEvent;
}
AdEvent<>& SecondAdSdk::InterstitialClosed() {
    return S().interstitialClosed;
}
AdEvent<>& SecondAdSdk::RewardedVideoCached() {
    return S().videoCached;
}
AdEvent<>& SecondAdSdk::RewardedVideoFailedToLoad() {
    return S().videoFailed;
}
AdEvent<double>& SecondAdSdk::RewardedVideoCompleted() {
    return S().videoCompleted;
}
AdEvent<bool>& SecondAdSdk::RewardedVideoClosed() {
    return S().videoClosed;
}

void SecondAdSdk::Reset() {
    S() = SecondState{};
}

}  // namespace engine::ads
