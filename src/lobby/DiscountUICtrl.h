#pragma once
// The discount pop-up, one step of the lobby's pop-up queue: shows one of its three panels, chosen at random,
// and runs the caller's callback when its window closes. Window "Prefabs/Common/DiscountUI", destroyed 0.5 s
// after a close button; a second press while it closes does nothing. Main thread.

#include "engine/core/Delegate.h"
#include "lobby/DiscountUICtrl_Base.h"

class DiscountUICtrl : public DiscountUICtrl_Base {
public:
    static constexpr int PanelCount = 3;
    static constexpr float CloseSeconds = 0.5f;

    int discountType = 1;  // the panel shown, 1 to 3

    // callback runs once, when the window closes; it dies with its target.
    static void Show(engine::Delegate<void()> callback);

    void Awake() override;
    void Start() override;

private:
    void OnClose();
    void CloseWindow();
};
