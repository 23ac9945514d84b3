/*
 * Registers the components of this layer, with those of the net layer first, so that the engine's
 * registry can find each by a text name.
 */
#include "meta/MetaComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/CoomTouristGuidUICtrl.h"
#include "meta/NewThemeOpenUICtrl.h"
#include "meta/PlayerHeadPicUICtrl.h"
#include "meta/PlayerLeveUpUICtrl.h"
#include "meta/QuestFinishUICtrl.h"
#include "meta/QuitUICtrl.h"
#include "meta/RewardManager.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "meta/SpecailBouns.h"
#include "meta/StartTipTouristyUICtrl.h"
#include "meta/TopBarCtrl.h"
#include "meta/ToristAutoFinish.h"
#include "net/NetComponents.h"

// May be called repeatedly: the static flag lets only the first call register. It is set before
// the net layer is called, so a call arriving from there would return at once.
void RegisterMetaComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterNetComponents();
    using engine::ComponentRegistry;
    // The text is the key in the registry and is independent of the C++ name. When a class is
    // renamed, keep its text, or whatever looks it up by the old key no longer finds it.
    ComponentRegistry::Register<StartTipTouristyUICtrl>("StartTipTouristyUICtrl");
    ComponentRegistry::Register<CoomTouristGuidUICtrl>("CoomTouristGuidUICtrl");
    ComponentRegistry::Register<ToristAutoFinish>("ToristAutoFinish");
    ComponentRegistry::Register<TopBarCtrl>("TopBarCtrl");
    ComponentRegistry::Register<ShowRewardCoinUICtrl>("ShowRewardCoinUICtrl");
    ComponentRegistry::Register<SpecailBouns>("SpecailBouns");
    ComponentRegistry::Register<RewardManager>("RewardManager");
    // The pop-ups that rounds open too.
    ComponentRegistry::Register<QuitUICtrl>("QuitUICtrl");
    ComponentRegistry::Register<NewThemeOpenUICtrl>("NewThemeOpenUICtrl");
    ComponentRegistry::Register<PlayerHeadPicUICtrl>("PlayerHeadPicUICtrl");
    ComponentRegistry::Register<PlayerLeveUpUICtrl>("PlayerLeveUpUICtrl");
    ComponentRegistry::Register<QuestFinishUICtrl>("QuestFinishUICtrl");
}
