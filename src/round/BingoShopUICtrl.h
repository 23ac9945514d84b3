#pragma once
// The power-up shop: the panel on the charge window's power-up tab. Sells packs of a tier's three tools for
// coins and shows the stock of every tool. A purchase it cannot pay switches its charge window to the coin
// tab. Lives as long as the charge window; the pack list lives for the app's run. Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

enum class CostType : std::int32_t { Coin = 1 };

// What a pack holds: counts[i] pieces of types[i].
struct GoodCantant {
    std::vector<BingoNodeType> types;
    std::vector<std::int32_t> counts;

    GoodCantant() = default;
    GoodCantant(std::vector<BingoNodeType> types, std::vector<std::int32_t> counts)
        : types(std::move(types)), counts(std::move(counts)) {}
};

struct BingoTimeGood {
    std::int32_t goodId = 0;  // its index in the pack list
    CostType costType = CostType::Coin;
    float price = 0;  // coins
    std::int32_t canBuyMaxCount = 0;
    std::int32_t canBuyMinCount = 0;
    std::int32_t number = 0;
    GoodCantant cantant;

    BingoTimeGood(std::int32_t goodId, CostType costType, float price, GoodCantant cantant)
        : goodId(goodId), costType(costType), price(price), cantant(std::move(cantant)) {}
};

class BingoShopUICtrl : public engine::Component {
public:
    static constexpr int RowCount = 3;  // basic, rare, epic
    static constexpr int ButtonsPerRow = 2;

    static inline std::vector<BingoTimeGood> m_AllGoods;

    void Awake() override;

    static void InitGoods();  // fills the pack list when it is empty
    void BuyGoods(std::int32_t goodId);
    void PlaySucess(std::int32_t goodId);
    void UpdateToolsCount();

private:
    void InitView();
    void OnClose();

    engine::Ref<engine::GameObject> m_AllGoodItem;  // "Content/GoodsList": one row per tier
    engine::Ref<engine::GameObject> _content;
    std::vector<engine::Ref<engine::Text>> m_ToolsCount;    // row r's three stock texts at 3r..3r+2
    std::vector<engine::Ref<engine::Button>> m_BuyButtons;  // button b of row r at 2r+b
};
