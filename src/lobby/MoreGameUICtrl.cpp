/*
 * Builds the icon list from one template icon and reveals it shortly after the window starts to
 * open. Start finds the parts, lets BuildIcons make a copy for each address, hides the list and
 * schedules ShowList. The index of a copy ties together its sprite, its click and its address.
 */
#include "lobby/MoreGameUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIType.h"

namespace {

constexpr float ListDelay = 0.4f;  // seconds before the list shows, once the opening has begun
constexpr float CloseTime = 0.5f;

}  // namespace

void MoreGameUICtrl::Start() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _iconList = PopupView::FindRef(self, "Content/IconList/Viewport/Content");
    PopupView::Bind(*this, "Content/Close", [this] { OnClose(); });
    BuildIcons();
    if (auto* list = _iconList.Get()) list->SetActive(false);
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &MoreGameUICtrl::ShowList), ListDelay);
    AnimationExtent::OrderPlay(PopupView::AnimationOf(_content.Get()));
}

void MoreGameUICtrl::BuildIcons() {
    engine::GameObject* list = _iconList.Get();
    // The template must be the first child of the list; the copies are added to the same parent.
    engine::GameObject* icon = list ? list->GetChild(0) : nullptr;
    if (!icon) return;
    for (int i = 0; i < static_cast<int>(_iconMarketPaths.size()); ++i) {
        engine::GameObject* copy = engine::Instantiate(*icon, list);
        copy->SetActive(true);
        if (auto* image = copy->GetComponentInChildren<engine::Image>(true)) {
            // Sprite names count from 1: index 0 loads "Sprite/MoreGames/1".
            image->SetSprite(std::string(_iconPath) + std::to_string(i + 1));
            image->SetNativeSize();
        }
        if (auto* button = copy->GetComponentInChildren<engine::Button>(true))
            button->onClick.AddListener([this, i] { OnIcon(i); }, this);
    }
    // The template is hidden only after copying and gets no click listener; the copies were
    // activated one by one.
    icon->SetActive(false);
}

void MoreGameUICtrl::ShowList() {
    if (auto* list = _iconList.Get()) list->SetActive(true);
    if (auto scroll = PopupView::Find<engine::ScrollRect>(gameObject(), "Content/IconList"))
        scroll->SetNormalizedPosition({0, 1});  // back at the first icon
}

void MoreGameUICtrl::OnIcon(int index) {
    PopupView::Click();
    // The address list is static and public, so it may have become shorter since the icons were
    // built.
    if (index < static_cast<int>(_iconMarketPaths.size()))
        engine::Application::OpenURL(_iconMarketPaths[index]);
}

void MoreGameUICtrl::OnClose() {
    // The first click takes the mark; further clicks during the closing animation end here.
    if (!closing.Take()) return;
    PopupView::Click();
    PopupView::ReverseAndClose(*this, _content.Get(), UIType::MoreGameUI, CloseTime);
}
