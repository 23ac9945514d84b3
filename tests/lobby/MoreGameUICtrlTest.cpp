/*
 * Opens the pop-up that lists other games and checks it against a static list of addresses, which
 * a test fills before opening. Each address should give one icon, in list order, and a tap on an
 * icon should open the address at the same place. The fixture keeps the previous list and puts it
 * back when a test ends.
 */
#include "lobby/MoreGameUICtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIType.h"
#include "lobby/LobbyComponents.h"
#include "meta/PopupFixture.h"

namespace {

class MoreGameUICtrlTest : public PopupFixture {
protected:
    MoreGameUICtrlTest() { RegisterLobbyComponents(); }
    // The list is static and outlives the fixture; without this the three example addresses would
    // still be set when a later test counts the default icons.
    ~MoreGameUICtrlTest() override { MoreGameUICtrl::_iconMarketPaths = saved; }
    std::vector<std::string> saved = MoreGameUICtrl::_iconMarketPaths;
};

}  // namespace

TEST_F(MoreGameUICtrlTest, ShowsOneIconPerAddressInOrderEachOpeningItsAddress) {
    MoreGameUICtrl::_iconMarketPaths = {"https://store.example/a", "https://store.example/b",
                                        "https://store.example/c"};
    UIManager::instance()->OpenUI(UIType::MoreGameUI);
    const std::string list = "MoreGameUI/Content/IconList/Viewport/Content";
    // Two frames are still within the opening, so the list must be hidden here and appear by the
    // half second that follows.
    Step(2);
    EXPECT_FALSE(Shown(list)) << "the list waits for the opening";
    Advance(0.5);
    ASSERT_TRUE(Shown(list));
    engine::GameObject* content = Part(list);
    ASSERT_EQ(content->childCount(), 4);  // the hidden template and three icons
    EXPECT_FALSE(content->GetChild(0)->activeSelf());
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* icon = content->GetChild(i);
        EXPECT_TRUE(icon->activeSelf());
        // The template holds index 0, so child i is the i-th icon and its sprite number starts at
        // 1.
        EXPECT_EQ(icon->GetComponent<engine::Image>()->spritePath, "Sprite/MoreGames/" + std::to_string(i));
    }
    // Child 2 is the second icon, so the tap must open the second address, the one ending in b.
    const engine::Vector3 second = content->GetChild(2)->transform().position();  // copies share one name
    TapPoint({second.x, second.y});
    EXPECT_EQ(engine::Application::LastOpenedURL(), "https://store.example/b");
    EXPECT_TRUE(IsOpen(UIType::MoreGameUI));
    ASSERT_TRUE(TapPart("MoreGameUI/Content/Close"));
    Advance(0.6);
    EXPECT_FALSE(IsOpen(UIType::MoreGameUI));
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(MoreGameUICtrlTest, TheDefaultListShowsEightIcons) {
    UIManager::instance()->OpenUI(UIType::MoreGameUI);
    Advance(0.8);
    Shot("MoreGameUI");
    // Eight icons and the hidden template make 9.
    EXPECT_EQ(Part("MoreGameUI/Content/IconList/Viewport/Content")->childCount(), 9);
}
