#include "meta/QuitUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/HashTween.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "net/SDKManager.h"
#include "player/PlayerGlobalData.h"

void QuitUICtrl::OpenUI() {
    UIManager::instance()->OpenUI(UIType::QuitUI);
}

void QuitUICtrl::Start() {
    engine::GameObject& self = gameObject();
    m_Content = PopupView::FindRef(self, "Content");
    if (auto b = PopupView::Find<engine::Button>(self, "Content/Yes"))
        b->onClick.AddListener([this] { OnYes(); }, this);
    if (auto b = PopupView::Find<engine::Button>(self, "Content/No"))
        b->onClick.AddListener([this] { OnNo(); }, this);
    if (auto b = PopupView::Find<engine::Button>(self, "Content/BackGround/ForMark"))
        b->onClick.AddListener([this] { OnForMark(); }, this);
    if (auto* content = m_Content.Get()) {
        content->transform().localScale = engine::Vector3(0, 0, 1);
        engine::HashTween::ScaleTo(
            *content, {{"scale", engine::Vector3(1, 1, 1)}, {"time", PlayerGlobalData::openSecodeUiUseTime}});
    }
}

void QuitUICtrl::OnYes() {
    PopupView::Click();
    SDKManager::instance()->QuitGame();
}

void QuitUICtrl::OnNo() {
    if (closing) return;
    closing = true;
    PopupView::Click();
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::QuitUI,
                                PlayerGlobalData::openSecodeUiUseTime);
}

void QuitUICtrl::OnForMark() {
    PopupView::Click();
    engine::Application::OpenURL(PlayerGlobalData::appQuitReconmentAppUrl);
}
