#include "round/BingoShopUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/IChargeWindow.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerFixture.h"
#include "player/PlayerGD.h"

namespace {

// Stands in for the lobby's charge window around the panel: records what the shop asks of it.
class ChargeWindowProbe : public engine::Component, public IChargeWindow {
public:
    std::vector<int> tabs;
    int closes = 0;
    void ChangeChargeType(int type) override { tabs.push_back(type); }
    void CloseUI() override { ++closes; }
};

// Records the payloads of message 21.
class ToolsProbe : public engine::Component {
public:
    std::vector<std::int32_t> before;
    void OnTools(int, std::int32_t total) { before.push_back(total); }
    // Binds OnTools to the power data message. The binding takes effect only for an instance that
    // is also registered with MessageManger, as the purchase test does.
    static void DeclareHandlers(engine::HandlerList<ToolsProbe>& list) {
        list.Public("OnTools", &ToolsProbe::OnTools,
                    ClientServerLib::InnerMsgHanderAttribute(ProjectMessage::PlayerPowerDataChange));
    }
};

class BingoShopTest : public playertest::PlayerUiFixture {
protected:
    // The panel's view as the charge window's template lays it out: three rows of three stock texts, rows 0
    // and 1 with two buy buttons, and the close button.
    BingoShopUICtrl& MakeShop() {
        engine::GameObject& window = CreateRect("Charge", *uiRoot, {0, 0}, {1280, 720});
        charge = &window.AddComponent<ChargeWindowProbe>();
        engine::GameObject& panel = CreateRect("BingoShopUI", window, {0, 0}, {1000, 600});
        // The panel stays inactive while its children and the shop component are added, so
        // activation and the first step meet the complete tree. Object names matter here, since
        // the tests find texts and buttons by path.
        panel.SetActive(false);
        engine::GameObject& content = CreateRect("Content", panel, {0, 0}, {1000, 600});
        engine::GameObject& list = CreateRect("GoodsList", content, {0, 0}, {1000, 450});
        for (int r = 0; r < 3; ++r) {
            engine::GameObject& row =
                CreateRect("Row" + std::to_string(r), list, {0, 150.0f - 150 * r}, {1000, 140});
            for (int i = 0; i < 3; ++i)
                CreateRect("Count" + std::to_string(i), row, {-300.0f + 150 * i, 0}, {100, 40})
                    .AddComponent<engine::Text>();
            // Row 2 only shows stock; the four packs are sold by the two buttons in each of rows 0
            // and 1.
            if (r == 2) continue;
            engine::GameObject& buttons = CreateRect("BuyButton", row, {300, 0}, {400, 120});
            for (int b = 0; b < 2; ++b) {
                engine::GameObject& buy =
                    CreateRect("Buy" + std::to_string(b), buttons, {-100.0f + 200 * b, 0}, {180, 100});
                buy.AddComponent<engine::Image>();
                buy.AddComponent<engine::Button>();
            }
        }
        engine::GameObject& close = CreateRect("CloseButton", content, {460, 260}, {60, 60});
        close.AddComponent<engine::Image>();
        close.AddComponent<engine::Button>();
        auto& shop = panel.AddComponent<BingoShopUICtrl>();
        panel.SetActive(true);
        Step(1);
        return shop;
    }
    static std::string CountText(int row, int i) {
        auto* found = engine::GameObject::Find("Canvas/UIRoot/Charge/BingoShopUI/Content/GoodsList/Row" +
                                               std::to_string(row) + "/Count" + std::to_string(i));
        return found ? found->GetComponent<engine::Text>()->text : "";
    }
    static void SetCoins(std::int64_t coins) { PlayerGD::w().CoinCount = coins; }

    // Set by MakeShop, so it is null before the first call and points to the newest window after a
    // repeated one. The game object owns the component.
    ChargeWindowProbe* charge = nullptr;
};

TEST_F(BingoShopTest, EachPackAddsItsCountToEachToolOfItsTierForItsPrice) {
    struct Case {
        int goodId;
        std::int64_t price;
        // A reference to one of the static tier arrays, not a copy, so the array has to outlive
        // the case table.
        const std::array<BingoNodeType, 3>& tier;
        int each;
        int row;
    };
    // Two packs share each tier and row. Pack 1, for example, leaves 100000 - 12000 = 88000 coins
    // and adds 3 to each of the three basic tools, 9 in all.
    const Case cases[] = {{0, 5000, PlayerDataMannager::basicPower, 1, 0},
                          {1, 12000, PlayerDataMannager::basicPower, 3, 0},
                          {2, 15000, PlayerDataMannager::rarePower, 2, 1},
                          {3, 18000, PlayerDataMannager::rarePower, 4, 1}};
    BingoShopUICtrl& shop = MakeShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goodId);
        // Coins are refilled for each pack so that its price is measured alone. The stock keeps
        // growing from pack to pack, which is why it is recorded anew below.
        SetCoins(100000);
        std::map<BingoNodeType, int> before;
        for (auto type : PlayerDataMannager::needCalulatToolsTypes)
            before[type] = PlayerDataMannager::GetToolsCount(type);
        shop.BuyGoods(c.goodId);
        EXPECT_EQ(PlayerGD::r().CoinCount, 100000 - c.price);
        // Goes through all counted tools, not just the tier, so a pack that also changed another
        // tool would fail.
        for (auto type : PlayerDataMannager::needCalulatToolsTypes) {
            bool inTier = std::find(c.tier.begin(), c.tier.end(), type) != c.tier.end();
            EXPECT_EQ(PlayerDataMannager::GetToolsCount(type), before[type] + (inTier ? c.each : 0));
        }
        // The texts follow the order of the tier array: Count0 shows the stock of its first tool.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(CountText(c.row, i), std::to_string(PlayerDataMannager::GetToolsCount(c.tier[i])));
    }
    EXPECT_TRUE(charge->tabs.empty());
}

