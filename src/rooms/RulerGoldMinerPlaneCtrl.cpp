/*
 * Handles a daub on the demo card in two stages: OnNodeSelect changes the cell's look at once,
 * while the counter moves only when tweened copies of the coin template land. DoHaveGold schedules
 * the flights, and each landing goes through CoinArrived to ShowCoinCount. aniCoinCount carries
 * the total from one landing to the next until ResetNodes puts it back to 0. ChildAwake has to
 * find the scene objects first, since without the coin template no coin flies.
 */
#include "rooms/RulerGoldMinerPlaneCtrl.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/AnimationExtent.h"
#include "rooms/RulerBingoGridNode.h"

void RulerGoldMinerPlaneCtrl::ChildAwake() {
    coinAni = Child("Prefabs/CoinAni");
    if (engine::GameObject* text = Child("Specil/CoinCount")) cointext = text->GetComponent<engine::Text>();
    coinIocn = Child("Specil/CoinIcon");
}

void RulerGoldMinerPlaneCtrl::OnNodeSelect(RulerBingoGridNode* node) {
    if (!node) return;
    node->DoNodeSelect();
    if (auto* mark = node->seleced.Get()) mark->SetActive(false);
    node->SetViewChildActive("NoGold", true);
    if (node->specilType > 0) DoHaveGold(node, coinAni.Get(), node->specilType, {});
}

void RulerGoldMinerPlaneCtrl::DoHaveGold(RulerBingoGridNode* node, engine::GameObject* coinTemplate,
                                         std::int32_t count, std::function<void()> callback) {
    if (!node || !coinTemplate || count <= 0) return;
    // The steps run later and look up the panel and the coin through Refs, because either may be
    // gone by then.
    engine::Ref<RulerGoldMinerPlaneCtrl> self(this);
    engine::Sequence flight;
    flight.SetTarget(*this);
    // With count 3 the launches come at 0.3, 0.6 and 0.9 s, the last coin lands at 1.4 s and
    // callback runs at 2.2 s, after the last landing.
    flight.AppendInterval(CoinPause);
    for (std::int32_t i = 0; i < count; ++i) {
        // All the copies are made now, at the cell's position, and only their launches are
        // staggered.
        engine::Ref<engine::GameObject> coin(ProjectCommonFunction::CreateObj(
            *coinTemplate, &gameObject(), node->transform().position(), true));
        flight.AppendCallback([self, coin] {
            auto* panel = self.Get();
            auto* flying = coin.Get();
            if (!panel || !flying || !panel->coinIocn) return;
            AnimationExtent::OrderPlay(flying->GetComponent<engine::Animation>());
            engine::MoveTo(flying->transform(), panel->coinIocn->transform().position(), CoinFlight)
                .OnComplete([self, coin] {
                    if (auto* arrived = coin.Get()) engine::Destroy(arrived);
                    if (auto* p = self.Get()) p->CoinArrived();
                });
        });
        flight.AppendInterval(CoinPause);
    }
    flight.AppendInterval(CoinTail);
    flight.OnComplete([callback] {
        if (callback) callback();
    });
}

void RulerGoldMinerPlaneCtrl::CoinArrived() {
    ++aniCoinCount;
    ShowCoinCount(aniCoinCount);
}

void RulerGoldMinerPlaneCtrl::ShowCoinCount(std::int32_t count) {
    if (count == -1) count = nowCoinCount;
    if (auto* text = cointext.Get()) text->text = std::to_string(count) + "/" + std::to_string(allCoinCount);
}

void RulerGoldMinerPlaneCtrl::ResetNodes() {
    RulerBingoPanelCtrl::ResetNodes();
    aniCoinCount = 0;
    ShowCoinCount(0);
}

void RulerGoldMinerPlaneCtrl::OnReSetNode(RulerBingoGridNode* node) {
    if (node) node->SetViewChildActive("NoGold", false);
}
