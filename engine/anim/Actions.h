#pragma once
// Named actions of a GameObject: what data calls by name (clip events, the hash-argument tween's
// "oncomplete"). A component registers its actions, usually in Awake; each dies with the component that
// registered it. Invoke runs, in registration order, every live action of that name on the object. A routine
// action starts a routine and hands back its handle, so a caller of one component's action can wait for it.
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

class Actions {
public:
    using Action = std::function<void(std::string_view argument)>;

    static void Register(Component& owner, std::string name, Action action);
    static void Register(Component& owner, std::string name, std::function<void()> action);
    static void Register(Component& owner, std::string name, Delegate<void()> action);
    // An action that may start a routine (an empty handle when it did not).
    static void RegisterRoutine(Component& owner, std::string name, std::function<RoutineHandle()> action);
    // Removes the owner's actions of that name, or all of them when name is empty.
    static void Unregister(Component& owner, std::string_view name = {});

    // Runs the live actions `name` of the object; returns how many ran (0: nobody answers, the caller warns).
    static int Invoke(GameObject& on, std::string_view name, std::string_view argument = {});
    static bool Has(const GameObject& on, std::string_view name);
    // Runs only the live actions `name` that `owner` registered, in registration order; the last routine one
    // of them started goes to *started (left empty when none did). Returns how many ran.
    static int InvokeOwn(Component& owner, std::string_view name, RoutineHandle* started = nullptr);

    static void Clear();  // Engine::Reset does it too
};

}  // namespace engine
