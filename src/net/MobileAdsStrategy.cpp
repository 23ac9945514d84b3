#include "net/MobileAdsStrategy.h"

#include "framework/SchudleManger.h"
#include "net/AdSettings.h"
#include "net/MobileAdsController.h"
#include "net/SecondAdSdkCtrl.h"

void MobileAdsStrategy::Init() {
    SecondAdSdkCtrl::instance()->init(AdSettings::SecondAppId, AdSettings::SecondSignature);
    MobileAdsController::instance()->init(AdSettings::InterstitialUnitId, AdSettings::RewardedVideoUnitId,
                                          false);
}

bool MobileAdsStrategy::ForLoadingInster() {
    return MobileAdsController::instance()->HasLoadedInterstitial();
}
bool MobileAdsStrategy::InterAdIsLoad() {
    return MobileAdsController::instance()->HasLoadedInterstitial();
}
void MobileAdsStrategy::LoadInterAd() {
    MobileAdsController::instance()->RequestInterstitial(true);
}

void MobileAdsStrategy::ShowInterAd(Action) {
    if (InterAdIsLoad()) MobileAdsController::instance()->ShowInterstitial();
}

bool MobileAdsStrategy::VideoAdIsLoadOk() {
    return MobileAdsController::instance()->currentVidoAdIsLoadOk;
}

void MobileAdsStrategy::LoadVideoAD(Action callback) {
    MobileAdsController::instance()->LoadVidoAd({});
    if (callback) callback();  // at once, without waiting for the load
}

void MobileAdsStrategy::PlayVideoAD(ResultAction callBack) {
    auto* controller = MobileAdsController::instance();
    if (!controller->currentVidoAdIsLoadOk) return;  // nothing loaded: the caller is not called back
    auto wrapper = MobileAdsController::ResultAction::Function(
        [callBack](bool result) {
            SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function([callBack, result] {
                                                   if (callBack) callBack(result);
                                               }),
                                               RewardDelay);
        },
        controller);
    controller->ShowVideoAds(wrapper);
}
