#include "meta/MetaComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/PlayerComponents.h"

void RegisterMetaComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlayerComponents();
    // This layer's types: top bar, rewards, tutorial steps, quest tracking.
}
