/*
 * Shows the hint and hands the caller's two callbacks to its clip events, or runs them directly,
 * in the same order, when no usable hint can be made.
 */
#include "framework/ui/GapHintUI.h"

#include "engine/anim/Actions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "framework/ResourceManager.h"

GapHintUI* GapHintUI::ShowRestAdsUICtrl(engine::Transform* tfParent, std::function<void()> onWillOverShow,
                                        std::function<void()> onOverShow) {
    auto source = ResourceManager::instance()->LoadAsset<engine::Template>("", resPath);
    engine::GameObject* hint = source ? engine::Instantiate(*source, tfParent ? &tfParent->gameObject() : nullptr) : nullptr;
    GapHintUI* ctrl = hint ? hint->GetComponent<GapHintUI>() : nullptr;
    if (!ctrl) {
        // The template loaded but lacks the component, so the stray object is removed before the
        // flow continues.
        if (hint) engine::DestroyImmediate(hint);
        if (onWillOverShow) onWillOverShow();
        if (onOverShow) onOverShow();
        return nullptr;
    }
    hint->SetAsLastSibling();
    ctrl->onWillOverShow = std::move(onWillOverShow);
    ctrl->onOverShow = std::move(onOverShow);
    return ctrl;
}

void GapHintUI::Awake() {
    engine::Actions::Register(*this, "OnAnimWillEnd", engine::Delegate<void()>(this, &GapHintUI::OnAnimWillEnd));
    engine::Actions::Register(*this, "OnAnimEnd", engine::Delegate<void()>(this, &GapHintUI::OnAnimEnd));
}

void GapHintUI::OnAnimWillEnd() {
    if (onWillOverShow) onWillOverShow();
}

void GapHintUI::OnAnimEnd() {
    // Taking the callback out first means a repeated end event cannot run it twice, and the call
    // below uses a local copy that does not depend on this object.
    auto done = std::move(onOverShow);
    onOverShow = nullptr;
    engine::Destroy(&gameObject());
    if (done) done();
}
