/*
 * Finds the parts of the quest window by path and ties its buttons to the virtual slots. FindObjs
 * must run before InitUIEvent, which reads the button references stored there.
 */
#include "lobby/QuestUICtrl_Base.h"

#include "engine/ui/Button.h"

void QuestUICtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _menus = PopupView::Find<engine::Button>(self, "Content/Menus");
    _taskBodyList = PopupView::FindRef(self, "Content/TaskBody/Viewport/TaskBodyList");
    _taskItem = PopupView::FindRef(self, "Content/TaskBody/Viewport/TaskBodyList/TaskItem");
    _closeButton = PopupView::Find<engine::Button>(self, "Content/CloseButton");
}

void QuestUICtrl_Base::InitUIEvent() {
    PopupView::OnClick(*this, _menus.Get(), [this] { OnMenusClick(); });
    PopupView::OnClick(*this, _closeButton.Get(), [this] { OnCloseButtonClick(); });
}
