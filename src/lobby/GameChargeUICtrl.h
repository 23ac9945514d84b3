#pragma once
// The charge window: one window with a coin, a gem and a power-up tab (the power-up shop). Opened on a tab by
// Show; Show on an open window redraws it on the asked tab. Window "Prefabs/Common/GameChargeUI" of the
// window manager, destroyed 0.5 s after CloseUI. Main thread.

#include <memory>

#include "engine/core/Ref.h"
#include "lobby/GameChargeUICtrl_Base.h"
#include "meta/IChargeWindow.h"

class GameChargeUICtrl : public GameChargeUICtrl_Base, public IChargeWindow {
public:
    static constexpr float CloseSeconds = 0.5f;

    static inline engine::Ref<GameChargeUICtrl> instance;  // the window made last

    int chargetType = 0;  // the selected tab; outside 0..2 no page shows

    static void Show(int type);

    void ChangeChargeType(int type) override;
    void CloseUI() override;

    void Awake() override;
    void Start() override;

private:
    void Redraw();
    void OnMenuClick(int index);
    std::shared_ptr<MenusItem_IC> Item(engine::GameObject* menu);

    bool isClosing = false;
};
