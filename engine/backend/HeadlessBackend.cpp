/*
 * Picks the frame step by precedence: a positive set step, then the target rate, then the default.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/core/Application.h"

namespace engine {

float HeadlessBackend::NextDeltaTime() {
    if (step > 0) return step;
    if (Application::targetFrameRate > 0) return 1.0f / static_cast<float>(Application::targetFrameRate);
    return DefaultStep;
}

}  // namespace engine
