#pragma once
// Initialises the second ad network's SDK and keeps one interstitial and one rewarded video cached; the game
// never shows them. Scene singleton; SDK events on the main thread.

#include <string>

#include "engine/core/Delegate.h"
#include "framework/SingleObject.h"

class SecondAdSdkCtrl : public SingleObject<SecondAdSdkCtrl> {
public:
    using ResultAction = engine::Delegate<void(bool)>;

    void init(const std::string& appId, const std::string& signatrue);
    bool InterstitialAdIsLoad() const;
    bool VideoAdIsLoad() const;
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadVideoAd(ResultAction callback);
    void ShowVideoAd(ResultAction playCallback);

    std::string appId;
    std::string signatrue;

private:
    void HandleInitialized(bool ok);
    void HandleVideoCached();
    void HandleVideoFailed();
    void HandleVideoCompleted(double amount);
    void HandleVideoClosed(bool finished);
    void HandleInterstitialClosed() {}

    ResultAction _playVideoCallback;
    ResultAction _loadVideoCallback;
    bool _videoAdIsLoadOk = false;
    bool _hasVideoReward = false;
};
