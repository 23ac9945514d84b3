#include "meta/NewThemeOpenUICtrl_Base.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupView.h"

void NewThemeOpenUICtrl_Base::Awake() {
    FindObjs();
    InitUIEvent();
}

void NewThemeOpenUICtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _levelImage = PopupView::Find<engine::Image>(self, "Content/LevelImage");
    _continue = PopupView::Find<engine::Button>(self, "Content/Continue");
    _lobby = PopupView::Find<engine::Button>(self, "Content/Lobby");
}

void NewThemeOpenUICtrl_Base::InitUIEvent() {
    if (auto* b = _continue.Get()) b->onClick.AddListener([this] { OnContinueClick(); }, this);
    if (auto* b = _lobby.Get()) b->onClick.AddListener([this] { OnLobbyClick(); }, this);
}
