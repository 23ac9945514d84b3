#pragma once
// Engine-internal: the routines that are running, in start order, and the routine phase of the frame loop.
// Owned by the engine (not by the hosts), so a host that dies leaves nothing dangling; main thread only.

#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

class RoutineScheduler {
public:
    static RoutineHandle Start(Component& host, Routine::Handle root);
    static void Stop(Component& host, RoutineHandle handle);
    static void StopAll(Component& host);
    static bool IsRunning(RoutineHandle handle);
    // The routine phase: resumes every routine whose wait is over, in start order. Routines started during the
    // phase run from the next frame on.
    static void ResumeDue();
    static void Clear();  // stops everything (Engine::Reset)
    static int Count();   // running routines
};

}  // namespace engine::detail
