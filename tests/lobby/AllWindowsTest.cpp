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
#include "player/GameTypeMannager.h"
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

// What a window may log that is not a fault of its template: the native bridge's start-up line.
int Faults(const engine::ConsoleCapture& console) {
    int faults = 0;
    for (const engine::ConsoleEntry& entry : console.Entries())
        if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Assert ||
            entry.type == engine::LogType::Exception ||
            (entry.type == engine::LogType::Warning &&
             entry.message.find("java class is init finish") == std::string::npos))
            ++faults;
    return faults;
}

class AllWindowsTest : public lobbytest::LobbyFixture {
protected:
    AllWindowsTest() {
        AccountDataManager::Init("userData");
        PlayerGlobalData::gameNowPlayLevel = 1;
        TipUIManagerCtrl::instance();  // the scene's tip overlay, there for the whole run
    }
    ~AllWindowsTest() override { AccountDataManager::Close(false); }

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
        // The game screen's entry is pointed at its template by the room router, which opens it.
        const bool gameScreen = entry == &UIType::VdioBingoMainGame;
        if (gameScreen)
            GameTypeMannager::instance()->OpenBingoMainGame();
        else
            UIManager::instance()->OpenUI(*entry);
        Advance(1.5);
        const GameAsset& asset = gameScreen ? GameTypeMannager::VdioBingoMainGameAsset() : *entry;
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
