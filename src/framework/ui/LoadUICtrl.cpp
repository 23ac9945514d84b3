/*
 * Drives a progress bar by time, with an optional condition that can replace the rest of the wait
 * by a final stretch. ShowLoading opens the window and hands over the time, condition and finish
 * action; Update moves the bar, then runs the actions and closes the window. The condition is not
 * a guarantee: if maxWaitTime passes first, loading finishes without it.
 */
#include "framework/ui/LoadUICtrl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

void LoadUICtrl::ShowLoading(float maxTime, std::function<bool()> waitThing, std::function<void()> callback) {
    UIManager::instance()->OpenUI(
        UIType::LoadingUI, {},
        [maxTime, waitThing = std::move(waitThing), callback = std::move(callback)](engine::GameObject* window) {
            auto* screen = window ? window->GetComponent<LoadUICtrl>() : nullptr;
            if (!screen) return;
            screen->maxWaitTime = maxTime;
            // Has to be set before Start, which switches the check off for good when there is no
            // condition.
            screen->waitThing = waitThing;
            if (callback) screen->onFinish.push_back(callback);
        });
}

std::string LoadUICtrl::FormatProgress(float value) {
    // Rounded to a ten-thousandth of a percent first, so a value that is 0.4 in decimal but a hair above in binary shows "40%".
    double percent = std::round(static_cast<double>(value) * 100.0 * 1e4) / 1e4;
    // Rounding up means 0.992 already shows "100%".
    return std::to_string(static_cast<long long>(std::ceil(percent))) + "%";
}

void LoadUICtrl::Awake() { Instance = engine::Ref<LoadUICtrl>(this); }

void LoadUICtrl::Start() {
    m_StartTime = engine::Time::time;
    if (!waitThing) m_IsCheckWaithThing = false;
}

void LoadUICtrl::Update() {
    if (!m_IsUpdate) return;
    double now = engine::Time::time;
    auto elapsed = static_cast<float>(now - m_StartTime);
    float t = maxWaitTime > 0 ? engine::Clamp01(elapsed / maxWaitTime) : 1.0f;
    float value = m_StartValue + (m_EndValue - m_StartValue) * t;
    if (auto* bar = Slider.Get()) bar->SetValue(value);
    if (auto* text = ProgressText.Get()) text->text = FormatProgress(value);
    if (elapsed > maxWaitTime) {
        // Cleared before the actions, so they run once even if Update is called again before the
        // window is gone.
        m_IsUpdate = false;
        // Copy: a finish action may add another.
        auto actions = onFinish;
        for (const auto& action : actions)
            if (action) action();
        UIManager::instance()->Close(UIType::LoadingUI);
        return;
    }
    if (m_IsCheckWaithThing && waitThing && waitThing()) {
        // With maxWaitTime 3 and the condition met at 1.5 s, the bar goes on from 0.5 and finishes
        // at about 2.5 s; met at 2.8 s, it finishes at about 3.8 s, later than without it.
        m_StartValue = value;
        m_IsCheckWaithThing = false;
        m_StartTime = now;
        maxWaitTime = 1;
    }
}
