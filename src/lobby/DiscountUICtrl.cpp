/*
 * Opens the discount window for a caller that must be called back in either case. Show picks the
 * panel and hooks the caller's callback to the window's closing, or runs it directly if no window
 * came up. Awake and Start wire the close buttons and reveal the picked panel. A close press plays
 * the content animation backwards and schedules the actual close, which in turn releases the
 * callback.
 */
#include "lobby/DiscountUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

void DiscountUICtrl::Show(engine::Delegate<void()> callback) {
    // Set from inside the lambda through a reference to this local, so the check below relies on
    // OpenUI running the lambda before it returns.
    bool opened = false;
    UIManager::instance()->OpenUI(
        UIType::DiscountUI, ComponentKind::Of<DiscountUICtrl>(), [&opened, callback](engine::GameObject* shown) {
            DiscountUICtrl* discount = shown ? shown->GetComponent<DiscountUICtrl>() : nullptr;
            if (!discount) return;
            opened = true;
            // The upper bound is exclusive: Range(1, 4) yields 1, 2 or 3. Start reads the value,
            // so it has to be set before Start runs.
            discount->discountType = engine::Random::Range(1, PanelCount + 1);
            EngineExtention::AddCloseCallback(shown, EngineExtention::ObjectCallback::Function(
                                                         [callback](engine::GameObject*) {
                                                             if (callback) callback();
                                                         },
                                                         shown));
        });
    if (opened) return;
    // The lobby's queue waits on this callback: without the window it goes on at once.
    engine::Console::Warning("The discount window is not there; going on without it");
    if (callback) callback();
}

void DiscountUICtrl::Awake() {
    DiscountUICtrl_Base::Awake();
    for (auto* close : {_close1.Get(), _close2.Get(), _close3.Get()})
        if (close) close->onClick.AddListener(engine::Delegate(this, &DiscountUICtrl::OnClose));
    EngineExtention::SetUIIsOpen(&gameObject(), true);
}

void DiscountUICtrl::Start() {
    // Panels are matched by child order, counted from 1: discountType 2 activates child 1 and
    // hides the others.
    if (engine::GameObject* content = _content.Get())
        for (int i = 0; i < content->childCount(); ++i)
            content->GetChild(i)->SetActive(discountType == i + 1);
}

void DiscountUICtrl::OnClose() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
    // The first press clears the flag set in Awake; a later press still clicks but stops here, so
    // the close is scheduled once.
    if (!EngineExtention::GetUIIsOpen(&gameObject())) return;
    EngineExtention::SetUIIsOpen(&gameObject(), false);
    if (engine::GameObject* content = _content.Get())
        AnimationExtent::ReserverPlay(content->GetComponent<engine::Animation>());
    SchudleManger::instance()->Schudle(engine::Delegate(this, &DiscountUICtrl::CloseWindow), CloseSeconds,
                                       this);
}

void DiscountUICtrl::CloseWindow() {
    UIManager::instance()->Close(UIType::DiscountUI);
}
