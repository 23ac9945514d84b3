/*
 * Finishes tutorial steps after a delay: Awake publishes three actions by name, Start schedules
 * AutoFinish, and Cancel takes that call off again.
 */
#include "meta/ToristAutoFinish.h"

#include "engine/anim/Actions.h"
#include "framework/SchudleManger.h"
#include "meta/TouristGuideManager.h"

void ToristAutoFinish::Awake() {
    engine::Actions::Register(*this, "AutoFinish",
                              engine::Delegate<void()>(this, &ToristAutoFinish::AutoFinish));
    engine::Actions::Register(*this, "Cancel", engine::Delegate<void()>(this, &ToristAutoFinish::Cancel));
    engine::Actions::Register(*this, "AutoFinish4",
                              engine::Delegate<void()>(this, &ToristAutoFinish::AutoFinish4));
}

void ToristAutoFinish::Start() {
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &ToristAutoFinish::AutoFinish), dealy,
                                       this);
}

void ToristAutoFinish::AutoFinish() {
    TemplateCall::InvokeAll(finishEvent, gameObject());
    // Loops over a copy, so a change to autoFinish while steps are being recorded cannot upset it.
    for (int step : std::vector<int>(autoFinish))
        TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
}

void ToristAutoFinish::Cancel() {
    // The delegate must name the same object and method as in Start to match the pending call;
    // with no scheduler there is nothing to take off.
    if (auto* schudle = SchudleManger::Existing())
        schudle->UnSchudle(SchudleManger::Action(this, &ToristAutoFinish::AutoFinish));
}

void ToristAutoFinish::AutoFinish4() {
    if (ITouristGuide* betScreen = TouristGuideManager::betScreenGuide.Get()) betScreen->EndGuide(5);
}
