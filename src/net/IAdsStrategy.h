/*
 * Lets the caller request, query and show interstitials and rewarded videos without touching an
 * SDK type; outcomes come back through delegates.
 */
#pragma once
// How AdsSuperManager drives the ad networks; MobileAdsStrategy is the only one.

#include "engine/core/Delegate.h"

class IAdsStrategy {
public:
    using Action = engine::Delegate<void()>;
    using ResultAction = engine::Delegate<void(bool)>;

    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IAdsStrategy() = default;
    virtual void Init() = 0;
    virtual bool ForLoadingInster() = 0;
    virtual bool InterAdIsLoad() = 0;
    virtual void LoadInterAd() = 0;
    virtual void ShowInterAd(Action onInsterClose) = 0;
    virtual bool VideoAdIsLoadOk() = 0;
    virtual void LoadVideoAD(Action callback) = 0;
    virtual void LoadVideoAddCallback(bool isOk) = 0;
    virtual void PlayVideoAD(ResultAction callBack) = 0;
};
