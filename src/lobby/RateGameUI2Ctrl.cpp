/*
 * Ties the two buttons and the app's focus to a close that runs once. Yes stores Rated and opens
 * the store page; the next focus gain finds that state, shows the reward and closes, while No
 * stores Declined and closes at once.
 */
#include "lobby/RateGameUI2Ctrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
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
    m_Content = PopupView::FindRef(gameObject(), "Content");
    PopupView::Bind(*this, "Content/Yes", [this] { OnYes(); });
    PopupView::Bind(*this, "Content/No", [this] { OnNo(); });
    PopupView::ScaleIn(m_Content.Get(), ScaleTime);
}

void RateGameUI2Ctrl::OnYes() {
    if (closing.Taken()) return;
    PopupView::Click();
    PlayerGlobalData::gameRateState(Rated);
    engine::Application::OpenURL(PlayerGlobalData::appMarketUrl);
}

void RateGameUI2Ctrl::OnNo() {
    if (closing.Taken()) return;
    PopupView::Click();
    PlayerGlobalData::gameRateState(Declined);
    CloseUI();
}

void RateGameUI2Ctrl::OnFocus(bool hasFocus) {
    // Losing the focus, as when the store opens, is ignored; a return counts only while the stored
    // state is Rated.
    if (!hasFocus || closing.Taken() || PlayerGlobalData::gameRateState() != Rated) return;
    ShowRewardCoinUICtrl::ShowRewardCoin(m_RateGetCoin, {});
    CloseUI();
}

void RateGameUI2Ctrl::CloseUI() {
    // Taking the mark here is what makes OnYes, OnNo and OnFocus return early during the closing
    // animation.
    if (!closing.Take()) return;
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::GameRateUI2, ScaleTime);
}
