/*
 * Decides whether a tutorial step still has to be shown and opens its window. ToristGuide asks
 * GetTouristGuideState first, then UIManager opens the window and the callback fills in the
 * overlay.
 */
#include "meta/TouristGuideManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "meta/TouristGuideUICtrl.h"

int TouristGuideManager::GetTouristGuideState(int index) {
    if (index != jumpTouristGuideIndex &&
        TouristGuideStateStore::GetRecordedState(jumpTouristGuideIndex) == TouristGuideCode::FinishTorist)
        return TouristGuideCode::FinishTorist;
    return TouristGuideStateStore::GetRecordedState(index);
}

void TouristGuideManager::SetTouristGuideState(int index, int state) {
    TouristGuideStateStore::SetTouristGuideState(index, state);
}

GameAsset TouristGuideManager::StepAsset(int index) {
    // Step 7 gives "Prefabs/BingoTime/TouristGuide/7".
    return GameAsset(std::string(touristGuideBundle), std::string(touristGuidePath) + std::to_string(index));
}

void TouristGuideManager::ToristGuide(int index, ITouristGuide* host) {
    if (GetTouristGuideState(index) == TouristGuideCode::FinishTorist) return;
    const GameAsset asset = StepAsset(index);
    // The callback may run after the host is gone, so it keeps this handle, whose Get() is tested
    // for null before use, and not the raw pointer.
    TouristGuideHost keptHost(host);
    UIManager::instance()->OpenUI(asset, {}, [asset, keptHost, index](engine::GameObject* window) {
        auto* overlay = window ? window->GetComponentInChildren<TouristGuideUICtrl>(true) : nullptr;
        if (!overlay) return;
        overlay->myToutistUIAsset = asset;
        overlay->touristGuideUI = keptHost;
        overlay->nowTouristGuideIndex = index;
    });
}
