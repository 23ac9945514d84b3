#pragma once
// A call that a window template binds to a component's event: the named action (engine::Actions) of an object
// of the template, with a text argument. Events whose listeners are set in templates are lists of these, e.g.
//     "startEvent": [{"target": "Hand", "action": "OlderPlayAnimation", "argument": "Hand"}]
// A call without a target acts on the object of the component that raises the event. Main thread only.

#include <span>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct TemplateCall {
    engine::Ref<engine::GameObject> target;
    std::string action;
    std::string argument;
    ENGINE_FIELDS(TemplateCall, target, action, argument)

    // Runs every call in order; one that no component answers is a warning naming the raiser and the action.
    static void InvokeAll(std::span<const TemplateCall> calls, engine::GameObject& raiser);
};
