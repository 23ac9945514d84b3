/*
 * Shared helpers for step overlays: they report to the host, play the overlay's animation and
 * close its window.
 */
#include "meta/TouristGuideUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/UIManager.h"

void TouristGuideUICtrl::TellStart(int index) const {
    if (ITouristGuide* host = touristGuideUI.Get()) host->StartGuide(index);
}

void TouristGuideUICtrl::TellEnd(int index) const {
    if (ITouristGuide* host = touristGuideUI.Get()) host->EndGuide(index);
}

void TouristGuideUICtrl::CloseWindowAfter(float delay) {
    // An empty name means no window asset was filled in, so there is nothing UIManager could close
    // by asset; a negative delay counts as 0.
    if (myToutistUIAsset.assetName.empty()) {
        engine::Destroy(&gameObject(), delay > 0 ? delay : 0);
        return;
    }
    // The scheduled function captures this copy, so it reads no field of the overlay when it runs.
    const GameAsset asset = myToutistUIAsset;
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function([asset] { UIManager::instance()->Close(asset); }, this), delay, this);
}

void TouristGuideUICtrl::PlayOwnAnimation(bool forwards) const {
    auto* animation = GetComponent<engine::Animation>();
    if (!animation) return;
    if (forwards)
        AnimationExtent::OrderPlay(animation);
    else
        AnimationExtent::ReserverPlay(animation);
}
