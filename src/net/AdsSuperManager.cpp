/*
 * Puts the rules about the no-ads purchase, the platform and the ad-break hint in front of a
 * strategy that does the loading and showing. Init has to come first: until it has built the
 * strategy, the load checks answer false and the load calls do nothing. Interstitials go through
 * ShowInterAd, which the click counter also uses, while rewarded videos pass straight to the
 * strategy.
 */
#include "net/AdsSuperManager.h"

#include "engine/core/Application.h"
#include "framework/SchudleManger.h"
#include "net/MobileAdsStrategy.h"
#include "net/NetLog.h"
#include "player/PlayerGD.h"

namespace {

bool NoAds() {
    return PlayerGD::r().IsBuyRemoveAd;
}

}  // namespace

void AdsSuperManager::Init() {
    if (isInit) return;
    isInit = true;
    m_IAdsStrategy = std::make_unique<MobileAdsStrategy>();
    m_IAdsStrategy->Init();
}

// The desktop profile is the editor's: no interstitial is ever loaded there.
bool AdsSuperManager::InterAdIsLoad() {
    return engine::Application::IsMobilePlatform() && m_IAdsStrategy && m_IAdsStrategy->InterAdIsLoad();
}
bool AdsSuperManager::FixForLoadingInster() {
    return engine::Application::IsMobilePlatform() && m_IAdsStrategy && m_IAdsStrategy->ForLoadingInster();
}

void AdsSuperManager::LoadInterAd() {
    if (!NoAds() && m_IAdsStrategy) m_IAdsStrategy->LoadInterAd();
}

void AdsSuperManager::ShowInterAd(Action onCloseInster) {
    // When no ad can be shown the callback runs at once, so a caller that waits for it to move on
    // is not held up.
    if (NoAds() || !InterAdIsLoad()) {
        if (onCloseInster) onCloseInster();
        return;
    }
    // The hint may call back after this manager is gone, so both functions reach it through a Ref
    // and test it first.
    engine::Ref<AdsSuperManager> self(this);
    auto aboutToEnd = [self] {
        if (auto* me = self.Get(); me && me->m_IAdsStrategy) me->m_IAdsStrategy->ShowInterAd({});
    };
    // The strategy was given an empty callback, so onCloseInster is started by the end of the hint
    // plus CloseDelay, not by the ad.
    auto ended = [self, onCloseInster] {
        if (!self.Get()) return;
        SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function([onCloseInster] {
                                               if (onCloseInster) onCloseInster();
                                           }),
                                           CloseDelay);
    };
    if (breakHint) {
        breakHint(aboutToEnd, ended);
    } else {
        aboutToEnd();
        ended();
    }
}

bool AdsSuperManager::VideoAdIsLoadOk() {
    return m_IAdsStrategy && m_IAdsStrategy->VideoAdIsLoadOk();
}

void AdsSuperManager::LoadVideoAD(Action callback) {
    NetLog::LogRepeated(" LoadVideoAD.... ");  // the lobby asks again every 12 s while none is loaded
    if (m_IAdsStrategy) m_IAdsStrategy->LoadVideoAD(std::move(callback));
}

void AdsSuperManager::LoadVideoAddCallback(bool isOk) {
    if (m_IAdsStrategy) m_IAdsStrategy->LoadVideoAddCallback(isOk);
}

void AdsSuperManager::PlayVideoAD(ResultAction callBack) {
    if (m_IAdsStrategy) m_IAdsStrategy->PlayVideoAD(std::move(callBack));
}

void AdsSuperManager::OnClickNextOrReplayFiveTimeShowAds(Action onOvee) {
    if (NoAds()) {
        if (onOvee) onOvee();
        return;
    }
    ++timer;
    // Call 98 requests the load, call 99 only counts, and call 100 shows the ad if it is loaded
    // and restarts the count. If it is not, the count runs on and call 101 tests again.
    if (timer >= 100 && InterAdIsLoad()) {
        ShowInterAd(std::move(onOvee));
        timer = 0;
        return;
    }
    if (onOvee) onOvee();
    if (timer == 98) LoadInterAd();
}

void AdsSuperManager::SetBreakHint(BreakHint hint) {
    breakHint = std::move(hint);
}

void AdsSuperManager::ResetForTests() {
    isInit = false;
}
