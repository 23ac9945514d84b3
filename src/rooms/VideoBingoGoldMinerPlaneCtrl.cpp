/*
 * Plans a card's gold, flies it and shows it as "landed/total" text. DoHaveGold serves both daubs
 * and the rocket: it creates the coins on the cell, sends them off one after another and raises
 * aniCoinCount as each lands. It leaves nowCoinCount alone, so whoever counts the gold must do
 * that separately.
 */
#include "rooms/VideoBingoGoldMinerPlaneCtrl.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/SpriteAnimaiton.h"
#include "rooms/VideoBingoGoldMinerGameUICtrl.h"

void VideoBingoGoldMinerPlaneCtrl::ChildAwake() {
    if (engine::Transform* text = transform().Find("Specil/CoinCount"))
        cointext = text->gameObject().GetComponent<engine::Text>();
    coinIocn = transform().Find("Specil/CoinIcon");
}

void VideoBingoGoldMinerPlaneCtrl::ChildStart() {
    ShowCoinCount(-1);
}

void VideoBingoGoldMinerPlaneCtrl::CreateUseNumbers() {
    // The upper end of the range is left out, hence the + 1 that lets GoldCellsMax itself be
    // drawn.
    const std::int32_t n = engine::Random::Range(SpecialCells::GoldCellsMin, SpecialCells::GoldCellsMax + 1);
    PlanSpecialCells(SpecialCells::GoldAmounts(n));
}

void VideoBingoGoldMinerPlaneCtrl::ShowCoinCount(std::int32_t nowCount) {
    // Flights pass aniCoinCount instead, so the text climbs coin by coin and not in one jump to
    // the dug total.
    if (nowCount == -1) nowCount = nowCoinCount;
    if (engine::Text* text = cointext.Get())
        text->text = std::to_string(nowCount) + "/" + std::to_string(allCoinCount);
}

// For a count of 3 the coins leave at 0.3, 0.6 and 0.9 s and land at 0.8, 1.1 and 1.4 s; the
// callback follows at 2.2 s. Without a node or a prefab no coin flies, yet the callback still
// comes, after 1.3 s.
void VideoBingoGoldMinerPlaneCtrl::DoHaveGold(BingoGirdNode* node, engine::GameObject* coinPrefab,
                                              std::int32_t count, std::function<void()> callback) {
    engine::Sequence flights;
    flights.SetTarget(gameObject());
    flights.AppendInterval(0.3f);
    engine::Ref<VideoBingoGoldMinerPlaneCtrl> self(this);
    if (node && node->nodeObj && coinPrefab) {
        const engine::Vector3 from = node->nodeObj->position();
        for (std::int32_t i = 0; i < count; ++i) {
            engine::GameObject* coin =
                ProjectCommonFunction::CreateObj(*coinPrefab, &gameObject(), from, true);
            if (!coin) continue;
            engine::Ref<engine::GameObject> coinRef(coin);
            flights.AppendCallback([self, coinRef] {
                auto* card = self.Get();
                engine::GameObject* flying = coinRef.Get();
                if (!card || !flying) return;
                if (auto* spin = flying->GetComponent<SpriteAnimaiton>()) spin->Play(-1);
                // With no counter icon the coin's target is its own place, so it still "lands"
                // after half a second and is counted.
                const engine::Vector3 to =
                    card->coinIocn ? card->coinIocn->position() : flying->transform().position();
                engine::MoveTo(flying->transform(), to, 0.5f).OnComplete([self, coinRef] {
                    if (auto* landed = coinRef.Get()) engine::Destroy(landed);
                    if (auto* counter = self.Get()) counter->ShowCoinCount(++counter->aniCoinCount);
                });
            });
            flights.AppendInterval(0.3f);
        }
    }
    flights.AppendInterval(1.0f);
    if (callback) flights.OnComplete(std::move(callback));
}

void VideoBingoGoldMinerPlaneCtrl::RocketAnimation(std::function<void()> callback) {
    // The largest remaining pile sets the wait; shared by the walk and the step after it.
    auto largest = std::make_shared<std::int32_t>(0);
    RocketOverSpecialCells(
        -1,
        [this, largest](BingoGirdNode* cell) {
            *largest = std::max(*largest, cell->specilType);
            VideoBingoGoldMinerGameUICtrl::SetNodeHaveBounde(cell, true);
            VideoBingoGoldMinerGameUICtrl* screen = VideoBingoGoldMinerGameUICtrl::SI();
            // No callback is passed, so rocket coins move the counter without reaching the
            // screen's OnFlyCoinFinish.
            DoHaveGold(cell, screen ? screen->coinAniPrefab.Get() : nullptr, cell->specilType);
        },
        [this, largest, callback = std::move(callback)] {
            // A pile of 5 has its last coin down 2.0 s after its flight began; the wait here is
            // then 2.5 s.
            Later(1.0f + 0.3f * static_cast<float>(*largest), callback);
        });
}
