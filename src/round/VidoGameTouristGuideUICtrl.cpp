/*
 * Walks an arrow and a highlight along the marker children of PosList, one marker per sub-step.
 * Start finds the parts and hides both; SetMarkers places the markers, and ShowArrowAndButton
 * makes arrow and highlight visible. A tap reports the sub-step to the host and hides the overlay,
 * and ContiuneTouristGuide brings it back one sub-step further. The tap on the last sub-step
 * records the result and closes the window instead.
 */
#include "round/VidoGameTouristGuideUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/UIManager.h"
#include "meta/ITouristGuide.h"
#include "meta/TouristGuideManager.h"

namespace {

engine::GameObject* FindChild(engine::Component& owner, std::string_view path) {
    engine::Transform* t = owner.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

engine::Animation* AnimationOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void VidoGameTouristGuideUICtrl::Start() {
    s_instance = engine::Ref<VidoGameTouristGuideUICtrl>(this);
    _mArrowPosList = FindChild(*this, "PosList");
    _heightLightRect = FindChild(*this, "Hight");
    _mArrow = FindChild(*this, "Arrow");
    _showText = FindChild(*this, "ShowText");
    if (engine::GameObject* button = FindChild(*this, "Arrow/Button"))
        if (auto* click = button->GetComponent<engine::Button>())
            click->onClick.AddListener([this] { OnClickTouristGuideButton(); }, this);
    // nowTouristGuideIndex is the guide step handed to the host; the sub-step is counted apart, in
    // _nowTouristGuideIdex. Arrow and highlight are switched off after StartGuide, so showing them
    // from inside that call would be undone here.
    if (ITouristGuide* host = touristGuideUI.Get()) host->StartGuide(nowTouristGuideIndex);
    if (engine::GameObject* arrow = _mArrow.Get()) arrow->SetActive(false);
    if (engine::GameObject* light = _heightLightRect.Get()) light->SetActive(false);
    AnimationExtent::ReserverPlay(AnimationOf(_showText));
}

void VidoGameTouristGuideUICtrl::ShowArrowAndButton() {
    if (engine::GameObject* light = _heightLightRect.Get()) light->SetActive(true);
    if (engine::GameObject* arrow = _mArrow.Get()) arrow->SetActive(true);
    // Placed again once shown: a place given while they were hidden does not survive their showing.
    MoveToMarker(_nowTouristGuideIdex - firstStep);
}

void VidoGameTouristGuideUICtrl::OnClickTouristGuideButton() {
    // The last tap leaves the counter at 7, so further taps while the window closes do nothing.
    if (_nowTouristGuideIdex > lastStep) return;
    if (ITouristGuide* host = touristGuideUI.Get()) host->EndGuide(_nowTouristGuideIdex);
    // The first tap keeps the overlay active for half a second while the text's clip plays. Later
    // sub-steps hide at once, since ContiuneTouristGuide has switched the text off.
    if (_nowTouristGuideIdex == firstStep) {
        AnimationExtent::OrderPlay(AnimationOf(_showText));
        SchudleManger::instance()->Schudle(SchudleManger::Action(this, &VidoGameTouristGuideUICtrl::Hide),
                                           0.5f, this);
    } else if (_nowTouristGuideIdex == lastStep) {
        _nowTouristGuideIdex = lastStep + 1;
        TouristGuideManager::SetTouristGuideState(firstStep, TouristGuideCode::FinishTorist);
        UIManager::instance()->Close(myToutistUIAsset);
    } else {
        Hide();
    }
}

void VidoGameTouristGuideUICtrl::Hide() {
    gameObject().SetActive(false);
}

void VidoGameTouristGuideUICtrl::ContiuneTouristGuide() {
    gameObject().SetActive(true);
    if (engine::GameObject* text = _showText.Get()) text->SetActive(false);
    ++_nowTouristGuideIdex;
    if (_nowTouristGuideIdex <= lastStep) MoveToMarker(_nowTouristGuideIdex - firstStep);
}

void VidoGameTouristGuideUICtrl::SetMarkers(const std::vector<engine::Vector3>& positions) {
    engine::GameObject* list = _mArrowPosList.Get();
    if (!list) return;
    // Stops at the shorter of the two lists; markers without a position stay where they are.
    for (int i = 0; i < list->transform().childCount() && i < static_cast<int>(positions.size()); ++i)
        list->transform().GetChild(i)->SetPosition(positions[static_cast<std::size_t>(i)]);
    MoveToMarker(_nowTouristGuideIdex - firstStep);
}

void VidoGameTouristGuideUICtrl::MoveToMarker(int marker) {
    engine::GameObject* list = _mArrowPosList.Get();
    // Only the upper end needs a check: the counter starts at firstStep and only grows. Sub-step 3
    // gives marker 0, sub-step 6 marker 3.
    if (!list || marker >= list->transform().childCount()) return;
    const engine::Vector3 at = list->transform().GetChild(marker)->position();
    if (engine::GameObject* arrow = _mArrow.Get()) arrow->transform().SetPosition(at);
    if (engine::GameObject* light = _heightLightRect.Get()) light->transform().SetPosition(at);
}
