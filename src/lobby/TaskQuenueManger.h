#pragma once
// A template-configured sequence of calls: each entry names an object, a component type on it (its registered
// name) and one of that component's actions (engine::Actions). One second after Start the entries run in
// order, at least a frame apart, once or over and over; an action that starts a routine
// (Actions::RegisterRoutine) is waited for. Entries that cannot be resolved are skipped without a word. Owned
// by its GameObject; the sequence stops with it. No code creates one: templates carry it.

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

enum class TaskQuenueType { Onece = 0, Loop = 1 };
ENGINE_ENUM(TaskQuenueType, Onece, Loop)

struct TaskItem {
    engine::Ref<engine::GameObject> obj;
    std::string className;  // registered component type name, e.g. "QuitUICtrl"
    std::string mathName;   // an action that component registered
    ENGINE_FIELDS(TaskItem, obj, className, mathName)
};

class TaskQuenueManger : public engine::Component {
public:
    std::vector<TaskItem> tasks;
    TaskQuenueType type = TaskQuenueType::Onece;
    // Templates write `type` as "queueType": "type" names the component type there.
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field{"tasks", &TaskQuenueManger::tasks},
                               engine::Field{"queueType", &TaskQuenueManger::type});
    }

    int nowTaskIndex = 0;  // the entry to run next

    void Start() override;

    // Runs one entry now; the routine it started, if any (empty when it ended at once or was skipped).
    static engine::RoutineHandle ExecuteTask(const TaskItem& task);

private:
    void StartQueue();
    engine::Routine RunTasks();
};
