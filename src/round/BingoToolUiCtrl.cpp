#include "round/BingoToolUiCtrl.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/SchudleManger.h"
#include "framework/ui/ColorAnimation.h"
#include "framework/ui/UIAnimation.h"
#include "player/PlayerDataMannager.h"
#include "round/BingoGameUiCtrl.h"

namespace {

engine::GameObject* Child(const engine::Component& owner, std::string_view path) {
    engine::Transform* found = owner.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

std::string_view FlyObjName(BingoNodeType type) {
    switch (type) {
        case BingoNodeType::Coin:
            return "Coin";
        case BingoNodeType::Xp:
            return "Xp";
        case BingoNodeType::Box:
            return "Box";
        case BingoNodeType::Diamond:
            return "diamon";
        case BingoNodeType::BingoEffect:
            return "BingoEffect";
        case BingoNodeType::Bingo:
            return "Bingo";
        case BingoNodeType::AddTime:
            return "AddTime";
        case BingoNodeType::ZhuanShi:
            return "ZhuanShi";
        case BingoNodeType::AutoSelect1:
            return "Auto1";
        case BingoNodeType::AutoSelect2:
            return "Auto2";
        case BingoNodeType::AutoSelect3:
            return "Auto3";
        case BingoNodeType::AutoSelect4:
            return "Auto4";
        case BingoNodeType::MapSprite:
            return "Map";
        case BingoNodeType::AddBall_1:
            return "AddBall_1";
        default:
            return {};
    }
}

// Runs fn after seconds unless target is gone by then.
void After(engine::GameObject& target, float seconds, std::function<void()> fn) {
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(fn), &target), seconds,
                                       &target);
}

engine::Color Transparent(engine::Color color) {
    color.a = 0;
    return color;
}

}  // namespace

void BingoToolUiCtrl::Awake() {
    s_instance = engine::Ref<BingoToolUiCtrl>(this);
    m_FlyObj = engine::Ref<engine::GameObject>(Child(*this, "FlyObj"));
    if (engine::Transform* temp = transform().Find("TempObjParent"))
        m_TempObjParent = engine::Ref<engine::Transform>(temp);
    moveSelecdStartPos = engine::Ref<engine::GameObject>(Child(*this, "SelecdMoveStarPos"));
    m_ReduceTimeEffect = engine::Ref<engine::GameObject>(Child(*this, "GameTime/TimeReduceEeffect"));
    m_AddTimeEffect = engine::Ref<engine::GameObject>(Child(*this, "GameTime/TimeAddEeffect"));
    _changePagePart = engine::Ref<engine::GameObject>(Child(*this, "ChangeCard"));
    if (auto* flyObj = m_FlyObj.Get()) flyObj->SetActive(false);
    ChildAwake();
}

void BingoToolUiCtrl::Start() {
    ChildStart();
}

