#include "lobby/DiscountUICtrl_Base.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/EngineExtention.h"

void DiscountUICtrl_Base::FindObjs() {
    auto button = [this](const char* path) {
        engine::GameObject* child = EngineExtention::FindChild(&gameObject(), path);
        return engine::Ref<engine::Button>(child ? child->GetComponent<engine::Button>() : nullptr);
    };
    _content = EngineExtention::FindChild(&gameObject(), "Content");
    _close1 = button("Content/Discount1/Close1");
    _close2 = button("Content/Discount2/Close2");
    _close3 = button("Content/Discount3/Close3");
}
