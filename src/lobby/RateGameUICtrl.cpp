/*
 * Turns star clicks into a count, and Submit, No and Later into a stored rate state. Awake
 * collects the star images in child order; a click sets m_CurrentStartCount, which ShowStars
 * paints and OnSubmit compares with StoreStars. The three buttons all end in Answer, which stores
 * the state and closes.
 */
#include "lobby/RateGameUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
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
    PopupView::Bind(*this, "Content/Submit", [this] { OnSubmit(); });
    PopupView::Bind(*this, "Content/No", [this] { Answer(Declined); });
    PopupView::Bind(*this, "Content/Later", [this] { Answer(Later); });
    PopupView::ScaleIn(m_Content.Get(), ScaleTime);
    if (engine::GameObject* list = m_StartList.Get()) {
        for (int i = 0; i < list->transform().childCount(); ++i) {
            engine::GameObject& star = list->transform().GetChild(i)->gameObject();
            // Each child adds an entry, even one without an Image, so positions in stars match the
            // index the click captures.
            stars.emplace_back(star.GetComponent<engine::Image>());
            PopupView::OnClick(*this, star.GetComponent<engine::Button>(), [this, i] { OnStar(i); });
        }
    }
    ShowStars(0);
}

void RateGameUICtrl::ShowStars(int chosen) {
    // With 3 chosen, indices 0 to 2 become opaque white and the rest take the fully transparent
    // m_TouMing.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (auto* image = stars[i].Get()) image->color = i < chosen ? engine::Color(1, 1, 1, 1) : m_TouMing;
}

void RateGameUICtrl::OnStar(int index) {
    PopupView::Click();
    m_CurrentStartCount = index + 1;
    ShowStars(m_CurrentStartCount);
}

void RateGameUICtrl::OnSubmit() {
    // Only looks at the mark, because Answer still has to take it; without this check a click
    // during the closing could open the store page again.
    if (closing.Taken()) return;
    if (m_CurrentStartCount >= StoreStars) engine::Application::OpenURL(PlayerGlobalData::appMarketUrl);
    Answer(Rated);
}

void RateGameUICtrl::Answer(int rateState) {
    if (!closing.Take()) return;
    PopupView::Click();
    PlayerGlobalData::gameRateState(rateState);
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::GameRateUI, ScaleTime);
}
