/*
 * Wires the close button of a shop page to the charge window that hosts it, going through that
 * window's static instance.
 */
#include "lobby/BuyCoinAndDiamonShopUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "lobby/GameChargeUICtrl.h"

void BuyCoinAndDiamonShopUICtrl::Awake() {
    engine::Transform* close = transform().Find("CloseButton");
    auto* button = close ? close->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.AddListener(engine::Delegate(this, &BuyCoinAndDiamonShopUICtrl::OnClose));
}

void BuyCoinAndDiamonShopUICtrl::OnClose() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // With no live charge window the click only makes its sound.
    if (auto* charge = GameChargeUICtrl::instance.Get()) charge->CloseUI();
}
