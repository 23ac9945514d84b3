/*
 * Puts every static clock field back to its declared initial value; new fields belong here too.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    time = 0;
    deltaTime = 0;
    unscaledTime = 0;
    unscaledDeltaTime = 0;
    timeScale = 1;
    frameCount = 0;
    realtimeSinceStartup = 0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0;
}

}  // namespace engine
