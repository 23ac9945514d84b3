/*
 * Steps through the configured tasks in a routine. Start schedules StartQueue, which launches
 * RunTasks if there are entries; ExecuteTask resolves an entry by name and returns the handle that
 * RunTasks waits on. nowTaskIndex keeps the place between frames.
 */
#include "lobby/TaskQuenueManger.h"

#include "engine/anim/Actions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/SchudleManger.h"

namespace {

constexpr float StartDelay = 1.0f;  // seconds after Start

// Compares exact registered names; if the object has several components of that type, the first
// one is used.
engine::Component* FindByTypeName(engine::GameObject& on, const std::string& className) {
    for (int i = 0;; ++i) {
        engine::Component* component = on.GetComponentAt(i);
        if (!component) return nullptr;
        if (engine::ComponentRegistry::NameOf(*component) == className) return component;
    }
}

}  // namespace

void TaskQuenueManger::Start() {
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &TaskQuenueManger::StartQueue),
                                       StartDelay);
}

void TaskQuenueManger::StartQueue() {
    if (!tasks.empty()) StartRoutine(RunTasks());
}

engine::RoutineHandle TaskQuenueManger::ExecuteTask(const TaskItem& task) {
    engine::GameObject* on = task.obj.Get();
    if (!on || task.className.empty() || task.mathName.empty()) return {};
    engine::Component* component = FindByTypeName(*on, task.className);
    if (!component) return {};
    engine::RoutineHandle started;
    engine::Actions::InvokeOwn(*component, task.mathName, &started);
    return started;
}

engine::Routine TaskQuenueManger::RunTasks() {
    while (true) {
        // Checked on each pass because the index is public and an action may have shortened the
        // list.
        if (nowTaskIndex >= 0 && nowTaskIndex < static_cast<int>(tasks.size())) {
            // A copy: the action may change the list.
            const TaskItem task = tasks[nowTaskIndex];
            engine::RoutineHandle running = ExecuteTask(task);
            if (running.IsRunning()) co_await engine::Until([running] { return !running.IsRunning(); });
        }
        ++nowTaskIndex;
        if (nowTaskIndex >= static_cast<int>(tasks.size())) {
            if (type == TaskQuenueType::Onece) co_return;
            // In a loop of 3 entries the index goes 0, 1, 2 and, on reaching 3, back to 0.
            nowTaskIndex = 0;
        }
        // Waits even after a skipped entry; otherwise a loop of entries that cannot be resolved
        // would spin without end inside one frame.
        co_await engine::NextFrame();
    }
}
