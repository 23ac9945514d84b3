/*
 * Finds and binds the quit dialog's parts in Start, then scales the content in. Yes goes straight
 * to the SDK manager's quit, while No scales the content out and closes the window.
 */
#include "meta/QuitUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "net/SDKManager.h"
#include "player/PlayerGlobalData.h"

void QuitUICtrl::OpenUI() {
    UIManager::instance()->OpenUI(UIType::QuitUI);
}

void QuitUICtrl::Start() {
    m_Content = PopupView::FindRef(gameObject(), "Content");
    PopupView::Bind(*this, "Content/Yes", [this] { OnYes(); });
    PopupView::Bind(*this, "Content/No", [this] { OnNo(); });
    PopupView::Bind(*this, "Content/BackGround/ForMark", [this] { OnForMark(); });
    PopupView::ScaleIn(m_Content.Get(), PlayerGlobalData::openSecodeUiUseTime);
}

void QuitUICtrl::OnYes() {
    PopupView::Click();
    SDKManager::instance()->QuitGame();
}

void QuitUICtrl::OnNo() {
    // Can be taken once per dialog, so a second press on No during the closing animation does not
    // start another close.
    if (!closing.Take()) return;
    PopupView::Click();
    PopupView::ScaleOutAndClose(*this, m_Content.Get(), UIType::QuitUI,
                                PlayerGlobalData::openSecodeUiUseTime);
}

// The dialog stays open behind the page, since nothing here closes it or takes closing.
void QuitUICtrl::OnForMark() {
    PopupView::Click();
    engine::Application::OpenURL(PlayerGlobalData::appQuitReconmentAppUrl);
}
