#pragma once
// Drives the mobile advertising SDK (engine/platform/MobileAdsSdk.h): one interstitial object kept for every
// load and show, and the SDK's shared rewarded-video object. Nothing is requested before the SDK reports its
// initialisation on a mobile platform. SDK events run on the main thread. Scene singleton.

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/platform/MobileAdsSdk.h"
#include "framework/SingleObject.h"

class MobileAdsController : public SingleObject<MobileAdsController> {
public:
    using ResultAction = engine::Delegate<void(bool)>;

    void init(const std::string& idInters, const std::string& idVideo, bool openLog);
    void RequestInterstitial(bool setsingleLoad);
    void ShowInterstitial();
    void LoadVidoAd(ResultAction loadVideoCallback);
    void ShowVideoAds(ResultAction callback);
    bool currentIntersIsLoadOk() const { return interstitial && interstitial->IsLoaded(); }
    bool HasLoadedInterstitial() const { return currentIntersIsLoadOk(); }

    std::string ADsIDInterstitia;
    std::string ADsIDiVido;
    bool currentVidoAdIsLoadOk = false;
    bool initSccess = false;

private:
    void HandleInterstitialLoaded();
    void HandleInterstitialClosed();
    void HandleInterstitialFailed(const std::string& message);
    void HandleVideoRewarded(double amount);
    void HandleVideoClosed();
    void HandleVideoLoaded();
    void HandleVideoFailed(const std::string& message);

    std::unique_ptr<engine::ads::InterstitialAd> interstitial;
    engine::ads::RewardBasedVideoAd* rewardBaseBideoAd = nullptr;
    ResultAction m_CurrentWatchVidoCallback;
    ResultAction _loadVideoCallback;
};
