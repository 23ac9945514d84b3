#pragma once
// The advertisement-break hint (template "CommonTools/GapHintUI"): its own clip calls OnAnimWillEnd, where the
// advertising manager shows the interstitial, and OnAnimEnd, which runs the caller's continuation and removes the
// hint. Main thread.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class GapHintUI : public engine::Component {
public:
    static constexpr std::string_view resPath = "CommonTools/GapHintUI";

    std::function<void()> onWillOverShow;
    std::function<void()> onOverShow;

    // Shows the hint under tfParent. Without its template both callbacks run at once, so the caller's flow goes on.
    static GapHintUI* ShowRestAdsUICtrl(engine::Transform* tfParent, std::function<void()> onWillOverShow,
                                        std::function<void()> onOverShow);
    void OnAnimWillEnd();
    void OnAnimEnd();

    void Awake() override;
};
