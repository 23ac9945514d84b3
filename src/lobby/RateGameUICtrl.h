#pragma once
// The star-rating dialog (window UIType::GameRateUI): the player picks 1 to 5 stars and submits (4 or 5 stars
// open the store page), declines or asks to be asked later; each answer stores the rate state and closes.
// No screen of the game opens it; it is reachable through its window entry. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class RateGameUICtrl : public engine::Component {
public:
    void Awake() override;

    int CurrentStartCount() const { return m_CurrentStartCount; }

private:
    void OnStar(int index);
    void OnSubmit();
    void Answer(int rateState);
    void ShowStars(int chosen);

    engine::Ref<engine::GameObject> m_StartList;
    engine::Ref<engine::GameObject> m_Content;
    std::vector<engine::Ref<engine::Image>> stars;
    int m_CurrentStartCount = 0;
    engine::Color m_TouMing{1, 1, 1, 0};  // an unchosen star
    PopupView::Once closing;
};
