/*
 * Fills the component registry with the video-bingo rooms' types, pairing each class with the text
 * name it can be created by. Settings hold such names as plain strings, and RoomRulesCtrl passes
 * them to AddComponent while a game window is being built, so this registration has to come before
 * the first such window. The round layer's types are registered on the same first call.
 */
#include "rooms/RoomsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "rooms/BingoDiamonGameMainUICtrl.h"
#include "rooms/BingoDiamonPlaneCtrl.h"
#include "rooms/BingoGiftGameMainUICtrl.h"
#include "rooms/BingoGiftGamePlaneCtrl.h"
#include "rooms/BingoRulerUICtrl.h"
#include "rooms/ClassVideoBingoPlaneCtrl.h"
#include "rooms/GameMainUICtrl.h"
#include "rooms/RoomRulesCtrl.h"
#include "rooms/RulerAijiBingoNodeCtrl.h"
#include "rooms/RulerAijiDiamonListCtrl.h"
#include "rooms/RulerBingoGridNode.h"
#include "rooms/RulerBingoPanelCtrl.h"
#include "rooms/RulerClassGiftpanleCtrl.h"
#include "rooms/RulerClassGigtNodeCtrl.h"
#include "rooms/RulerGirdCtrl.h"
#include "rooms/RulerGoldMinerPlaneCtrl.h"
#include "rooms/RulerPiratePlaneCtrl.h"
#include "rooms/RulerThreePigPlaneCtrl.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "rooms/VdioBingoReadingUICtrl.h"
#include "rooms/VdioBingoSetUICtrl.h"
#include "rooms/VdioBingoToolsUICtrl.h"
#include "rooms/VideBingoTreePigPlaneCtrl.h"
#include "rooms/VideoBingoGoldMinerGameUICtrl.h"
#include "rooms/VideoBingoGoldMinerPlaneCtrl.h"
#include "rooms/VideoBingoPirateMainUICtrl.h"
#include "rooms/VideoBingoPiratePlaneCtrl.h"
#include "rooms/VideoBingoPirateSpecilCtrl.h"
#include "rooms/VideoBingoThreePigMainCtrl.h"
#include "round/RoundComponents.h"

void RegisterRoomsComponents() {
    // Later calls return at once, so several start-up paths may call this. The flag is a plain
    // bool without a lock, so keep the calls on one thread.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that came back here during registration would return
    // instead of recursing.
    done = true;
    RegisterRoundComponents();
    // This layer's types: the video-bingo rooms, their overlays and rule panels.
    using engine::ComponentRegistry;
    // The string, not the class name, is what settings are matched against. Renaming a class is
    // harmless while its string stays; changing a string breaks the settings that use the old one,
    // and a room's screen or card would then be missing with only a warning logged.
    ComponentRegistry::Register<VdioBingoSetUICtrl>("VdioBingoSetUICtrl");
    ComponentRegistry::Register<VideoBingoPirateSpecilCtrl>("VideoBingoPirateSpecilCtrl");
    ComponentRegistry::Register<VdioBingoGameUICtrl>("VdioBingoGameUICtrl");
    // This one derives directly from Component, not from BingoGameUiCtrl, so RoomRulesCtrl leaves
    // it in place when it swaps the screen component on the root.
    ComponentRegistry::Register<GameMainUICtrl>("GameMainUICtrl");
    ComponentRegistry::Register<ClassVideoBingoPlaneCtrl>("ClassVideoBingoPlaneCtrl");
    ComponentRegistry::Register<VdioBingoToolsUICtrl>("VdioBingoToolsUICtrl");
    ComponentRegistry::Register<VdioBingoReadingUICtrl>("VdioBingoReadingUICtrl");
    ComponentRegistry::Register<BingoRulerUICtrl>("BingoRulerUICtrl");
    ComponentRegistry::Register<RulerBingoPanelCtrl>("RulerBingoPanelCtrl");
    ComponentRegistry::Register<RulerGirdCtrl>("RulerGirdCtrl");
    ComponentRegistry::Register<RulerBingoGridNode>("RulerBingoGridNode");
    // Derives from RulerBingoGridNode, yet needs its own entry: names are registered per class,
    // and the base's entry doesn't cover it.
    ComponentRegistry::Register<RulerAijiBingoNodeCtrl>("RulerAijiBingoNodeCtrl");
    ComponentRegistry::Register<RulerAijiDiamonListCtrl>("RulerAijiDiamonListCtrl");
    ComponentRegistry::Register<RulerClassGiftpanleCtrl>("RulerClassGiftpanleCtrl");
    ComponentRegistry::Register<RulerClassGigtNodeCtrl>("RulerClassGigtNodeCtrl");
    ComponentRegistry::Register<RulerGoldMinerPlaneCtrl>("RulerGoldMinerPlaneCtrl");
    ComponentRegistry::Register<RulerPiratePlaneCtrl>("RulerPiratePlaneCtrl");
    ComponentRegistry::Register<RulerThreePigPlaneCtrl>("RulerThreePigPlaneCtrl");
    // The themed rooms: RoomRulesCtrl puts one room's screen and card on the game-screen window.
    ComponentRegistry::Register<RoomRulesCtrl>("RoomRulesCtrl");
    // A name used as a room's screen must belong to a BingoGameUiCtrl and one used as its card to
    // a BingoGamePlaneCtrl; otherwise the swap would add it without recognising it as the kind it
    // replaces.
    ComponentRegistry::Register<VideoBingoPirateMainUICtrl>("VideoBingoPirateMainUICtrl");
    ComponentRegistry::Register<VideoBingoPiratePlaneCtrl>("VideoBingoPiratePlaneCtrl");
    ComponentRegistry::Register<VideoBingoGoldMinerGameUICtrl>("VideoBingoGoldMinerGameUICtrl");
    ComponentRegistry::Register<VideoBingoGoldMinerPlaneCtrl>("VideoBingoGoldMinerPlaneCtrl");
    ComponentRegistry::Register<VideoBingoThreePigMainCtrl>("VideoBingoThreePigMainCtrl");
    ComponentRegistry::Register<VideBingoTreePigPlaneCtrl>("VideBingoTreePigPlaneCtrl");
    ComponentRegistry::Register<BingoDiamonGameMainUICtrl>("BingoDiamonGameMainUICtrl");
    ComponentRegistry::Register<BingoDiamonPlaneCtrl>("BingoDiamonPlaneCtrl");
    ComponentRegistry::Register<BingoGiftGameMainUICtrl>("BingoGiftGameMainUICtrl");
    ComponentRegistry::Register<BingoGiftGamePlaneCtrl>("BingoGiftGamePlaneCtrl");
}
