#include "framework/ui/UIKitSetup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/MediaSetup.h"
#include "framework/ui/FixCountScollPro.h"
#include "framework/ui/FixCountScorll.h"
#include "framework/ui/LerpNumber.h"
#include "framework/ui/LoadUICtrl.h"
#include "framework/ui/MoveByPath.h"
#include "framework/ui/RotationBack.h"
#include "framework/ui/UIAnimation.h"

void RegisterUIKit() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterMedia();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LoadUICtrl>("LoadUICtrl");
    ComponentRegistry::Register<FixCountScorll>("FixCountScorll");
    ComponentRegistry::Register<FixCountScollPro>("FixCountScollPro");
    ComponentRegistry::Register<UIAnimation>("UIAnimation");
    ComponentRegistry::Register<RotationBack>("RotationBack");
    ComponentRegistry::Register<MoveByPath>("MoveByPath");
    ComponentRegistry::Register<LerpNumber>("LerpNumber");
}
