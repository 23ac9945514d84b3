/*
 * Drives one window whose behaviour depends on the text in screen. Start writes the balance line
 * and wires the two buttons; a click goes through NextFrame to OnPrimary or OnSecondary, which
 * close the present window where needed and ask GameTypeMannager for the next one. The balance is
 * written once in Start, and nothing here refreshes it later.
 */
#include "player/StandInScreen.h"

#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"

namespace {

void NextFrame(engine::Component& owner, void (StandInScreen::*action)()) {
    SchudleManger::instance()->NextFrame(SchudleManger::Action(static_cast<StandInScreen*>(&owner), action));
}

}  // namespace

void StandInScreen::Start() {
    // Only the lobby form sets up the unlocked levels and saves both player stores. This comes
    // before the balance line is built, so the text shows the values after the set-up.
    if (screen == "lobby") {
        PlayerDataMannager::InitUnlockedLevelData();
        PlayerData::r().save();
        PlayerGD::r().save();
    }
    if (engine::Text* text = info.Get()) {
        text->text = "Coins " + PlayerGlobalData::GetMonoyString(PlayerGD::r().CoinCount) + "    Gems " +
                     PlayerGlobalData::GetMonoyString(PlayerGD::r().DiamonCount) + "    Level " +
                     std::to_string(PlayerGlobalData::PlayerCurrentLevel());
    }
    if (engine::Button* button = primary.Get())
        button->onClick.AddListener([this] { NextFrame(*this, &StandInScreen::OnPrimary); }, this);
    if (engine::Button* button = secondary.Get())
        button->onClick.AddListener([this] { NextFrame(*this, &StandInScreen::OnSecondary); }, this);
}

void StandInScreen::OnPrimary() {
    GameTypeMannager* router = GameTypeMannager::instance();
    if (screen == "lobby") {
        // The chosen room is stored before the router is called, so whatever it opens finds room 1
        // selected.
        PlayerGlobalData::gameNowPlayLevel = 1;
        PlayerGlobalData::gameNowPlaySmallLevel = 1;
        PlayerDataMannager::playerLastIntoLevel(1);
        router->OpenGameMianByLevel(1);
    } else if (screen == "bet") {
        router->OpenBingoMainGame();
    } else if (screen == "game") {
        UIManager::instance()->Close(GameTypeMannager::VdioBingoMainGameAsset());
        router->OpenDating();
    } else {
        engine::Console::Warning(Describe() + ": unknown screen '" + screen + "'; use lobby, bet or game");
    }
}

void StandInScreen::OnSecondary() {
    // Unlike OnPrimary, a form without a second action is ignored without a warning.
    if (screen != "bet") return;
    UIManager::instance()->Close(UIType::BingoTimeYaZhu);
    GameTypeMannager::instance()->OpenDating();
}
