/*
 * Fills the view's references by child path and routes the two buttons to virtual slots, which a
 * derived pop-up overrides without binding anything itself. FindObjs must run before InitUIEvent,
 * which uses the buttons it found.
 */
#include "meta/NewThemeOpenUICtrl_Base.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void NewThemeOpenUICtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _levelImage = PopupView::Find<engine::Image>(self, "Content/LevelImage");
    _continue = PopupView::Find<engine::Button>(self, "Content/Continue");
    _lobby = PopupView::Find<engine::Button>(self, "Content/Lobby");
}

void NewThemeOpenUICtrl_Base::InitUIEvent() {
    PopupView::OnClick(*this, _continue.Get(), [this] { OnContinueClick(); });
    PopupView::OnClick(*this, _lobby.Get(), [this] { OnLobbyClick(); });
}
