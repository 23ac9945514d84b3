#pragma once
// Stand-in of the second ad network's SDK on the test ad network: created with an application id and a
// signature, it reports its initialisation, then caches and shows interstitials and rewarded videos for the
// default placement. Process-wide; main thread only; events run from the network's Update.

#include <string>

#include "engine/platform/TestAdNetwork.h"

namespace engine::ads {

class SecondAdSdk {
public:
    static void Create(const std::string& appId, const std::string& signature);  // Initialized(true) follows
    static void SetAutoCache(bool autoCache);  // on: a shown ad is cached again by itself
    static bool IsInitialized();
    static const std::string& AppId();

    static bool HasInterstitial();
    static void CacheInterstitial();
    static void ShowInterstitial();
    static bool HasRewardedVideo();
    static void CacheRewardedVideo();
    static void ShowRewardedVideo();

    static AdEvent<bool>& Initialized();
    static AdEvent<>& InterstitialClosed();
    static AdEvent<>& RewardedVideoCached();
    static AdEvent<>& RewardedVideoFailedToLoad();
    static AdEvent<double>& RewardedVideoCompleted();  // the amount
    static AdEvent<bool>& RewardedVideoClosed();       // finished

    static void Reset();  // TestAdNetwork::Reset calls it
};

}  // namespace engine::ads
