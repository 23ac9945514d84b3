#pragma once
// The one entry for interstitials and rewarded videos. Hides the ad networks behind IAdsStrategy; the no-ads
// flag of PlayerGD suppresses every interstitial and interstitial load, rewarded videos stay. Before an
// interstitial the ad-break hint plays (a hook set by the window layer; without one the hint ends at once).
// Scene singleton.

#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "framework/SingleObject.h"
#include "net/IAdsStrategy.h"

class AdsSuperManager : public SingleObject<AdsSuperManager> {
public:
    using Action = engine::Delegate<void()>;
    using ResultAction = engine::Delegate<void(bool)>;
    // Shows the ad-break hint; calls aboutToEnd as its animation is about to end, then ended. Main thread.
    using BreakHint = std::function<void(std::function<void()> aboutToEnd, std::function<void()> ended)>;
    static constexpr float CloseDelay = 0.08f;  // seconds from the hint's end to the caller's callback

    void Init();
    bool InterAdIsLoad();
    bool FixForLoadingInster();
    void LoadInterAd();
    void ShowInterAd(Action onCloseInster);
    bool VideoAdIsLoadOk();
    void LoadVideoAD(Action callback);
    void PlayVideoAD(ResultAction callBack);
    void OnClickNextOrReplayFiveTimeShowAds(Action onOvee);

    static void SetBreakHint(BreakHint hint);  // the window layer's GapHintUI
    static bool IsInit() { return isInit; }
    static void ResetForTests();  // forgets the process-wide initialisation

    int timer = 0;

private:
    void LoadVideoAddCallback(bool isOk);

    std::unique_ptr<IAdsStrategy> m_IAdsStrategy;
    static inline bool isInit = false;
    static inline BreakHint breakHint;
};
