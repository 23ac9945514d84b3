#pragma once
// Base of every tutorial step overlay: the host screen, the overlay's own window asset and its step number,
// filled by TouristGuideManager::ToristGuide as soon as the window is shown (after Awake, before Start). An
// overlay without a host skips the host calls. Owned by the overlay window.

#include "engine/core/Component.h"
#include "framework/GameAsset.h"
#include "meta/ITouristGuide.h"

class TouristGuideUICtrl : public engine::Component {
public:
    TouristGuideHost touristGuideUI;
    GameAsset myToutistUIAsset;
    int nowTouristGuideIndex = 0;

protected:
    void TellStart(int index) const;
    void TellEnd(int index) const;
    // Closes (and destroys) the overlay's window after delay seconds, tied to this overlay; an overlay that
    // was not opened through the window manager destroys its own object.
    void CloseWindowAfter(float delay);
    // The overlay's clip animation, forwards from its start or backwards from its end; none does nothing.
    void PlayOwnAnimation(bool forwards) const;
};
