/*
 * Tests the charge window with its three tabs and the discount pop-up, both opened by static Show
 * calls and looked up again through the UI manager. Charge window tests ask for a tab by number or
 * tap its button, then compare the page and raised tabs as one string, so a page that does not
 * match its tab fails. Timed steps separate a window that is closing from one that has gone, since
 * closing takes about half a second.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "lobby/DiscountUICtrl.h"
#include "lobby/GameChargeUICtrl.h"
#include "lobby/LobbyComponents.h"
#include "meta/IChargeWindow.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerFixture.h"
#include "player/PlayerGD.h"

namespace {

// Tabs and Pages run in parallel: the button at index i belongs to the page at index i, and the
// loops below pass the same i to Show. Reorder them together.
const std::array<const char*, 3> Tabs{"Coin", "Diamon", "Power"};
const std::array<const char*, 3> Pages{"BuyCoin", "BuyDiamon", "BingoShopUI"};
const std::string Window = "Canvas/UIRoot/GameChargeUI/Content/";

class ShopScreensTest : public playertest::PlayerUiFixture {
protected:
    ShopScreensTest() { RegisterLobbyComponents(); }

    static engine::GameObject* Charge() { return UIManager::instance()->FindWindow(UIType::GameChargeUI); }
    // Gives null both for a closed window and for a missing part. Drawn uses the result unchecked,
    // so it needs the window open.
    static engine::Transform* Part(const std::string& path) {
        auto* window = Charge();
        return window ? window->transform().Find("Content/" + path) : nullptr;
    }
    // Which page shows and which tab buttons sit at their "Show" marker, as "page:shown-tabs".
    static std::string Drawn() {
        std::string page = "none";
        for (int i = 0; i < 3; ++i)
            if (Part(std::string("Deatils/") + Pages[i])->gameObject().activeSelf()) page = Pages[i];
        // Names of raised tabs are joined, so two raised at once would read "CoinDiamon" and match
        // no expected string.
        std::string raised;
        for (int i = 0; i < 3; ++i) {
            std::string tab = std::string("Menus/") + Tabs[i];
            // The heights are compared exactly, because a button is expected right on one of its
            // two markers. One caught anywhere between them fails the check against Hidden.
            float y = Part(tab + "/Button")->localPosition.y;
            if (y == Part(tab + "/Show")->localPosition.y)
                raised += Tabs[i];
            else
                EXPECT_EQ(y, Part(tab + "/Hidden")->localPosition.y) << Tabs[i];
        }
        return page + ":" + raised;
    }
    static std::filesystem::path ScreenshotPath(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        // Does nothing when the folder already exists, so each screenshot can call this.
        std::filesystem::create_directories(dir);
        return dir / (name + ".png");
    }
};

TEST_F(ShopScreensTest, ShowOpensOnTheAskedTabAndTheTabButtonsSwitch) {
    IChargeWindow::Show(IChargeWindow::PowerType);
    Advance(0.4);  // the opening animation has settled
    ASSERT_TRUE(Charge());
    EXPECT_EQ(Drawn(), "BingoShopUI:Power");
    ASSERT_TRUE(Tap(Window + "Menus/Coin/Button"));
    EXPECT_EQ(Drawn(), "BuyCoin:Coin");
    ASSERT_TRUE(Tap(Window + "Menus/Coin/Button"));  // the selected tab: a click and nothing else
    EXPECT_EQ(Drawn(), "BuyCoin:Coin");
    ASSERT_TRUE(Tap(Window + "Menus/Diamon/Button"));
    EXPECT_EQ(Drawn(), "BuyDiamon:Diamon");
}

TEST_F(ShopScreensTest, ATabOutsideTheRangeShowsNoPageAndLowersEveryTab) {
    // One below the first tab, the first number past the last tab, and one further out.
    for (int tab : {-1, 3, 7}) {
        SCOPED_TRACE(tab);
        GameChargeUICtrl::Show(tab);
        Step(2);
        EXPECT_EQ(Drawn(), "none:");
        // Closed after each round, so the next number is tried on a newly opened window and not on
        // one already drawn empty.
        UIManager::instance()->Close(UIType::GameChargeUI);
    }
}

TEST_F(ShopScreensTest, ShowOnAnOpenWindowRedrawsItOnTheAskedTab) {
    GameChargeUICtrl::Show(IChargeWindow::CoinType);
    Step(2);
    GameChargeUICtrl::Show(IChargeWindow::DiamonType);
    Step(1);
    EXPECT_EQ(Drawn(), "BuyDiamon:Diamon");
    // Checked with no frame in between, so the page and the tabs must change within the call
    // itself.
    GameChargeUICtrl::instance->ChangeChargeType(IChargeWindow::PowerType);
    EXPECT_EQ(Drawn(), "BingoShopUI:Power");
}

TEST_F(ShopScreensTest, TooFewCoinsForAPackSwitchesTheWindowToTheCoinTab) {
    PlayerGD::w().CoinCount = 4999;
    GameChargeUICtrl::Show(IChargeWindow::PowerType);
    Advance(0.4);
    ASSERT_TRUE(Tap(Window + "Deatils/BingoShopUI/Content/GoodsList/Row0/BuyButton/Buy0"));
    EXPECT_EQ(Drawn(), "BuyCoin:Coin");
    // The refused purchase must leave the coins untouched.
    EXPECT_EQ(PlayerGD::r().CoinCount, 4999);
}

TEST_F(ShopScreensTest, EveryCloseButtonClosesTheWindowHalfASecondLater) {
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        GameChargeUICtrl::Show(tab);
        Advance(0.4);
        // The third page keeps its close button one level deeper, under Content; the other two
        // hold it directly.
        const std::string page = tab == 2 ? "BingoShopUI/Content" : Pages[tab];
        ASSERT_TRUE(Tap(Window + "Deatils/" + page + "/CloseButton"));
        // The window must outlast the tap and be gone 0.6 seconds later, which brackets the half
        // second of closing.
        EXPECT_TRUE(Charge());
        Advance(0.6);
        EXPECT_FALSE(Charge());
    }
}

TEST_F(ShopScreensTest, ShowWhileClosingKeepsTheWindowOpen) {
    GameChargeUICtrl::Show(IChargeWindow::CoinType);
    Step(2);
    // Starts the delayed close. Show follows three frames later, while the window still exists,
    // and must cancel it.
    GameChargeUICtrl::instance->CloseUI();
    Step(3);
    GameChargeUICtrl::Show(IChargeWindow::PowerType);
    // One second goes well past the moment at which the earlier close would have removed the
    // window.
    Advance(1.0);
    ASSERT_TRUE(Charge());
    EXPECT_EQ(Drawn(), "BingoShopUI:Power");
}

TEST_F(ShopScreensTest, ScreenshotsOfEachTab) {
    PlayerGD::w().CoinCount = 25000;
    for (int tab = 0; tab < 3; ++tab) {
        // The window stays open between rounds, so the second and third calls switch its tab.
        GameChargeUICtrl::Show(tab);
        Advance(0.5);
        EXPECT_TRUE(Screenshot(ScreenshotPath(std::string("charge-window-") + Tabs[tab])));
    }
}

// ---- the discount pop-up ----

class Callbacks : public engine::Component {
public:
    // A count, not a flag, so that a callback made twice is noticed.
    int count = 0;
    void Closed() { ++count; }
};

TEST_F(ShopScreensTest, TwoQuickPressesOnADiscountCloseButtonCloseItOnce) {
    // The listener sits on an object of its own, outside the pop-up, so it can still be asked
    // after the pop-up has gone.
    auto& callbacks = engine::GameObject::Create("Lobby").AddComponent<Callbacks>();
    DiscountUICtrl::Show(engine::Delegate(&callbacks, &Callbacks::Closed));
    Advance(0.4);
    auto* window = UIManager::instance()->FindWindow(UIType::DiscountUI);
    ASSERT_TRUE(window);
    // The panel differs from one opening to the next, so the path is built from the one drawn:
    // type 2 gives Discount2/Close2.
    int shown = window->GetComponent<DiscountUICtrl>()->discountType;
    std::string close = "Canvas/UIRoot/DiscountUI/Content/Discount" + std::to_string(shown) + "/Close" +
                        std::to_string(shown);
    ASSERT_TRUE(Tap(close));
    ASSERT_TRUE(Tap(close));
    // The callback belongs to the end of the close: none right after the two presses, exactly one
    // when the pop-up has gone.
    EXPECT_EQ(callbacks.count, 0);
    Advance(0.6);
    EXPECT_FALSE(UIManager::instance()->FindWindow(UIType::DiscountUI));
    EXPECT_EQ(callbacks.count, 1);
}

TEST_F(ShopScreensTest, TheDiscountPanelsEachShowAboutAThirdOfTheTime) {
    std::array<int, 3> seen{};
    // An even split gives 100 per panel. The limits below accept 61 to 139, almost five standard
    // deviations (about 8.2) to each side, so chance alone will hardly fail the test.
    const int openings = 300;
    for (int n = 0; n < openings; ++n) {
        DiscountUICtrl::Show({});
        Step(1);
        auto* window = UIManager::instance()->FindWindow(UIType::DiscountUI);
        ASSERT_TRUE(window);
        int type = window->GetComponent<DiscountUICtrl>()->discountType;
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 3);
        // Types run from 1 to 3 and the array from 0 to 2; the two range checks above keep the
        // index inside it.
        ++seen[type - 1];
        // The first three children of Content are the panels in type order: for type 2, child 1
        // must be active and children 0 and 2 not.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window->transform().Find("Content")->GetChild(i)->gameObject().activeSelf(),
                      i == type - 1);
        UIManager::instance()->Close(UIType::DiscountUI);
    }
    for (int count : seen) {
        EXPECT_GT(count, openings / 3 - 40);
        EXPECT_LT(count, openings / 3 + 40);
    }
}

TEST_F(ShopScreensTest, ScreenshotOfTheDiscountPopup) {
    DiscountUICtrl::Show({});
    Advance(0.5);
    EXPECT_TRUE(Screenshot(ScreenshotPath("discount-popup")));
}

}  // namespace
