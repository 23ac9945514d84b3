#pragma once
// The generic tutorial step overlay (steps 1, 5 and 8). The template binds its listeners: awakeEvent and
// startEvent are raised when the overlay is created and when it starts; the finishing control (finishButton)
// calls OnClickButton(dealyClose); clip events and other components' events may call the actions
// "OnClickButton" and "AutoClose" (argument: the delay in seconds), "OlderPlayAnimation" and
// "ReserverAnimation" (argument: the path of the animated object under the overlay).
// Only the first of OnClickButton and AutoClose acts; what it schedules dies with the overlay.

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/TemplateCall.h"
#include "meta/TouristGuideUICtrl.h"

namespace engine {
class Transform;
}

class CoomTouristGuidUICtrl : public TouristGuideUICtrl {
public:
    std::vector<TemplateCall> awakeEvent;
    std::vector<TemplateCall> startEvent;
    engine::Ref<engine::Button> finishButton;
    float dealyClose = 0;  // seconds from the finishing press to the close
    ENGINE_FIELDS(CoomTouristGuidUICtrl, awakeEvent, startEvent, finishButton, dealyClose)

    bool isClicked = false;

    void Awake() override;
    void Start() override;

    // Records the step, cancels a ToristAutoFinish of the same object, and after the delay tells the host
    // EndGuide and closes the window.
    void OnClickButton(float dealyClose);
    // Records the step and closes the window after the delay, without telling the host.
    void AutoClose(float dealyClose);
    // The clip animation of the object, forwards, or backwards from its end; none does nothing.
    static void OlderPlayAnimation(engine::Transform* animated);
    static void ReserverAnimation(engine::Transform* animated);

private:
    bool TakeFirstFinish();
    engine::Transform* FindAnimated(std::string_view path) const;
};
