/*
 * Implements the enable switch, routine hosting and naming shared by behaviours. A changed enabled
 * flag is passed to SceneAccess, which reconciles the component with it; routines go through
 * RoutineScheduler, and starting one requires isActiveAndEnabled.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneAccess.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    // Hosted routines are stopped while this object still exists; a zero count skips the
    // scheduler.
    if (routineCount > 0) detail::RoutineScheduler::StopAll(*this);
}

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::name() const { return owner->name; }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again ends here, so it causes no scene notification and no
    // Reconcile.
    if (enabledFlag == enabled) return;
    enabledFlag = enabled;
    detail::SceneAccess::EnabledChanged();
    detail::SceneAccess::ObjectChanged(owner);
    if (owner) detail::SceneAccess::Reconcile(*this);
}

bool Component::isActiveAndEnabled() const {
    // The owner test must precede the calls that dereference it.
    return enabledFlag && !destroying && owner && owner->activeInHierarchy() && IsAlive() &&
           !detail::SceneAccess::IsBuilding(*owner) && !detail::SceneAccess::IsDestroying(*owner);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.handle) return {};
    if (!isActiveAndEnabled()) {
        Console::Warning("StartRoutine on " + Describe() +
                         ": the component is disabled or its object inactive; the routine does not run");
        return {};
    }
    // Release happens only past both checks; a refused routine keeps its handle.
    return detail::RoutineScheduler::Start(*this, routine.Release());
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) detail::RoutineScheduler::Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (routineCount > 0) detail::RoutineScheduler::StopAll(*this);
}

std::string_view Component::TypeName() const { return ComponentRegistry::NameOf(*this); }

std::string Component::Describe() const {
    // Gives, for example, 'Root/Arm' (Spinner).
    return (owner ? "'" + owner->Path() + "'" : std::string("an unattached component")) + " (" +
           std::string(TypeName()) + ")";
}

}  // namespace engine
