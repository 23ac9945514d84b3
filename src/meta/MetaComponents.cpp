#include "meta/MetaComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/CoomTouristGuidUICtrl.h"
#include "meta/StartTipTouristyUICtrl.h"
#include "meta/ToristAutoFinish.h"
#include "player/PlayerComponents.h"

void RegisterMetaComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlayerComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<StartTipTouristyUICtrl>("StartTipTouristyUICtrl");
    ComponentRegistry::Register<CoomTouristGuidUICtrl>("CoomTouristGuidUICtrl");
    ComponentRegistry::Register<ToristAutoFinish>("ToristAutoFinish");
}
