/*
 * Keeps one selected index, chargetType, and derives the whole window from it: tab button
 * positions and the visible page. Show, a tab press and ChangeChargeType all set the index and
 * then call Redraw. Closing plays the content animation backwards and leaves the removal to the
 * window manager after a delay, during which Show can still revive the window.
 */
#include "lobby/GameChargeUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ProjectExtent.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

namespace {
engine::Animation* ContentAnimation(engine::GameObject* content) {
    return content ? content->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void GameChargeUICtrl::Show(int type) {
    PopupView::Open<GameChargeUICtrl>(UIType::GameChargeUI, [type](GameChargeUICtrl& charge) {
        charge.chargetType = type;
        if (charge.isClosing) {
            // Shown again while closing: the window manager has dropped the pending close; open it again.
            charge.isClosing = false;
            AnimationExtent::OrderPlay(ContentAnimation(charge._content.Get()));
        }
        // Needed for a window that is already open, whose Start won't run again to draw the new
        // tab.
        charge.Redraw();
    });
}

void GameChargeUICtrl::Awake() {
    GameChargeUICtrl_Base::Awake();
    instance = this;
    AnimationExtent::OrderPlay(ContentAnimation(_content.Get()));
}

void GameChargeUICtrl::Start() {
    if (engine::GameObject* menus = _menus.Get()) {
        for (int i = 0; i < menus->childCount(); ++i) {
            // The tab's child position is its index, so the order of the children under the menus
            // must match that of the pages.
            auto item = Item(menus->GetChild(i));
            auto* button = item ? item->button.Get() : nullptr;
            if (!button) continue;
            // The listener holds a Ref and checks it on each press instead of using a bare pointer
            // to the window.
            engine::Ref<GameChargeUICtrl> self(this);
            button->onClick.AddListener(
                [self, i] {
                    if (auto* charge = self.Get()) charge->OnMenuClick(i);
                },
                this);
        }
    }
    Redraw();
}

std::shared_ptr<GameChargeUICtrl_Base::MenusItem_IC> GameChargeUICtrl::Item(engine::GameObject* menu) {
    if (!menu) return nullptr;
    // The lambda builds the record for a tab; a missing child leaves its reference empty, which
    // callers check.
    return ProjectExtent::GetItemCtrl<MenusItem_IC>(&menu->transform(), [menu] {
        auto item = std::make_shared<MenusItem_IC>();
        item->self = menu;
        if (engine::Transform* button = menu->transform().Find("Button"))
            item->button = button->gameObject().GetComponent<engine::Button>();
        item->hidden = menu->transform().Find("Hidden");
        item->show = menu->transform().Find("Show");
        return item;
    });
}

void GameChargeUICtrl::OnMenuClick(int index) {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // Pressing the selected tab only clicks.
    if (index == chargetType) return;
    chargetType = index;
    Redraw();
}

void GameChargeUICtrl::Redraw() {
    if (engine::GameObject* menus = _menus.Get()) {
        for (int i = 0; i < menus->childCount(); ++i) {
            auto item = Item(menus->GetChild(i));
            if (!item || !item->button) continue;
            // With chargetType 1, tab 1 moves to its "Show" marker and the others to "Hidden".
            // Button and markers share one parent, so the local position can be copied directly.
            engine::Transform* marker = i == chargetType ? item->show.Get() : item->hidden.Get();
            if (marker) item->button->transform().localPosition = marker->localPosition;
        }
    }
    if (engine::GameObject* pages = _deatils.Get())
        for (int i = 0; i < pages->childCount(); ++i) pages->GetChild(i)->SetActive(i == chargetType);
}

// Same switch as a tab press, but without the click sound, for callers outside the window.
void GameChargeUICtrl::ChangeChargeType(int type) {
    if (type == chargetType) return;
    chargetType = type;
    Redraw();
}

void GameChargeUICtrl::CloseUI() {
    // A repeated call would restart the animation and the delay; Show clears the flag when it
    // reopens the window.
    if (isClosing) return;
    isClosing = true;
    AnimationExtent::ReserverPlay(ContentAnimation(_content.Get()));
    UIManager::instance()->DelayColse(UIType::GameChargeUI, CloseSeconds);
}
