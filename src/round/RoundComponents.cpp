/*
 * Enters this layer's component types in the engine's registry under their class names, once per
 * run and after the meta types.
 */
#include "round/RoundComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/MetaComponents.h"
#include "round/BingYaZhuaCtrl.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoSetUICtrl.h"
#include "round/BingoShopUICtrl.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/BingoTimeSumaryCtrl.h"
#include "round/BingoToolUiCtrl.h"
#include "round/CallNumberManager.h"
#include "round/ToolsPowerUICtrl.h"
#include "round/VidoGameTouristGuideUICtrl.h"
#include "round/WinPlayerListUICtrl.h"
#include "round/YaZhuTouristGuideUICtrl.h"

void RegisterRoundComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work rather than after it, so a nested call made during the registration
    // would return at once instead of starting over. The flag is a plain bool without a lock, so
    // calls must not come from several threads at the same time.
    done = true;
    RegisterMetaComponents();
    // This layer's types: cards, cells, the ball caller, the game screen and its overlays, bet screen,
    // summary, shops.
    using engine::ComponentRegistry;
    // Each string repeats its class name letter for letter. The compiler does not compare the two,
    // so a renamed class needs its string changed by hand, and a new component of this layer needs
    // a line of its own.
    ComponentRegistry::Register<BingoTimeGird>("BingoTimeGird");
    ComponentRegistry::Register<BingoGamePlaneCtrl>("BingoGamePlaneCtrl");
    ComponentRegistry::Register<BingoGameUiCtrl>("BingoGameUiCtrl");
    ComponentRegistry::Register<BingoToolUiCtrl>("BingoToolUiCtrl");
    ComponentRegistry::Register<BingoTimeReadingUICtrl>("BingoTimeReadingUICtrl");
    ComponentRegistry::Register<ToolsPowerUICtrl>("ToolsPowerUICtrl");
    ComponentRegistry::Register<CallNumberManager>("CallNumberManager");
    ComponentRegistry::Register<BingYaZhuaCtrl>("BingYaZhuaCtrl");
    ComponentRegistry::Register<BingoTimeSumaryCtrl>("BingoTimeSumaryCtrl");
    ComponentRegistry::Register<YaZhuTouristGuideUICtrl>("YaZhuTouristGuideUICtrl");
    ComponentRegistry::Register<VidoGameTouristGuideUICtrl>("VidoGameTouristGuideUICtrl");
    ComponentRegistry::Register<BingoShopUICtrl>("BingoShopUICtrl");
    ComponentRegistry::Register<BingoSetUICtrl>("BingoSetUICtrl");
    ComponentRegistry::Register<WinPlayerListUICtrl>("WinPlayerListUICtrl");
}
