#pragma once
// The charge window's view: its tab buttons and pages, found by path when it wakes (FindObjs). One tab button
// and one page per tab, in tab order (coins, gems, power-ups).

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class GameChargeUICtrl_Base : public PopupViewBase {
public:
    // One tab button, kept in the attached data of its object under "ic".
    struct MenusItem_IC {
        engine::Ref<engine::GameObject> self;
        engine::Ref<engine::Button> button;  // "Button"
        engine::Ref<engine::Transform>
            hidden;                           // "Hidden": where the button sits while its tab is not selected
        engine::Ref<engine::Transform> show;  // "Show": where it sits while its tab is selected
    };

    void FindObjs() override;

protected:
    engine::Ref<engine::GameObject> _content;      // "Content"
    engine::Ref<engine::GameObject> _menus;        // "Content/Menus"
    engine::Ref<engine::GameObject> _coin;         // "Content/Menus/Coin"
    engine::Ref<engine::GameObject> _diamon;       // "Content/Menus/Diamon"
    engine::Ref<engine::GameObject> _power;        // "Content/Menus/Power"
    engine::Ref<engine::GameObject> _deatils;      // "Content/Deatils"
    engine::Ref<engine::GameObject> _buyCoin;      // "Content/Deatils/BuyCoin"
    engine::Ref<engine::GameObject> _buyDiamon;    // "Content/Deatils/BuyDiamon"
    engine::Ref<engine::GameObject> _bingoShopUI;  // "Content/Deatils/BingoShopUI"
};
