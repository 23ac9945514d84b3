/*
 * Builds the power-up panel from its child objects and sells four fixed packs for coins. Awake
 * wires the buttons and fills the stock texts; a click then runs BuyGoods, which takes the coins
 * and hands over to PlaySucess to add the tools, save, refresh the display and announce the
 * change. The pack list is static and shared by all instances, while the text and button lists
 * belong to one panel and are addressed by computed index.
 */
#include "round/BingoShopUICtrl.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "meta/IChargeWindow.h"
#include "meta/TopBarCtrl.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"

namespace {

// Row order of the panel: tiers[r] names the tools whose stock row r shows. Only addresses are
// stored, so the arrays are read when used and not during static initialisation.
const std::array<const std::array<BingoNodeType, 3>*, BingoShopUICtrl::RowCount> tiers{
    &PlayerDataMannager::basicPower, &PlayerDataMannager::rarePower, &PlayerDataMannager::epicPower};

// Gives the same count to each tool of the tier: with each = 3 the counts are {3, 3, 3}, nine
// tools in all.
GoodCantant Pack(const std::array<BingoNodeType, 3>& tier, std::int32_t each) {
    return GoodCantant({tier.begin(), tier.end()}, std::vector<std::int32_t>(tier.size(), each));
}

}  // namespace

// The order matters: BuyGoods uses the id as an index into this list, and InitView derives ids as
// 2 * r + b, so packs 0 and 1 belong to the first row and 2 and 3 to the second.
void BingoShopUICtrl::InitGoods() {
    if (!m_AllGoods.empty()) return;
    m_AllGoods.emplace_back(0, CostType::Coin, 5000.0f, Pack(PlayerDataMannager::basicPower, 1));
    m_AllGoods.emplace_back(1, CostType::Coin, 12000.0f, Pack(PlayerDataMannager::basicPower, 3));
    m_AllGoods.emplace_back(2, CostType::Coin, 15000.0f, Pack(PlayerDataMannager::rarePower, 2));
    m_AllGoods.emplace_back(3, CostType::Coin, 18000.0f, Pack(PlayerDataMannager::rarePower, 4));
}

void BingoShopUICtrl::Awake() {
    _content = EngineExtention::FindChild(&gameObject(), "Content");
    m_AllGoodItem = EngineExtention::FindChild(&gameObject(), "Content/GoodsList");
    if (engine::GameObject* close = EngineExtention::FindChild(&gameObject(), "Content/CloseButton")) {
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.AddListener(engine::Delegate(this, &BingoShopUICtrl::OnClose));
    }
    InitGoods();
    // Has to run before UpdateToolsCount, which writes into the texts collected here.
    InitView();
    UpdateToolsCount();
}

void BingoShopUICtrl::InitView() {
    m_ToolsCount.clear();
    m_BuyButtons.clear();
    engine::GameObject* list = m_AllGoodItem.Get();
    for (int r = 0; r < RowCount; ++r) {
        engine::GameObject* row = list ? list->GetChild(r) : nullptr;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* count = row ? row->GetChild(i) : nullptr;
            // A missing text still takes a slot, as a null reference; otherwise the later ones
            // would shift away from 3 * r + i.
            m_ToolsCount.emplace_back(count ? count->GetComponent<engine::Text>() : nullptr);
        }
        if (r >= RowCount - 1) continue;  // no pack of the epic tier
        engine::Transform* buttons = row ? row->transform().Find("BuyButton") : nullptr;
        for (int b = 0; b < ButtonsPerRow; ++b) {
            engine::Transform* child = buttons ? buttons->GetChild(b) : nullptr;
            auto* button = child ? child->gameObject().GetComponent<engine::Button>() : nullptr;
            m_BuyButtons.emplace_back(button);
            if (!button) continue;
            // The click handler holds a Ref instead of a bare pointer and does nothing once Get
            // returns null. Row 1, button 0 gets id 2, the first rare pack at 15000 coins.
            engine::Ref<BingoShopUICtrl> self(this);
            const std::int32_t goodId = ButtonsPerRow * r + b;
            button->onClick.AddListener(
                [self, goodId] {
                    if (auto* shop = self.Get()) shop->BuyGoods(goodId);
                },
                this);
        }
    }
}

void BingoShopUICtrl::UpdateToolsCount() {
    for (int r = 0; r < RowCount; ++r)
        for (int i = 0; i < 3; ++i) {
            // The size test makes a call before InitView harmless to the index. Row 1, tool 2
            // reads slot 5.
            auto* text = m_ToolsCount.size() > static_cast<std::size_t>(3 * r + i)
                             ? m_ToolsCount[3 * r + i].Get()
                             : nullptr;
            if (text) text->text = std::to_string(PlayerDataMannager::GetToolsCount((*tiers[r])[i]));
        }
}

void BingoShopUICtrl::BuyGoods(std::int32_t goodId) {
    if (goodId < 0 || goodId >= static_cast<std::int32_t>(m_AllGoods.size())) return;
    const BingoTimeGood& good = m_AllGoods[static_cast<std::size_t>(goodId)];
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // A balance equal to the price is enough. When it falls short, neither coins nor tools change,
    // and the click sound has already played.
    if (good.price > static_cast<float>(PlayerGD::r().CoinCount)) {
        if (auto* window = GetComponentInParent<IChargeWindow>())
            window->ChangeChargeType(IChargeWindow::CoinType);
        return;
    }
    PlayerDataMannager::ChangeCoin(-static_cast<std::int64_t>(good.price), true);
    PlaySucess(goodId);
}

// Hands out the pack without charging for it; the payment is made in BuyGoods beforehand.
void BingoShopUICtrl::PlaySucess(std::int32_t goodId) {
    if (goodId < 0 || goodId >= static_cast<std::int32_t>(m_AllGoods.size())) return;
    const GoodCantant& cantant = m_AllGoods[static_cast<std::size_t>(goodId)].cantant;
    // Taken before the loop, because the message at the end carries the total from before the
    // purchase.
    const std::int32_t before = PlayerDataMannager::GetAllToolsCount();
    for (std::size_t i = 0; i < cantant.types.size() && i < cantant.counts.size(); ++i)
        PlayerDataMannager::ChangeToolsCount(cantant.types[i], cantant.counts[i], false);
    // Saved once after all tools of the pack are changed, and ahead of the message, so listeners
    // run when stock, texts and top bar are already up to date.
    PlayerDataMannager::SaveToolsData();
    UpdateToolsCount();
    if (auto* topBar = TopBarCtrl::instance()) topBar->InitTopBarData();
    MessageManger::SendMessage(ProjectMessage::PlayerPowerDataChange, before);
}

void BingoShopUICtrl::OnClose() {
    SoundManager::instance()->PlayBingoSound(SoundType::close_menu);
    // The panel does not close itself but asks the charge window among its parents; without one,
    // only the sound plays.
    if (auto* window = GetComponentInParent<IChargeWindow>()) window->CloseUI();
}
