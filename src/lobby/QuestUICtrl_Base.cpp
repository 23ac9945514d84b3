#include "lobby/QuestUICtrl_Base.h"

#include "engine/ui/Button.h"
#include "framework/ui/PopupView.h"

void QuestUICtrl_Base::Awake() {
    FindObjs();
    InitUIEvent();
}

void QuestUICtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _menus = PopupView::Find<engine::Button>(self, "Content/Menus");
    _taskBodyList = PopupView::FindRef(self, "Content/TaskBody/Viewport/TaskBodyList");
    _taskItem = PopupView::FindRef(self, "Content/TaskBody/Viewport/TaskBodyList/TaskItem");
    _closeButton = PopupView::Find<engine::Button>(self, "Content/CloseButton");
}

void QuestUICtrl_Base::InitUIEvent() {
    if (auto* b = _menus.Get()) b->onClick.AddListener([this] { OnMenusClick(); }, this);
    if (auto* b = _closeButton.Get()) b->onClick.AddListener([this] { OnCloseButtonClick(); }, this);
}
