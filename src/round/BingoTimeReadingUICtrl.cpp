#include "round/BingoTimeReadingUICtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoGirdNode.h"
#include "round/BingoTimeGird.h"

namespace {

engine::GameObject* Child(const engine::Component& owner, std::string_view path) {
    engine::Transform* found = owner.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void BingoTimeReadingUICtrl::Awake() {
    s_instance = engine::Ref<BingoTimeReadingUICtrl>(this);
    m_GameOverTip = engine::Ref<engine::GameObject>(Child(*this, "GameOverTip"));
    m_BoundsPoolTip = engine::Ref<engine::GameObject>(Child(*this, "BounsPoolTip"));
    if (auto* tip = m_GameOverTip.Get()) tip->SetActive(false);
    if (auto* tip = m_BoundsPoolTip.Get()) tip->SetActive(false);
    ChildAwake();
}

void BingoTimeReadingUICtrl::DoGameOver(std::function<void()> callback) {
    SoundManager::instance()->DealyPlaySound(std::string(SoundType::round_over), 0.5f);
    if (auto* tip = m_GameOverTip.Get()) tip->SetActive(true);
    engine::Ref<BingoTimeReadingUICtrl> self(this);
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [self, callback = std::move(callback)] {
                                               auto* overlay = self.Get();
                                               if (!overlay) return;
                                               if (auto* tip = overlay->m_GameOverTip.Get())
                                                   tip->SetActive(false);
                                               if (callback) callback();
                                           },
                                           this),
                                       3.0f, this);
}

void BingoTimeReadingUICtrl::ShowBoundPoolTip(std::function<void()> callback) {
    if (PlayerDataMannager::gameState() == GameState::GameOver) return;
    engine::GameObject* tip = m_BoundsPoolTip.Get();
    if (!tip) {
        if (callback) callback();
        return;
    }
    SoundManager::instance()->PlayBingoSound(SoundType::bonus_get);
    PlayerDataMannager::gameState(GameState::Stop);
    tip->SetActive(true);
    m_BoundsPoolClose = std::move(callback);
}

void BingoTimeReadingUICtrl::OnClickStartNow() {
    engine::GameObject* tip = m_BoundsPoolTip.Get();
    if (!tip || !tip->activeSelf()) return;
    SoundManager::instance()->PlayBingoSound(SoundType::close_menu);
    if (engine::Transform* content = tip->transform().Find("Content"))
        engine::ScaleTo(*content, engine::Vector3{0, 0, 1}, 0.3f).SetEase(engine::Ease::Linear);
    engine::Ref<BingoTimeReadingUICtrl> self(this);
    SchudleManger::instance()->Schudle(
        SchudleManger::Action::Function(
            [self] {
                auto* overlay = self.Get();
                if (!overlay) return;
                if (auto* shown = overlay->m_BoundsPoolTip.Get()) {
                    shown->SetActive(false);
                    if (engine::Transform* content = shown->transform().Find("Content"))
                        content->localScale = {1, 1, 1};
                }
                auto close = std::move(overlay->m_BoundsPoolClose);
                overlay->m_BoundsPoolClose = nullptr;
                if (close) close();
                PlayerDataMannager::gameState(GameState::PlayIng);
            },
            this),
        0.3f, this);
}

void BingoTimeReadingUICtrl::ShowHuoJianAnimation(engine::Vector3 start, engine::Vector3 end, float time,
                                                  std::vector<BingoGirdNode*> cells) {
    StartRoutine(Sweep(start, end, time, std::move(cells)));
}

engine::Routine BingoTimeReadingUICtrl::Sweep(engine::Vector3 start, engine::Vector3 end, float time,
                                              std::vector<BingoGirdNode*> cells) {
    // The cells are found again each frame through their grids, which may go with their card meanwhile.
    struct Target {
        engine::Ref<BingoTimeGird> grid;
        std::int32_t h = 0;
        std::int32_t v = 0;
    };
    std::vector<Target> targets;
    for (BingoGirdNode* cell : cells)
        if (cell && cell->Owner())
            targets.push_back({engine::Ref<BingoTimeGird>(cell->Owner()), cell->hori, cell->vert});
    const double begin = engine::Time::time;
    while (true) {
        const float t =
            time > 0 ? std::min(1.0f, static_cast<float>(engine::Time::time - begin) / time) : 1.0f;
        const float height = start.y + (end.y - start.y) * t;
        for (const Target& target : targets) {
            BingoTimeGird* grid = target.grid.Get();
            BingoGirdNode* cell = grid ? grid->GetNode(target.h, target.v) : nullptr;
            if (!cell || cell->itemType == BingoNodeType::BingoEffect || cell->pos.y >= height) continue;
            cell->SetNodeSelectd(true, true);
            cell->SetNodeItemType(BingoNodeType::BingoEffect, true);
        }
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}
