#pragma once
// The overlay of the first round's tutorial (step 3): walks the player through four daubs on the first card,
// sub-steps 3 to 6, one tap on its arrow each; the host screen calls the balls and daubs the cells. Records
// step 3 as finished and closes its window after the last. Owned by its window; its delays are tied to it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "meta/TouristGuideUICtrl.h"

namespace engine {
class GameObject;
}

class VidoGameTouristGuideUICtrl : public TouristGuideUICtrl {
public:
    static constexpr int firstStep = 3;
    static constexpr int lastStep = 6;
    // The overlay created last while it lives.
    static VidoGameTouristGuideUICtrl* instance() { return s_instance.Get(); }

    void ShowArrowAndButton();
    void ContiuneTouristGuide();
    void OnClickTouristGuideButton();
    // Puts the markers on the cells of the steps (world positions, in step order) and the arrow on the first:
    // the host knows where its cards stand.
    void SetMarkers(const std::vector<engine::Vector3>& positions);
    int nowStep() const { return _nowTouristGuideIdex; }

    void Start() override;

private:
    void Hide();
    void MoveToMarker(int marker);

    static inline engine::Ref<VidoGameTouristGuideUICtrl> s_instance;
    engine::Ref<engine::GameObject> _mArrowPosList;
    engine::Ref<engine::GameObject> _heightLightRect;
    engine::Ref<engine::GameObject> _mArrow;
    engine::Ref<engine::GameObject> _showText;
    int _nowTouristGuideIdex = firstStep;
};
