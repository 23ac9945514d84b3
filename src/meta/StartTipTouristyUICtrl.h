#pragma once
// The tutorial prompt, step 7: Yes tells the host EndGuide(7), closes and then records step 7; No tells the
// host EndGuide(-1), closes and then records the skip-all step 10000. Only the first answer acts. The overlay
// closes by playing its animation forwards and closing its window 0.5 s later.

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "meta/TouristGuideUICtrl.h"

class StartTipTouristyUICtrl : public TouristGuideUICtrl {
public:
    static constexpr int PromptStep = 7;
    static constexpr float CloseDelay = 0.5f;  // seconds from the closing animation's start to the close

    engine::Ref<engine::Button> yesButton;  // "Yes" when the template names none
    engine::Ref<engine::Button> noButton;   // "No" when the template names none
    ENGINE_FIELDS(StartTipTouristyUICtrl, yesButton, noButton)

    void Start() override;
    void OnClickYes();
    void OnClickNo();

private:
    void Close();
    bool answered = false;
};