engine::GameObject* BingoToolUiCtrl::GetFlyObj(BingoNodeType type) const {
    const std::string_view name = FlyObjName(type);
    engine::GameObject* flyObj = m_FlyObj.Get();
    if (name.empty() || !flyObj) return nullptr;
    engine::Transform* found = flyObj->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

engine::Transform* BingoToolUiCtrl::tempObjParent() const {
    if (engine::Transform* parent = m_TempObjParent.Get()) return parent;
    return &const_cast<BingoToolUiCtrl*>(this)->transform();
}

void BingoToolUiCtrl::InitPageSlider(std::int32_t cardCount) {
    engine::GameObject* area = _changePagePart.Get();
    if (!area) return;
    area->SetActive(cardCount > 2);
    if (cardCount <= 2) return;
    engine::Transform* two = area->transform().Find("TwoPage");
    engine::Transform* three = area->transform().Find("ThreePage");
    if (two) two->gameObject().SetActive(cardCount <= 4);
    if (three) three->gameObject().SetActive(cardCount > 4 && cardCount <= 6);
    engine::Transform* inUse = cardCount <= 4 ? two : (cardCount <= 6 ? three : nullptr);
    _nowUsePagePart = engine::Ref<engine::GameObject>(inUse ? &inUse->gameObject() : nullptr);
    UpdatePageButtons(1);
}

void BingoToolUiCtrl::UpdatePageButtons(std::int32_t page) {
    engine::GameObject* set = _nowUsePagePart.Get();
    if (!set) return;
    for (int i = 0; i < set->transform().childCount(); ++i)
        ProjectCommonFunction::UpdateButton(&set->transform().GetChild(i)->gameObject(), i + 1 == page);
}

void BingoToolUiCtrl::DoAddPage() {
    BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
    if (!screen || !screen->IsAllowChangePage) return;
    std::int32_t next = screen->PanelCurrentPage + 1;
    if (next > screen->PanelMaxPage) next = 1;
    screen->ChangePage(next);
    UpdatePageButtons(next);
}

void BingoToolUiCtrl::DoChangePage(std::int32_t page) {
    BingoGameUiCtrl* screen = BingoGameUiCtrl::instance();
    if (!screen || !screen->IsAllowChangePage) return;
    screen->ChangePage(page + 1);
    UpdatePageButtons(page + 1);
}

void BingoToolUiCtrl::ShowFlyXp(engine::Vector3 startPos, std::int32_t amount) {
    ShowFlayAdd(startPos, Child(*this, "FlyObj/AddXp"), "+" + std::to_string(amount) + "XP");
}

void BingoToolUiCtrl::ShowFlyCoin(engine::Vector3 startPos, std::int32_t amount) {
    ShowFlayAdd(startPos, Child(*this, "FlyObj/AddCoin"), "+" + std::to_string(amount));
}

void BingoToolUiCtrl::ShowFlayAdd(engine::Vector3 startPos, engine::GameObject* temp,
                                  const std::string& text) {
    if (!temp) return;
    engine::GameObject* clone = ProjectCommonFunction::CreateObj(*temp, &tempObjParent()->gameObject(), true);
    if (!clone) return;
    engine::Color fadeOut = engine::Color::White();
    fadeOut.a = 0;
    if (auto* label = clone->GetComponentInChildren<engine::Text>(true)) {
        label->text = text;
        if (label->transform().parent() != &clone->transform())
            label->color = PlayerDataMannager::ToolsOnGirdColor;
        fadeOut = Transparent(label->color);
    }
    if (auto* image = clone->GetComponentInChildren<engine::Image>(true)) {
        fadeOut = Transparent(image->color);
        image->color = PlayerDataMannager::ToolsOnGirdColor;
    }
    clone->transform().SetPosition(startPos);
    engine::Vector3 end = startPos;
    end.y += 60 * PlayerDataMannager::localToWroldRate.x;
    engine::ScaleTo(clone->transform(), engine::Vector3{1.3f, 1.3f, 1}, 0.5f);
    ColorAnimation::ColorTo(clone, engine::Color::White(), 0.5f);
    engine::MoveTo(clone->transform(), end, 0.5f).SetDelay(0.5f);
    engine::Ref<engine::GameObject> ref(clone);
    After(*clone, 1.0f, [ref, fadeOut] {
        if (auto* obj = ref.Get()) ColorAnimation::ColorTo(obj, fadeOut, 0.5f);
    });
    engine::Destroy(clone, 1.6f);
}

void BingoToolUiCtrl::ShowTimeAddEffect(std::int32_t amount) {
    ShowTimeEffect(m_AddTimeEffect.Get(), std::abs(amount));
}

void BingoToolUiCtrl::ShowTimeReduceEffect(std::int32_t amount) {
    ShowTimeEffect(m_ReduceTimeEffect.Get(), -std::abs(amount));
}

void BingoToolUiCtrl::ShowTimeEffect(engine::GameObject* temp, std::int32_t amount) {
    if (!temp) return;
    engine::GameObject* clone = ProjectCommonFunction::CreateObj(
        *temp, temp->transform().parent() ? &temp->transform().parent()->gameObject() : nullptr, true);
    if (!clone) return;
    if (engine::Transform* animation = clone->transform().Find("Animation"))
        animation->gameObject().AddComponent<UIAnimation>().m_TimeInterval = 0.2f;
    if (engine::Transform* time = clone->transform().Find("Time")) {
        if (auto* label = time->gameObject().GetComponent<engine::Text>())
            label->text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
        time->localScale = {0, 0, 1};
        engine::ScaleTo(*time, engine::Vector3{1, 1, 1}, 0.7f);
    }
    engine::Destroy(clone, 1.0f);
}
