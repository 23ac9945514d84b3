/*
 * Requests and shows two kinds of ads through SDK objects that are set up on first use. init
 * stores the unit ids and starts the SDK; its completion sets initSccess, which both load methods
 * check before they touch the SDK. Handlers attached at setup record a loaded video and pass
 * results to the stored delegates. There is one delegate for loading and one for watching, so a
 * newer call replaces the older one's.
 */
#include "net/MobileAdsController.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "framework/SchudleManger.h"
#include "net/NetLog.h"

void MobileAdsController::init(const std::string& idInters, const std::string& idVideo, bool) {
    ADsIDInterstitia = idInters;
    ADsIDiVido = idVideo;
    // The completion can arrive after this object is gone, so it goes through a Ref and tests it
    // instead of capturing this.
    engine::Ref<MobileAdsController> self(this);
    engine::ads::MobileAds::Initialize([self] {
        auto* me = self.Get();
        if (!me) return;
        engine::Console::Log("MobileAds initialised");
        if (!engine::Application::IsMobilePlatform()) return;  // no ad is requested off the phone
        me->initSccess = true;
        me->RequestInterstitial(true);
        // The first video load comes 0.8 seconds after the interstitial request, and the Ref is
        // tested again because the controller may have gone in between.
        SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function(
                                               [self] {
                                                   if (auto* m = self.Get()) m->LoadVidoAd({});
                                               },
                                               me),
                                           0.8f);
    });
}

void MobileAdsController::RequestInterstitial(bool) {
    if (!initSccess) return;
    // Handlers are added only when the object is created; adding them on each request would run
    // them several times for one event.
    if (!interstitial) {
        interstitial = std::make_unique<engine::ads::InterstitialAd>(ADsIDInterstitia);
        interstitial->OnAdLoaded.Add({this, &MobileAdsController::HandleInterstitialLoaded});
        interstitial->OnAdClosed.Add({this, &MobileAdsController::HandleInterstitialClosed});
        interstitial->OnAdFailedToLoad.Add({this, &MobileAdsController::HandleInterstitialFailed});
    }
    if (interstitial->IsLoaded()) return;
    interstitial->LoadAd(engine::ads::AdRequest::Build());
}

void MobileAdsController::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void MobileAdsController::LoadVidoAd(ResultAction loadVideoCallback) {
    // Stored before the initSccess check, and an empty delegate also replaces the previous one.
    _loadVideoCallback = std::move(loadVideoCallback);
    if (!initSccess) return;
    if (!rewardBaseBideoAd) {
        rewardBaseBideoAd = &engine::ads::RewardBasedVideoAd::Instance();
        rewardBaseBideoAd->OnAdRewarded.Add({this, &MobileAdsController::HandleVideoRewarded});
        rewardBaseBideoAd->OnAdFailedToLoad.Add({this, &MobileAdsController::HandleVideoFailed});
        rewardBaseBideoAd->OnAdLoaded.Add({this, &MobileAdsController::HandleVideoLoaded});
        rewardBaseBideoAd->OnAdClosed.Add({this, &MobileAdsController::HandleVideoClosed});
    }
    if (!rewardBaseBideoAd->IsLoaded()) {
        // Stays false until HandleVideoLoaded sets it. A video that is already loaded skips this
        // branch and answers the callback at once.
        currentVidoAdIsLoadOk = false;
        rewardBaseBideoAd->LoadAd(engine::ads::AdRequest::Build(), ADsIDiVido);
    } else if (_loadVideoCallback) {
        _loadVideoCallback(true);
    }
}

void MobileAdsController::ShowVideoAds(ResultAction callback) {
    if (!rewardBaseBideoAd || !rewardBaseBideoAd->IsLoaded()) return;
    // Dropped before Show, so MobileAdsStrategy refuses another play on a phone until the next
    // video has loaded.
    currentVidoAdIsLoadOk = false;
    m_CurrentWatchVidoCallback = std::move(callback);
    rewardBaseBideoAd->Show();
}

void MobileAdsController::HandleInterstitialLoaded() {
    engine::Console::Log("interstitial loaded");
}
void MobileAdsController::HandleInterstitialClosed() {}

void MobileAdsController::HandleInterstitialFailed(const std::string& message) {
    // A failure while the device is offline is not logged.
    if (engine::Application::internetReachability != engine::NetworkReachability::NotReachable)
        NetLog::LogRepeated("interstitial failed to load: " + message);
}

void MobileAdsController::HandleVideoRewarded(double) {
    if (m_CurrentWatchVidoCallback) m_CurrentWatchVidoCallback(true);
}

void MobileAdsController::HandleVideoClosed() {
    if (m_CurrentWatchVidoCallback) m_CurrentWatchVidoCallback(false);
}

void MobileAdsController::HandleVideoLoaded() {
    currentVidoAdIsLoadOk = true;
    if (_loadVideoCallback) _loadVideoCallback(true);
}

void MobileAdsController::HandleVideoFailed(const std::string& message) {
    NetLog::LogRepeated("rewarded video failed to load: " + message);
}
