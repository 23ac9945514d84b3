#pragma once
// A gold-miner card: 6 to 9 hidden gold cells holding 1 to 5 pieces each, 30 in
// all; daubing one flies its coins to the card's counter, and the card's bingo
// comes when the gold it has dug reaches 30. A component of the card's object;
// its coin flights are tied to it. Main thread only.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "rooms/SpecialCells.h"
#include "rooms/ThemedPlaneCtrl.h"

namespace engine {
class Text;
}

class VideoBingoGoldMinerPlaneCtrl : public ThemedPlaneCtrl {
public:
    static constexpr std::string_view BingoTimesKey = "bingoTimes";

    engine::Ref<engine::Text> cointext;       // "Specil/CoinCount"
    engine::Ref<engine::Transform> coinIocn;  // "Specil/CoinIcon", where the coins land
    std::int32_t allCoinCount = SpecialCells::GoldTotal;
    std::int32_t nowCoinCount = 0;  // dug by daubs
    std::int32_t aniCoinCount = 0;  // landed on the counter

    void CreateUseNumbers() override;
    void RocketAnimation(std::function<void()> callback) override;

    // count coins from the cell to the counter, 0.3 s apart; callback when all
    // have landed (1.3 s + 0.3 s x count after the call).
    void DoHaveGold(BingoGirdNode* node, engine::GameObject* coinPrefab, std::int32_t count,
                    std::function<void()> callback = {});
    void ShowCoinCount(std::int32_t nowCount = -1);  // -1: nowCoinCount

protected:
    void ChildAwake() override;
    void ChildStart() override;
};
