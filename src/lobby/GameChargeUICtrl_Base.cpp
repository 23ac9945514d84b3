/*
 * Resolves the content root, the tab buttons and the pages by path; the window's code then walks
 * the children of "Menus" and "Deatils" by index.
 */
#include "lobby/GameChargeUICtrl_Base.h"

#include "engine/core/GameObject.h"

void GameChargeUICtrl_Base::FindObjs() {
    auto find = [this](std::string_view path) { return PopupView::FindRef(gameObject(), path); };
    _content = find("Content");
    _menus = find("Content/Menus");
    _coin = find("Content/Menus/Coin");
    _diamon = find("Content/Menus/Diamon");
    _power = find("Content/Menus/Power");
    _deatils = find("Content/Deatils");
    _buyCoin = find("Content/Deatils/BuyCoin");
    _buyDiamon = find("Content/Deatils/BuyDiamon");
    _bingoShopUI = find("Content/Deatils/BingoShopUI");
}
