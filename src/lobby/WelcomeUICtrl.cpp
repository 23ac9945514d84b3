#include "lobby/WelcomeUICtrl.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "framework/AppConst.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIManager.h"
#include "net/SDKManager.h"

namespace {

constexpr float CloseTime = 0.5f;  // seconds of the closing clip
const GameAsset AsWindow{"Common", std::string(WelcomeUICtrl::resPath)};

void OpenPage(const std::string& url) {
    // A channel without the page has an empty address: nothing to open.
    if (!url.empty()) engine::Application::OpenURL(url);
}

}  // namespace

bool WelcomeUICtrl::isAcceptPrivate() {
    return engine::Prefs::GetInt(isAcceptPrivateKey, 0) == 1;
}

void WelcomeUICtrl::Show(engine::Transform* tfParent, std::function<void(bool)> callback) {
    if (isAcceptPrivate()) {
        if (callback) callback(true);
        return;
    }
    engine::GameObject* made = engine::Instantiate(resPath, tfParent ? &tfParent->gameObject() : nullptr);
    WelcomeUICtrl* welcome = made ? made->GetComponent<WelcomeUICtrl>() : nullptr;
    if (!welcome) {
        engine::Console::Warning("WelcomeUICtrl.Show: '" + std::string(resPath) + "' gave no welcome pop-up");
        return;
    }
    welcome->_onfinish = std::move(callback);
}

void WelcomeUICtrl::Start() {
    if (isAcceptPrivate()) {  // opened as a window after an earlier acceptance: nothing to ask
        Finish();
        return;
    }
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _acceptButton = PopupView::Find<engine::Button>(self, "Content/Accept");
    _termsButton = PopupView::Find<engine::Button>(self, "Content/Terms");
    _privacyPolicy = PopupView::Find<engine::Button>(self, "Content/privacy");
    _closeUI = PopupView::Find<engine::Button>(self, "Content/Close");
    PopupView::OnClick(*this, _acceptButton.Get(), [this] { OnAccept(); });
    PopupView::OnClick(*this, _termsButton.Get(), [this] { OnTerms(); });
    PopupView::OnClick(*this, _privacyPolicy.Get(), [this] { OnPrivacy(); });
    PopupView::OnClick(*this, _closeUI.Get(), [this] { OnClose(); });
    AnimationExtent::OrderPlay(PopupView::AnimationOf(_content.Get()));
}

void WelcomeUICtrl::OnAccept() {
    if (!accepted.Take()) return;
    AnimationExtent::ReserverPlay(PopupView::AnimationOf(_content.Get()));
    engine::Prefs::SetInt(isAcceptPrivateKey, 1);
    engine::Prefs::Save();  // an acceptance is not asked for again, even after a kill
    SchudleManger::instance()->Schudle(SchudleManger::Action(this, &WelcomeUICtrl::Finish), CloseTime);
}

void WelcomeUICtrl::Finish() {
    auto onfinish = std::move(_onfinish);
    // Opened as a window, it leaves through the window manager, whose close callbacks its opener waits on.
    UIManager* windows = UIManager::instance();
    if (windows->FindWindow(AsWindow) == &gameObject())
        windows->Close(AsWindow);
    else
        engine::Destroy(gameObject());
    if (onfinish) onfinish(true);
}

void WelcomeUICtrl::OnTerms() {
    OpenPage(AppConst::TermHttpUr());
}

void WelcomeUICtrl::OnPrivacy() {
    OpenPage(AppConst::policyHttpUrl());
}

void WelcomeUICtrl::OnClose() {
    // Nothing is stored: the welcome comes back on the next start.
    SDKManager::instance()->QuitGame();
}
