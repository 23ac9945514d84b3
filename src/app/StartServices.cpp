/*
 * Fills the hooks that start-up and the shared helpers call with lambdas over the network, window
 * and player layers. Wiring only stores them: managers are fetched and player data is read when a
 * hook runs. Hooks therefore have to be set before their callers use them.
 */
#include "app/StartServices.h"

#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/GapHintUI.h"
#include "framework/ui/UIManager.h"
#include "net/AdsSuperManager.h"
#include "net/Register_C2S.h"
#include "net/SDKManager.h"
#include "net/WWWResouceMannager.h"
#include "net/WebRequstUrl.h"
#include "player/PlayerData.h"
#include "player/StartMain.h"

void WireStartServices() {
    // An empty head-picture code means the player's own.
    ProjectCommonFunction::ownHeadPicCode = [] { return PlayerData::r().HeadPic; };
    // Photos for custom head pictures through the bridge manager, which keeps the bridge's answers for
    // itself.
    ProjectCommonFunction::takePhoto = [](int type, std::string file, std::function<void(bool)> done) {
        // The action passes no result, so done receives true whenever it runs.
        SDKManager::instance()->TakePhoto(type, file, SDKManager::Action::Function([done] { done(true); }));
    };

    // Every interstitial plays the ad-break hint first, under the window root.
    AdsSuperManager::SetBreakHint([](std::function<void()> aboutToEnd, std::function<void()> ended) {
        GapHintUI::ShowRestAdsUICtrl(UIManager::UIRoot(), std::move(aboutToEnd), std::move(ended));
    });

    // A reference, so the assignments below reach StartMain's own services; a copy would be lost
    // on return.
    StartMain::Services& services = StartMain::services;
    services.createNativeBridge = [] { SDKManager::instance(); };
    services.initAds = [] { AdsSuperManager::instance()->Init(); };
    services.isInterAdLoaded = [] { return AdsSuperManager::instance()->InterAdIsLoad(); };
    services.loadInterAd = [] { AdsSuperManager::instance()->LoadInterAd(); };
    services.postRegister = [](StartMain::ReplyCallback reply) {
        // Built on each call, so the body describes the device at the time of the request.
        const std::string body = PlayerRequests::RegisterBody(PlayerCenter::Register_C2S::ForThisDevice());
        // The callback holds its own copy of reply, which stays valid if the answer comes after
        // this lambda has returned.
        WWWResouceMannager::instance()->PostRequest(
            WebRequstUrl::Register(), body,
            WWWResouceMannager::TextCallback::Function(
                [reply](bool ok, const std::string& text) { reply(ok, text); }));
    };
}
