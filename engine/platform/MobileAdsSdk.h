#pragma once
// Stand-in of the mobile advertising SDK (interstitials and rewarded videos) on the test ad network
// (TestAdNetwork.h). Exactly one of loaded or failed-to-load follows each load; a fully watched video raises
// rewarded before closed. Events run on the main thread, from the network's Update.

#include <memory>
#include <string>

#include "engine/platform/TestAdNetwork.h"

namespace engine::ads {

struct AdRequest {
    static AdRequest Build() { return {}; }  // the test network reads nothing from it
};

class MobileAds {
public:
    // Reports once, initDelaySeconds later.
    static void Initialize(std::function<void()> onInitialized);
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd();  // its pending load result is dropped
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded; }
    void Show();  // only a loaded ad shows; showing uses it up
    const std::string& UnitId() const { return unitId; }

    AdEvent<> OnAdLoaded;
    AdEvent<> OnAdClosed;
    AdEvent<const std::string&> OnAdFailedToLoad;

private:
    std::string unitId;
    bool loaded = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // token of pending results
};

class RewardBasedVideoAd {
public:
    static RewardBasedVideoAd& Instance();  // the SDK's shared object

    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const { return loaded; }
    void Show();  // only a loaded video shows; showing uses it up

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<double> OnAdRewarded;  // the amount
    AdEvent<> OnAdClosed;

    void Reset();  // handlers and state (TestAdNetwork::Reset calls it)

private:
    bool loaded = false;
    std::shared_ptr<int> generation =
        std::make_shared<int>(0);  // replaced on Reset, dropping pending results
};

}  // namespace engine::ads
