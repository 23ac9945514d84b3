#pragma once
// The discount pop-up's view: three panels under "Content", each with its close button, found by path when it
// wakes (FindObjs).

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class DiscountUICtrl_Base : public PopupViewBase {
public:
    void FindObjs() override;

protected:
    engine::Ref<engine::GameObject> _content;  // "Content": the panels "Discount1" to "Discount3"
    engine::Ref<engine::Button> _close1;       // "Content/Discount1/Close1"
    engine::Ref<engine::Button> _close2;       // "Content/Discount2/Close2"
    engine::Ref<engine::Button> _close3;       // "Content/Discount3/Close3"
};
