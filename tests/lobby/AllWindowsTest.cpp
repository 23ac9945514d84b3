// Every entry of the window list, opened through the window manager with every layer's components
// registered: a window with a template opens without a warning or an error (no missing child path, component,
// sprite or template), is photographed for a person to look at, and leaves nothing behind once closed; an
// entry whose template this game does not carry (nothing opens it) logs its one warning and opens nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LobbyFixture.h"
#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "framework/AccountDataManager.h"
#include "framework/ui/TipUIManagerCtrl.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/GameTaskMananger.h"
#include "meta/MetaFixture.h"
#include "meta/NewThemeOpenUICtrl.h"
#include "meta/PlayerLeveUpUICtrl.h"
#include "meta/QuestFinishUICtrl.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerData.h"
#include "player/PlayerGlobalData.h"

namespace {

// The entries nothing in this game opens and whose templates it therefore does not carry: the slot machines'
// windows, the classic play type's game screen and shop, the stand-alone coin and gem shop (its pages live in
// the charge window) and the bare message box (the boxes live under "Prefabs/Common/MessageBox/").
const std::set<std::string_view> NotCarried = {
    "Prefabs/BingoTime/UI/BingoGame",
    "Prefabs/BingoTime/UI/BingoShopUI",
    "Prefabs/Common/BuyCoinAndDiamonShopUI",
    "Prefabs/Common/MessageBox",
    "Prefabs/Slot/UI/MapRewardUI",
    "Prefabs/Slot/UI/DoubleGameUI",
    "Prefabs/Slot/UI/BoundsGameUI",
    "Prefabs/Slot/UI/PayTableUI",
    "Prefabs/Slot/GameMain/Priate/SlotsGameContentUI",
    "Prefabs/Slot/GameMain/Priate2/Slots2GameContentUI",
    "Prefabs/Slot/GameMain/Priate2/AskBuyLampUI",
    "Prefabs/Slot/GameMain/Priate3/Slots3GameContentUI",
    "Prefabs/Slot/GameMain/Priate4/Slots4GameContentUI",
    "Prefabs/Slot/GameMain/Priate4/FiveLampTip",
};

std::string ShotName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// What a window may log that is not a fault of its template: the native bridge's start-up line, and the game
// screen's winner list finding no game server here.
bool Expected(const std::string& message) {
    for (const char* line :
         {"java class is init finish", "connect failed: Connection refused", "conect server error"})
        if (message.find(line) != std::string::npos) return true;
    return false;
}
int Faults(const engine::ConsoleCapture& console) {
    int faults = 0;
    for (const engine::ConsoleEntry& entry : console.Entries())
        if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Assert ||
            entry.type == engine::LogType::Exception ||
            (entry.type == engine::LogType::Warning && !Expected(entry.message)))
            ++faults;
    return faults;
}

class AllWindowsTest : public lobbytest::LobbyFixture {
protected:
    AllWindowsTest() {
        AccountDataManager::Init("userData");
        PlayerGlobalData::gameNowPlayLevel = 1;
        PlayerData::w().InviteCode = "K7Q2MX";  // a registered player's own code
        metatest::ReadTables();                 // the quests, as start-up loads them
        GameTaskMananger::instance()->OutInit();
        TipUIManagerCtrl::instance();  // the scene's tip overlay, there for the whole run
    }
    ~AllWindowsTest() override { AccountDataManager::Close(false); }

    // Opens a window as the game does: the pop-ups that show what they are given through their own openers,
    // the lobby and the game screen through the room router, every other window straight through the window
    // manager.
    static void OpenAsTheGameDoes(const GameAsset* entry) {
        if (entry == &UIType::Dating2UI)
            GameTypeMannager::instance()->OpenDating();
        else if (entry == &UIType::VdioBingoMainGame)
            GameTypeMannager::instance()->OpenBingoMainGame();
        else if (entry == &UIType::QuestFinishUI)
            QuestFinishUICtrl::Show(*GameTaskMananger::instance()->TaskConfigs().front(), {});
        else if (entry == &UIType::BingoTimePayerUpLevel)
            PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(30, 2, {});
        else if (entry == &UIType::ShowRewardCoinUI)
            ShowRewardCoinUICtrl::ShowRewardCoin(1000, {});
        else if (entry == &UIType::NewThemeOpenUI)
            NewThemeOpenUICtrl::Show(2, {});
        else
            UIManager::instance()->OpenUI(*entry);
    }

    // The objects under the UI root, by name, in order.
    static std::vector<std::string> UiRootChildren() {
        std::vector<std::string> names;
        if (engine::Transform* root = UIManager::UIRoot())
            for (int i = 0; i < root->childCount(); ++i)
                names.push_back(root->GetChild(i)->gameObject().name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(AllWindowsTest, EveryWindowOpensCleanlyAndClosesWithoutARemainder) {
    const auto before = UiRootChildren();
    int opened = 0;
    for (const GameAsset* entry : UIType::All()) {
        const std::string path(entry->assetName);
        SCOPED_TRACE(path);
        console.Clear();
        OpenAsTheGameDoes(entry);
        Advance(1.5);
        // The router points the game screen's entry at its template before opening it.
        const GameAsset& asset =
            entry == &UIType::VdioBingoMainGame ? GameTypeMannager::VdioBingoMainGameAsset() : *entry;
        engine::GameObject* window = UIManager::instance()->FindWindow(asset);
        if (NotCarried.contains(path)) {
            EXPECT_EQ(window, nullptr);
            EXPECT_EQ(console.Count(engine::LogType::Warning, path), 1) << console.Text();
            EXPECT_EQ(Faults(console), 1) << console.Text();
            UIManager::instance()->Close(*entry);
            Step(2);
            EXPECT_EQ(UiRootChildren(), before);
            continue;
        }
        ASSERT_NE(window, nullptr) << console.Text();
        EXPECT_TRUE(window->activeInHierarchy());
        ++opened;
        EXPECT_TRUE(Shoot("window-" + ShotName(path)));
        EXPECT_EQ(Faults(console), 0) << console.Text();

        UIManager::instance()->CloseAll();
        Advance(1.5);
        EXPECT_EQ(UIManager::instance()->FindWindow(asset), nullptr);
        EXPECT_TRUE(UIManager::instance()->OpenList().empty());
        EXPECT_EQ(UiRootChildren(), before) << "the window and what it opened are gone";
        EXPECT_EQ(Faults(console), 0) << console.Text();
    }
    EXPECT_EQ(opened, static_cast<int>(UIType::All().size() - NotCarried.size()));
}
