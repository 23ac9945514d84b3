/*
 * Registers the player layer's components, then ThirdAdSdkController; a static flag makes later
 * calls return at once.
 */
#include "net/NetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "net/ThirdAdSdkController.h"
#include "player/PlayerComponents.h"

void RegisterNetComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlayerComponents();
    engine::ComponentRegistry::Register<ThirdAdSdkController>("ThirdAdSdkController");
}
