#pragma once
// Placed in step templates: dealy seconds after it starts it raises finishEvent (listeners set in the
// template) and records every step of autoFinish as finished, in list order, unless Cancel came first.
// AutoFinish4 tells the bet screen that step 5 ended; a template may bind it (action "AutoFinish4").
// Scheduled calls die with it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "framework/ui/TemplateCall.h"

class ToristAutoFinish : public engine::Component {
public:
    float dealy = 1;  // seconds
    std::vector<int> autoFinish;
    std::vector<TemplateCall> finishEvent;
    ENGINE_FIELDS(ToristAutoFinish, dealy, autoFinish, finishEvent)

    void Awake() override;
    void Start() override;

    void AutoFinish();
    void Cancel();
    void AutoFinish4();
};
