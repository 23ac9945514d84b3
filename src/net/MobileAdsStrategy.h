#pragma once
// The ad strategy of the game: interstitials and rewarded videos from the mobile advertising SDK
// (MobileAdsController), with the second network's SDK initialised alongside. Main thread.

#include "net/IAdsStrategy.h"

class MobileAdsStrategy : public IAdsStrategy {
public:
    static constexpr float RewardDelay = 0.5f;  // seconds from an SDK video event to the caller's callback

    void Init() override;
    bool ForLoadingInster() override;
    bool InterAdIsLoad() override;
    void LoadInterAd() override;
    void ShowInterAd(Action onInsterClose) override;
    bool VideoAdIsLoadOk() override;
    void LoadVideoAD(Action callback) override;
    void LoadVideoAddCallback(bool) override {}
    void PlayVideoAD(ResultAction callBack) override;
};
