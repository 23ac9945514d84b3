/*
 * Looks up the content root and the close button inside each panel; the paths must match the
 * window's object names exactly.
 */
#include "lobby/DiscountUICtrl_Base.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void DiscountUICtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _close1 = PopupView::Find<engine::Button>(self, "Content/Discount1/Close1");
    _close2 = PopupView::Find<engine::Button>(self, "Content/Discount2/Close2");
    _close3 = PopupView::Find<engine::Button>(self, "Content/Discount3/Close3");
}
