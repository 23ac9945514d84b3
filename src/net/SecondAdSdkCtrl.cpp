/*
 * Passes the app's id to the ad SDK and turns the SDK's events into two flags and two stored
 * callbacks. The initialised event requests the first interstitial and the first video. A cached
 * video raises the ready flag and answers the load callback; a completed one only records the
 * reward, which the closed event then hands to the play callback. Load and show requests reach the
 * SDK only once it reports itself initialised.
 */
#include "net/SecondAdSdkCtrl.h"

#include "engine/core/Console.h"
#include "engine/platform/SecondAdSdk.h"

using engine::ads::SecondAdSdk;

void SecondAdSdkCtrl::init(const std::string& id, const std::string& signature) {
    appId = id;
    signatrue = signature;
    engine::Console::Log("Init Id: " + appId);
    SecondAdSdk::Create(appId, signatrue);
    // With automatic caching off, ads are requested by the Load methods here.
    SecondAdSdk::SetAutoCache(false);
    SecondAdSdk::Initialized().Add({this, &SecondAdSdkCtrl::HandleInitialized});
    SecondAdSdk::InterstitialClosed().Add({this, &SecondAdSdkCtrl::HandleInterstitialClosed});
    SecondAdSdk::RewardedVideoCached().Add({this, &SecondAdSdkCtrl::HandleVideoCached});
    SecondAdSdk::RewardedVideoFailedToLoad().Add({this, &SecondAdSdkCtrl::HandleVideoFailed});
    SecondAdSdk::RewardedVideoCompleted().Add({this, &SecondAdSdkCtrl::HandleVideoCompleted});
    SecondAdSdk::RewardedVideoClosed().Add({this, &SecondAdSdkCtrl::HandleVideoClosed});
    engine::Console::Log("second ad network initialisation asked");
}

bool SecondAdSdkCtrl::InterstitialAdIsLoad() const {
    return SecondAdSdk::IsInitialized() && SecondAdSdk::HasInterstitial();
}
bool SecondAdSdkCtrl::VideoAdIsLoad() const {
    return SecondAdSdk::IsInitialized() && _videoAdIsLoadOk;
}

void SecondAdSdkCtrl::LoadInterstitialAd() {
    if (SecondAdSdk::IsInitialized() && !SecondAdSdk::HasInterstitial()) SecondAdSdk::CacheInterstitial();
}

void SecondAdSdkCtrl::ShowInterstitialAd() {
    if (SecondAdSdk::IsInitialized()) SecondAdSdk::ShowInterstitial();
}

void SecondAdSdkCtrl::LoadVideoAd(ResultAction callback) {
    _loadVideoCallback = std::move(callback);
    if (SecondAdSdk::IsInitialized() && !_videoAdIsLoadOk) {
        _videoAdIsLoadOk = false;
        SecondAdSdk::CacheRewardedVideo();
    }
}

void SecondAdSdkCtrl::ShowVideoAd(ResultAction playCallback) {
    if (!SecondAdSdk::IsInitialized()) return;
    _playVideoCallback = std::move(playCallback);
    // Showing uses up the cached video, so the flag drops first and a later LoadVideoAd may
    // request another.
    _videoAdIsLoadOk = false;
    // Cleared per showing, so a reward from an earlier video cannot count for this one.
    _hasVideoReward = false;
    SecondAdSdk::ShowRewardedVideo();
}

void SecondAdSdkCtrl::HandleInitialized(bool) {
    LoadInterstitialAd();
    LoadVideoAd({});
}

void SecondAdSdkCtrl::HandleVideoCached() {
    engine::Console::Log("have a video Load success");
    _videoAdIsLoadOk = true;
    if (_loadVideoCallback) _loadVideoCallback(true);
}

void SecondAdSdkCtrl::HandleVideoFailed() {
    if (_loadVideoCallback) _loadVideoCallback(false);
}

void SecondAdSdkCtrl::HandleVideoCompleted(double) {
    // The callback waits for the close event, so one answer covers both cases: true if completion
    // came before the close, false if not.
    _hasVideoReward = true;
}

void SecondAdSdkCtrl::HandleVideoClosed(bool) {
    if (_playVideoCallback) _playVideoCallback(_hasVideoReward);
}
