/*
 * Forwards ad calls to the MobileAdsController singleton and keeps no state of its own. Init has
 * to come first, since it hands over the unit ids and starts the SDK that the loads depend on.
 * Playing a video wraps the caller's delegate so that its result arrives RewardDelay later. Off a
 * mobile platform that wrapper is run directly with true and no SDK video is shown.
 */
#include "net/MobileAdsStrategy.h"

#include "engine/core/Application.h"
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

// The desktop profile is the editor's: its video is never "loaded", and playing one pays at once.
bool MobileAdsStrategy::VideoAdIsLoadOk() {
    // The flag turns true when a load completes and false again when a video is shown or a new
    // load starts.
    return engine::Application::IsMobilePlatform() && MobileAdsController::instance()->currentVidoAdIsLoadOk;
}

void MobileAdsStrategy::LoadVideoAD(Action callback) {
    MobileAdsController::instance()->LoadVidoAd({});
    if (callback) callback();  // at once, without waiting for the load
}

void MobileAdsStrategy::PlayVideoAD(ResultAction callBack) {
    auto* controller = MobileAdsController::instance();
    const bool editor = !engine::Application::IsMobilePlatform();
    if (!editor && !controller->currentVidoAdIsLoadOk)
        return;  // nothing loaded: the caller is not called back
    // The wrapper keeps its own copy of callBack, because the SDK event comes after this method
    // has returned. Both the editor and the phone path go through it, so the delay is the same.
    auto wrapper = MobileAdsController::ResultAction::Function(
        [callBack](bool result) {
            SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function([callBack, result] {
                                                   if (callBack) callBack(result);
                                               }),
                                               RewardDelay);
        },
        controller);
    if (editor)
        wrapper(true);
    else
        controller->ShowVideoAds(wrapper);
}
