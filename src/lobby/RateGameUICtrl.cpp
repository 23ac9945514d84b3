#include "lobby/RateGameUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIType.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr float ScaleTime = 0.5f;
constexpr int Rated = 1, Declined = 2, Later = 3;
constexpr int StoreStars = 4;  // from this many stars the store page opens

}  // namespace

void RateGameUICtrl::Awake() {
    engine::GameObject& self = gameObject();
    m_Content = PopupView::FindRef(self, "Content");
    m_StartList = PopupView::FindRef(self, "Content/StartList");
    if (auto b = PopupView::Find<engine::Button>(self, "Content/Submit"))
        b->onClick.AddListener([this] { OnSubmit(); }, this);
    if (auto b = PopupView::Find<engine::Button>(self, "Content/No"))
        b->onClick.AddListener([this] { Answer(Declined); }, this);
    if (auto b = PopupView::Find<engine::Button>(self, "Content/Later"))
        b->onClick.AddListener([this] { Answer(Later); }, this);
    if (auto* content = m_Content.Get()) {
        content->transform().localScale = engine::Vector3(0, 0, 1);
        engine::ScaleTo(content->transform(), engine::Vector3(1, 1, 1), ScaleTime);
    }
    if (engine::GameObject* list = m_StartList.Get()) {
        for (int i = 0; i < list->transform().childCount(); ++i) {
            engine::GameObject& star = list->transform().GetChild(i)->gameObject();
            stars.emplace_back(star.GetComponent<engine::Image>());
            if (auto* button = star.GetComponent<engine::Button>())
                button->onClick.AddListener([this, i] { OnStar(i); }, this);
        }
    }
    ShowStars(0);
}

void RateGameUICtrl::ShowStars(int chosen) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (auto* image = stars[i].Get()) image->color = i < chosen ? engine::Color(1, 1, 1, 1) : m_TouMing;
}

void RateGameUICtrl::OnStar(int index) {
    PopupView::Click();
    m_CurrentStartCount = index + 1;
    ShowStars(m_CurrentStartCount);
}

void RateGameUICtrl::OnSubmit() {
    if (closing) return;
    if (m_CurrentStartCount >= StoreStars) engine::Application::OpenURL(PlayerGlobalData::appMarketUrl);
    Answer(Rated);
}

void RateGameUICtrl::Answer(int rateState) {
    if (closing) return;
    PopupView::Click();
    PlayerGlobalData::gameRateState(rateState);
    closing = true;
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::GameRateUI, ScaleTime);
}
