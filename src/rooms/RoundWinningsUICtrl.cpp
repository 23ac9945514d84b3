/*
 * Builds the winnings text once, when the window wakes, from the round's static totals, and wires
 * the button that leads out. The totals must therefore be final before the window opens, since
 * later changes don't reach the text. A missing child or component is skipped, leaving the rest of
 * the window working.
 */
#include "rooms/RoundWinningsUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"

const GameAsset& RoundWinningsUICtrl::SummaryAsset() {
    return engine::Resources::LoadTemplate(UIType::BingoTimeSumary.assetName) ? UIType::BingoTimeSumary
                                                                              : asset;
}

std::string RoundWinningsUICtrl::WinningsText() {
    // Widened before the multiplication, so a large bingo count can't overflow a 32-bit product.
    const std::int64_t gems =
        static_cast<std::int64_t>(PlayerDataMannager::getAllBingoCount) * PlayerDataMannager::PerBitCardCount;
    std::string text = "Bingos: " + std::to_string(PlayerDataMannager::getAllBingoCount) + "\n";
    text += "Gems: " + PlayerGlobalData::GetMonoyString(gems) + "\n";
    text += "Coins: " + PlayerGlobalData::GetMonoyString(PlayerGlobalData::getCoinForNowBureau) + "\n";
    text += "XP: " + PlayerGlobalData::GetMonoyString(PlayerGlobalData::getXpForNowBureau);
    // Both must hold: the player's jackpot flag alone adds no line on a level without a jackpot.
    if (PlayerDataMannager::UserIsGetBigJiangDiao && PlayerGlobalData::GetLevelHasJackpot(-1))
        text += "\nJACKPOT!";
    return text;
}

void RoundWinningsUICtrl::Awake() {
    if (engine::Transform* lines = transform().Find("Content/Winnings"))
        if (auto* text = lines->gameObject().GetComponent<engine::Text>()) text->text = WinningsText();
    if (engine::Transform* go = transform().Find("Content/Continue"))
        if (auto* button = go->gameObject().GetComponent<engine::Button>())
            button->onClick.AddListener([this] { OnClickContinue(); }, this);
}

void RoundWinningsUICtrl::OnClickContinue() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // The lobby is requested before this window closes. Close names this window's own asset, not
    // the one SummaryAsset chose.
    GameTypeMannager::instance()->OpenDating();
    UIManager::instance()->Close(asset);
}
