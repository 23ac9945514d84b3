#include "lobby/RateGameUI2Ctrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/ShowRewardCoinUICtrl.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr float ScaleTime = 0.5f;  // seconds to open and to close
constexpr int Rated = 1, Declined = 2;

}  // namespace

void RateGameUI2Ctrl::Awake() {
    engine::Application::AddFocusListener([this](bool hasFocus) { OnFocus(hasFocus); }, this);
}

void RateGameUI2Ctrl::Start() {
    engine::GameObject& self = gameObject();
    m_Content = PopupView::FindRef(self, "Content");
    if (auto b = PopupView::Find<engine::Button>(self, "Content/Yes"))
        b->onClick.AddListener([this] { OnYes(); }, this);
    if (auto b = PopupView::Find<engine::Button>(self, "Content/No"))
        b->onClick.AddListener([this] { OnNo(); }, this);
    if (auto* content = m_Content.Get()) {
        content->transform().localScale = engine::Vector3(0, 0, 1);
        engine::ScaleTo(content->transform(), engine::Vector3(1, 1, 1), ScaleTime);
    }
}

void RateGameUI2Ctrl::OnYes() {
    if (closing) return;
    PopupView::Click();
    PlayerGlobalData::gameRateState(Rated);
    engine::Application::OpenURL(PlayerGlobalData::appMarketUrl);
}

void RateGameUI2Ctrl::OnNo() {
    if (closing) return;
    PopupView::Click();
    PlayerGlobalData::gameRateState(Declined);
    CloseUI();
}

void RateGameUI2Ctrl::OnFocus(bool hasFocus) {
    if (!hasFocus || closing || PlayerGlobalData::gameRateState() != Rated) return;
    ShowRewardCoinUICtrl::ShowRewardCoin(m_RateGetCoin, {});
    CloseUI();
}

void RateGameUI2Ctrl::CloseUI() {
    if (closing) return;
    closing = true;
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::GameRateUI2, ScaleTime);
}