TEST_F(BingoShopTest, TheExactPriceBuysAndOneCoinLessSwitchesToTheCoinTab) {
    BingoShopUICtrl& shop = MakeShop();
    const int stock = PlayerDataMannager::GetAllToolsCount();
    // One coin below the price of 5000. The refusal must leave coins and stock untouched and ask
    // the window for the coin tab once.
    SetCoins(4999);
    shop.BuyGoods(0);
    EXPECT_EQ(PlayerGD::r().CoinCount, 4999);
    EXPECT_EQ(PlayerDataMannager::GetAllToolsCount(), stock);
    EXPECT_EQ(charge->tabs, std::vector<int>{IChargeWindow::CoinType});
    SetCoins(5000);
    shop.BuyGoods(0);
    EXPECT_EQ(PlayerGD::r().CoinCount, 0);
    // Pack 0 adds one of each of its three tools, hence 3.
    EXPECT_EQ(PlayerDataMannager::GetAllToolsCount(), stock + 3);
    // Still the one request from the refused attempt; a successful purchase adds none.
    EXPECT_EQ(charge->tabs.size(), 1u);
}

TEST_F(BingoShopTest, APurchasePostsTheCoinsAndTheStockTotalBeforeIt) {
    auto& probe = Probe();
    auto& tools = engine::GameObject::Create("ToolsProbe").AddComponent<ToolsProbe>();
    // Registered before the tap, or the probe would miss the message.
    MessageManger::instance()->AddEvent(&tools);
    MakeShop();
    ASSERT_EQ(PlayerDataMannager::GetAllToolsCount(), 18) << "a new player has 2 of each counted tool";
    SetCoins(6000);
    // Taps the real button instead of calling BuyGoods, so the wiring from Row0/Buy0 to pack 0 is
    // covered too.
    ASSERT_TRUE(Tap("Canvas/UIRoot/Charge/BingoShopUI/Content/GoodsList/Row0/BuyButton/Buy0"));
    Step(3);
    EXPECT_EQ(PlayerDataMannager::GetAllToolsCount(), 21);
    // Coins are posted first, then tools. Both carry the values from before the purchase: 6000
    // although 1000 remain, and 18 although the stock is already 21. A listener that needs the new
    // values has to read them from the player data.
    EXPECT_EQ(probe.received, (std::vector<std::pair<int, std::string>>{{1, "6000"}, {21, "tools"}}));
    EXPECT_EQ(tools.before, std::vector<std::int32_t>{18});
    EXPECT_NE(engine::Prefs::GetString(PlayerDataMannager::PlayerGameToolsDataKey, ""), "")
        << "the stock is stored";
}

TEST_F(BingoShopTest, ThePackListIsFilledOnceAndTheCloseButtonClosesTheWindow) {
    MakeShop();
    ASSERT_TRUE(Tap("Canvas/UIRoot/Charge/BingoShopUI/Content/CloseButton"));
    EXPECT_EQ(charge->closes, 1);
    // A second panel in the same run must not append the packs again, because the list is static.
    // The ids also have to match their positions, so a pack can be looked up by its id.
    MakeShop();
    ASSERT_EQ(BingoShopUICtrl::m_AllGoods.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BingoShopUICtrl::m_AllGoods[i].goodId, i);
}

}  // namespace

namespace {

// Every place an object named name takes under root, depth first.
void FindAll(engine::Transform& root, std::string_view name, std::vector<engine::Transform*>& found) {
    // Adds to found without clearing it, and goes on below a match, so nested objects of the same
    // name are found as well. A parent comes before its children.
    if (root.gameObject().name == name) found.push_back(&root);
    for (int i = 0; i < root.childCount(); ++i) FindAll(*root.GetChild(i), name, found);
}

}  // namespace

// A buy button's coin icon stands clear of its price, the widest one too.
TEST_F(BingoShopTest, TheCoinIconLeavesThePriceWhole) {
    engine::GameObject* window = engine::Instantiate("Prefabs/Common/GameChargeUI", uiRoot);
    ASSERT_NE(window, nullptr);
    Step(1);
    std::vector<engine::Transform*> panels, prices;
    FindAll(window->transform(), "BingoShopUI", panels);
    // The price search starts at this one panel, so prices elsewhere in the charge window are not
    // counted.
    ASSERT_EQ(panels.size(), 1u);
    FindAll(*panels.front(), "Price", prices);
    ASSERT_EQ(prices.size(), 4u);
    for (engine::Transform* price : prices) {
        auto* text = price->gameObject().GetComponent<engine::Text>();
        engine::Transform* coin = price->parent()->Find("Coin");
        ASSERT_TRUE(text && coin);
        SCOPED_TRACE(text->text);
        auto* coinRect = coin->gameObject().GetComponent<engine::RectTransform>();
        // Both positions are taken as centres. With a coin at x 100 and width 40, its right edge
        // is 120; a price centred at 180 and 100 wide starts at 130 and passes, while one 140 wide
        // starts at 110 and fails. The preferred width is used because it measures the text
        // itself, not the box around it.
        const float coinRight = coin->position().x + coinRect->size().x / 2;
        const float textLeft = price->position().x - text->preferredWidth() / 2;
        EXPECT_GE(textLeft, coinRight);
    }
}
