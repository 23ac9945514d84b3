/*
 * Runs a template's list of named actions in order, each on its own target or on the raiser.
 */
#include "framework/ui/TemplateCall.h"

#include <vector>

#include "engine/anim/Actions.h"
#include "engine/core/Console.h"

void TemplateCall::InvokeAll(std::span<const TemplateCall> calls, engine::GameObject& raiser) {
    // Walk a copy: an action may destroy the raiser, and with it the list.
    const std::vector<TemplateCall> snapshot(calls.begin(), calls.end());
    // Taken before the first action, since the warning below may be written after the raiser is
    // gone.
    const std::string raiserName = raiser.name;
    for (const TemplateCall& call : snapshot) {
        if (call.action.empty()) continue;
        engine::GameObject* on = call.target ? call.target.Get() : &raiser;
        // An earlier call in the list may have destroyed this object.
        if (!on->IsAlive()) continue;
        if (engine::Actions::Invoke(*on, call.action, call.argument) == 0)
            engine::Console::Warning("'" + raiserName + "' calls '" + call.action + "' on '" + on->name +
                                     "', which no component of that object registered (Actions::Register)");
    }
}
