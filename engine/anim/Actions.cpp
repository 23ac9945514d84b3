/*
 * Keeps a table from GameObject instance id to the named callbacks its components registered, and
 * runs them by name. Entries hold life tokens instead of owning their component, so a destroyed
 * owner's entry is passed over at once and erased later by a sweep that registrations trigger. The
 * calls work on a copy of the matching entries and test each token again just before running it,
 * because one callback may destroy the owner of the next. All of it shares one static state,
 * emptied through an engine reset hook.
 */
#include "engine/anim/Actions.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct Entry {
    std::string name;
    // An address can be used again by a later component, so a match on it alone does not prove the
    // owner still lives.
    const Component* owner = nullptr;         // identity only; read through `life`
    std::shared_ptr<detail::LifeToken> life;  // the owner's
    Actions::Action action;
    std::function<RoutineHandle()> routine;  // instead of `action` for a routine action
};

// Runs one entry, guarded like every data-called action; the routine it started, if any.
RoutineHandle Run(const Entry& e, std::string_view argument, const GameObject& on) {
    try {
        // An entry fills either `routine` or `action`, so the routine must be tested first: a
        // routine entry's `action` is empty.
        if (e.routine) return e.routine();
        e.action(argument);
    } catch (const std::exception& ex) {
        // The exception ends here, so the callers go on with the rest of their snapshot and still
        // count this action as run.
        Console::Exception("Action '" + e.name + "' on '" + on.Path() + "' threw: " + ex.what());
    }
    return {};
}

struct ActionState {
    std::unordered_map<int, std::vector<Entry>> byObject;  // GameObject instance id -> actions
    std::unordered_map<int, std::shared_ptr<detail::LifeToken>> objectLife;
    int registrationsSinceSweep = 0;
    bool installed = false;
};

ActionState& State() {
    static ActionState state;
    // Clear leaves `installed` set, so the hook is added once however often the table is emptied.
    if (!state.installed) {
        state.installed = true;
        Engine::AddResetHook([] { Actions::Clear(); });
    }
    return state;
}

bool Alive(const std::shared_ptr<detail::LifeToken>& t) {
    return t && t->alive.load(std::memory_order_acquire);
}

// Drops the actions of destroyed owners and objects; run now and then, not on every call.
void Sweep(ActionState& s) {
    // The iterator moves on only when nothing is erased, since erase already returns the next
    // element.
    for (auto it = s.byObject.begin(); it != s.byObject.end();) {
        std::erase_if(it->second, [](const Entry& e) { return !Alive(e.life); });
        if (it->second.empty() || !Alive(s.objectLife[it->first])) {
            // Must come before the erase below, which invalidates `it` and the key read through
            // it.
            s.objectLife.erase(it->first);
            it = s.byObject.erase(it);
        } else {
            ++it;
        }
    }
    s.registrationsSinceSweep = 0;
}

}  // namespace

void Actions::Register(Component& owner, std::string name, Action action) {
    if (!action || name.empty()) return;
    ActionState& s = State();
    // The counter is shared with RegisterRoutine. The 513th registration since the last sweep
    // raises it to 513 and sweeps before the new entry is added.
    if (++s.registrationsSinceSweep > 512) Sweep(s);
    GameObject& go = owner.gameObject();
    s.objectLife[go.GetInstanceID()] = go.Token();
    s.byObject[go.GetInstanceID()].push_back({std::move(name), &owner, owner.Token(), std::move(action)});
}

void Actions::RegisterRoutine(Component& owner, std::string name, std::function<RoutineHandle()> action) {
    if (!action || name.empty()) return;
    ActionState& s = State();
    if (++s.registrationsSinceSweep > 512) Sweep(s);
    GameObject& go = owner.gameObject();
    s.objectLife[go.GetInstanceID()] = go.Token();
    s.byObject[go.GetInstanceID()].push_back({std::move(name), &owner, owner.Token(), {}, std::move(action)});
}

void Actions::Register(Component& owner, std::string name, std::function<void()> action) {
    // Tested here because the lambda below is never empty and would pass the check in the other
    // overload.
    if (!action) return;
    Register(owner, std::move(name), Action([fn = std::move(action)](std::string_view) { fn(); }));
}

void Actions::Register(Component& owner, std::string name, Delegate<void()> action) {
    Register(owner, std::move(name), Action([action](std::string_view) { action(); }));
}

void Actions::Unregister(Component& owner, std::string_view name) {
    ActionState& s = State();
    auto it = s.byObject.find(owner.gameObject().GetInstanceID());
    if (it == s.byObject.end()) return;
    // With an empty name every entry of this owner goes, while other components' actions on the
    // same object stay.
    std::erase_if(it->second,
                  [&](const Entry& e) { return e.owner == &owner && (name.empty() || e.name == name); });
}

int Actions::Invoke(GameObject& on, std::string_view name, std::string_view argument) {
    ActionState& s = State();
    auto it = s.byObject.find(on.GetInstanceID());
    if (it == s.byObject.end()) return 0;
    // A snapshot: an action may register or remove others, which count from the next call.
    std::vector<Entry> snapshot;
    for (const Entry& e : it->second)
        if (e.name == name && Alive(e.life)) snapshot.push_back(e);
    int ran = 0;
    for (const Entry& e : snapshot) {
        if (!Alive(e.life)) continue;
        // The routine handle is dropped here; InvokeOwn is the way to get it.
        Run(e, argument, on);
        ++ran;
    }
    return ran;
}

int Actions::InvokeOwn(Component& owner, std::string_view name, RoutineHandle* started) {
    ActionState& s = State();
    GameObject& on = owner.gameObject();
    auto it = s.byObject.find(on.GetInstanceID());
    if (it == s.byObject.end()) return 0;
    std::vector<Entry> snapshot;
    for (const Entry& e : it->second)
        if (e.owner == &owner && e.name == name && Alive(e.life)) snapshot.push_back(e);
    int ran = 0;
    for (const Entry& e : snapshot) {
        if (!Alive(e.life)) continue;
        RoutineHandle routine = Run(e, {}, on);
        // Empty handles are skipped, so a later action that started nothing does not wipe out an
        // earlier routine.
        if (routine && started) *started = routine;
        ++ran;
    }
    return ran;
}

bool Actions::Has(const GameObject& on, std::string_view name) {
    ActionState& s = State();
    auto it = s.byObject.find(on.GetInstanceID());
    if (it == s.byObject.end()) return false;
    for (const Entry& e : it->second)
        if (e.name == name && Alive(e.life)) return true;
    return false;
}

void Actions::Clear() {
    ActionState& s = State();
    s.byObject.clear();
    s.objectLife.clear();
    s.registrationsSinceSweep = 0;
}

}  // namespace engine
