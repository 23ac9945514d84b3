/*
 * Registers the lobby's component types under text names and connects hooks in IChargeWindow and
 * RoundWindows to functions of the lobby and meta windows. TaskQuenueManger compares such
 * registered names with the class names in its entries, so the names link template data to code.
 */
#include "lobby/LobbyComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "lobby/BuyCoinAndDiamonShopUICtrl.h"
#include "lobby/DaTingPlayerLevelCtrl.h"
#include "lobby/DatingUICtrl.h"
#include "lobby/DiscountUICtrl.h"
#include "lobby/EarnChipPopUpUICtrl.h"
#include "lobby/GameChargeUICtrl.h"
#include "lobby/InviteGameUICtrl.h"
#include "lobby/MoreGameUICtrl.h"
#include "lobby/QuestUICtrl.h"
#include "lobby/RateGameUI2Ctrl.h"
#include "lobby/RateGameUICtrl.h"
#include "lobby/TaskQuenueManger.h"
#include "lobby/WelcomeUICtrl.h"
#include "meta/IChargeWindow.h"
#include "meta/NewThemeOpenUICtrl.h"
#include "meta/PlayerLeveUpUICtrl.h"
#include "meta/QuestFinishUICtrl.h"
#include "rooms/RoomsComponents.h"
#include "round/RoundWindows.h"

void RegisterLobbyComponents() {
    // Set before the work starts, so a repeated call returns at once. It is a plain flag without a
    // lock, so calls belong on one thread.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRoomsComponents();
    // This layer's types: the lobby, its room map and pop-ups.
    using engine::ComponentRegistry;
    // The text is independent of the class: if a name changes here, task entries that hold the old
    // one no longer match and are skipped.
    ComponentRegistry::Register<DatingUICtrl>("DatingUICtrl");
    ComponentRegistry::Register<DaTingPlayerLevelCtrl>("DaTingPlayerLevelCtrl");
    ComponentRegistry::Register<GameChargeUICtrl>("GameChargeUICtrl");
    ComponentRegistry::Register<BuyCoinAndDiamonShopUICtrl>("BuyCoinAndDiamonShopUICtrl");
    ComponentRegistry::Register<DiscountUICtrl>("DiscountUICtrl");
    ComponentRegistry::Register<TaskQuenueManger>("TaskQuenueManger");
    ComponentRegistry::Register<WelcomeUICtrl>("WelcomeUICtrl");
    ComponentRegistry::Register<RateGameUICtrl>("RateGameUICtrl");
    ComponentRegistry::Register<MoreGameUICtrl>("MoreGameUICtrl");
    ComponentRegistry::Register<InviteGameUICtrl>("InviteGameUICtrl");
    ComponentRegistry::Register<EarnChipPopUpUICtrl>("EarnChipPopUpUICtrl");
    ComponentRegistry::Register<RateGameUI2Ctrl>("RateGameUI2Ctrl");
    ComponentRegistry::Register<QuestUICtrl>("QuestUICtrl");
    // Callers that know only IChargeWindow or RoundWindows reach these functions through the
    // hooks, without including the window classes.
    IChargeWindow::show = &GameChargeUICtrl::Show;
    RoundWindows::showLevelUp = &PlayerLeveUpUICtrl::ShowPlayerLevelUpUI;
    RoundWindows::checkNewTaskFinish = &QuestFinishUICtrl::CheckNewTaskFinish;
    RoundWindows::showNewThemeOpen = &NewThemeOpenUICtrl::Show;
}
