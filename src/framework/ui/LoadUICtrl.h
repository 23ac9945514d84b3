#pragma once
// The loading screen's component (template "Prefabs/Common/LoadingUI"): fills its bar linearly over maxWaitTime;
// once waitThing holds, runs from where it stands to 100 % in one more second; then runs onFinish and closes
// itself. Game time; per frame on the main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"


class LoadUICtrl : public engine::Component {
public:
    static inline engine::Ref<LoadUICtrl> Instance;  // the latest loading screen

    // Opens the loading screen; start-up waits for an interstitial or the no-ads flag with it.
    static void ShowLoading(float maxTime, std::function<bool()> waitThing, std::function<void()> callback = {});
    // "ceil(value x 100)%": 0.401 shows "41%".
    static std::string FormatProgress(float value);

    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> ProgressText;
    float maxWaitTime = 3;  // seconds of the current stretch
    std::function<bool()> waitThing;
    std::vector<std::function<void()>> onFinish;

    ENGINE_FIELDS(LoadUICtrl, Slider, ProgressText, maxWaitTime)

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    double m_StartTime = 0;  // game time of the stretch's start
    float m_StartValue = 0;
    float m_EndValue = 1;
    bool m_IsCheckWaithThing = true;
    bool m_IsUpdate = true;
};
