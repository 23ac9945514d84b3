#pragma once
// The coin and the gem page of the charge window; their one operation is the close button ("CloseButton"),
// which closes the live charge window. Main thread.

#include "engine/core/Component.h"

class BuyCoinAndDiamonShopUICtrl : public engine::Component {
public:
    void Awake() override;

private:
    void OnClose();
};
