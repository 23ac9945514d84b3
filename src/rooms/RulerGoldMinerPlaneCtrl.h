#pragma once
// The gold-miner demo panel: every daubed cell is dug ("NoGold"), and a cell with special type n sends n
// coins flying to the coin counter, which counts them as they arrive ("{count}/{allCoinCount}"). Main thread;
// the coins fly on tween sequences tied to the panel.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "rooms/RulerBingoPanelCtrl.h"

namespace engine {
class Text;
}

class RulerGoldMinerPlaneCtrl : public RulerBingoPanelCtrl {
public:
    static constexpr float CoinPause = 0.3f;   // seconds before the first coin and between launches
    static constexpr float CoinFlight = 0.5f;  // seconds of one coin's flight
    static constexpr float CoinTail = 1.0f;    // seconds after the last launch's pause before the callback

    std::int32_t allCoinCount = 30;
    std::int32_t nowCoinCount = 0;
    ENGINE_FIELDS_WITH_BASE(RulerGoldMinerPlaneCtrl, RulerBingoPanelCtrl, allCoinCount, nowCoinCount)

    engine::Ref<engine::GameObject> coinAni;   // "Prefabs/CoinAni": one flying coin
    engine::Ref<engine::Text> cointext;        // "Specil/CoinCount"
    engine::Ref<engine::GameObject> coinIocn;  // "Specil/CoinIcon": where coins fly to
    std::int32_t aniCoinCount = 0;             // coins that have arrived

    void ChildAwake() override;
    void OnNodeSelect(RulerBingoGridNode* node) override;
    void ResetNodes() override;
    void OnReSetNode(RulerBingoGridNode* node) override;

    void DoHaveGold(RulerBingoGridNode* node, engine::GameObject* coinTemplate, std::int32_t count,
                    std::function<void()> callback);
    void ShowCoinCount(std::int32_t count = -1);  // -1: nowCoinCount

private:
    void CoinArrived();
};
