#include "round/RoundComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/MetaComponents.h"
#include "round/BingYaZhuaCtrl.h"
#include "round/BingoTimeSumaryCtrl.h"
#include "round/YaZhuTouristGuideUICtrl.h"

void RegisterRoundComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterMetaComponents();
    // This layer's types: cards, cells, the ball caller, the game screen and its overlays, bet screen,
    // summary, shops.
    engine::ComponentRegistry::Register<BingYaZhuaCtrl>("BingYaZhuaCtrl");
    engine::ComponentRegistry::Register<BingoTimeSumaryCtrl>("BingoTimeSumaryCtrl");
    engine::ComponentRegistry::Register<YaZhuTouristGuideUICtrl>("YaZhuTouristGuideUICtrl");
}
