/*
 * The pop-up finds its parts in Awake, which leaves the opener time to set Level and isAutoOpen
 * before Start reads them. Start settles the level, copies that level's demo into the window and
 * sets the timers for the tutorial and, if asked, for closing. The start button, the auto-close
 * timer and the end of a tutorial step all leave through CloseUI, which lets one closing run and
 * removes the window when its animation is over.
 */
#include "rooms/BingoRulerUICtrl.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerGlobalData.h"
#include "rooms/RulerBingoDataManager.h"
#include "rooms/RulerBingoGridNode.h"
#include "round/BingYaZhuaCtrl.h"

void BingoRulerUICtrl::Awake() {
    instance = this;
    _content = EngineExtention::FindChild(&gameObject(), "content");
    _rulerContent = EngineExtention::FindChild(_content.Get(), "RulerContent");
    _hands = EngineExtention::FindChild(_content.Get(), "Hands");
    _clickNodeHand = EngineExtention::FindChild(_hands.Get(), "ClickNodeHand");
    if (auto* start = EngineExtention::FindChild(_content.Get(), "StartGame")) {
        if (auto* button = start->GetComponent<engine::Button>()) {
            // The click goes through a Ref, so a tap that arrives after the pop-up is gone plays
            // its sound and does nothing else.
            engine::Ref<BingoRulerUICtrl> self(this);
            button->onClick.AddListener(
                [self] {
                    SoundManager::instance()->PlayBingoSound(SoundType::click);
                    if (auto* ruler = self.Get()) ruler->CloseUI();
                },
                this);
        }
    }
    if (auto* panel = _content.Get()) AnimationExtent::OrderPlay(panel->GetComponent<engine::Animation>());
}

namespace {

constexpr std::int32_t ClassicDemoLevel = 1;

// Level 3 gives the path ending in "RulerContent3".
std::string DemoPath(std::int32_t level) {
    return std::string(PlayerGlobalData::rulerContentPath) + "RulerContent" + std::to_string(level);
}

}  // namespace

// A room has to pass both tests. Room 7 with a rule entry and a template gives 7; if either is
// missing it gives 1. Rooms 0 and below, and room 1 itself, skip the lookups.
std::int32_t BingoRulerUICtrl::RoomDemoLevel(std::int32_t room) {
    if (room <= 0 || room == ClassicDemoLevel || !RulerBingoDataManager::GetRulerData(room))
        return ClassicDemoLevel;
    return ResourceManager::instance()->LoadAsset<engine::Template>("", DemoPath(room)) ? room
                                                                                        : ClassicDemoLevel;
}

void BingoRulerUICtrl::Start() {
    // Has to come before LoadDemo, which builds the template's path from Level.
    if (Level <= 0) Level = RoomDemoLevel(PlayerGlobalData::gameNowPlayLevel);
    LoadDemo();
    auto* schudle = SchudleManger::instance();
    schudle->Schudle(engine::Delegate(this, &BingoRulerUICtrl::RequestGuide), GuideDelaySeconds, this);
    if (isAutoOpen)
        schudle->Schudle(engine::Delegate(this, &BingoRulerUICtrl::CloseUI), AutoCloseSeconds, this);
}

void BingoRulerUICtrl::LoadDemo() {
    auto source = ResourceManager::instance()->LoadAsset<engine::Template>("", DemoPath(Level));
    // Without a template or a place for it the pop-up stays open without a demo; its button and
    // timers still work.
    if (!source || !_rulerContent) return;
    engine::GameObject* demo = ProjectCommonFunction::CreateObj(*source, _rulerContent.Get(), true);
    _demo = demo;
    if (auto* back = EngineExtention::FindChild(demo, "Content/Back")) {
        if (auto* image = back->GetComponent<engine::Image>()) {
            // If no background can be loaded, the demo keeps the sprite of its template.
            if (auto sprite = PlayerGlobalData::LoadBackgroundSprite(-1)) image->sprite = sprite;
        }
    }
}

// The cell's position is read once, so the hand does not follow a cell that moves later. A null
// cell drops the whole request, and the callback does not run.
void BingoRulerUICtrl::ShowClickNodeHand(RulerBingoGridNode* node, std::function<void()> callback) {
    if (!node) return;
    ShowClickNodeHand(node->transform().position(), std::move(callback));
}

void BingoRulerUICtrl::ShowClickNodeHand(engine::Vector3 worldPosition, std::function<void()> callback) {
    // The callback is tied to a hand having been made: if the template, its parent or the copy is
    // missing, it does not run.
    if (!_clickNodeHand || !_hands) return;
    engine::GameObject* hand =
        ProjectCommonFunction::CreateObj(*_clickNodeHand, _hands.Get(), worldPosition, true);
    if (!hand) return;
    if (auto* tap = hand->GetChild(0)) AnimationExtent::OrderPlay(tap->GetComponent<engine::Animation>());
    engine::Ref<engine::GameObject> handRef(hand);
    // The old hand is destroyed before the callback, so a callback that asks for the next hand
    // does not leave two on the screen. The callback also runs when the hand has already gone by
    // other means.
    SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function(
                                           [handRef, callback = std::move(callback)] {
                                               if (auto* copy = handRef.Get()) engine::Destroy(copy);
                                               if (callback) callback();
                                           },
                                           this),
                                       HandSeconds, this);
}

void BingoRulerUICtrl::CloseUI() {
    auto* schudle = SchudleManger::instance();
    // Takes back the auto-close timer, which would otherwise still fire after a close by button or
    // tutorial. A second call during the animation stops at isClosing, so the tweens and the final
    // timer are started once.
    schudle->UnSchudle(engine::Delegate(this, &BingoRulerUICtrl::CloseUI));
    if (isClosing) return;
    isClosing = true;
    if (auto* panel = _content.Get()) {
        // Shrinking and moving share the same duration, so the panel reaches the button just as
        // its size gets to 0. Without a bet screen it shrinks where it is.
        engine::ScaleTo(panel->transform(), 0.0f, CloseSeconds);
        // Back into the bet screen's tip button, which opens it again.
        auto* bet = BingYaZhuaCtrl::instance.Get();
        if (auto* tip = bet ? bet->dajiangTipButton.Get() : nullptr)
            engine::MoveTo(panel->transform(), tip->transform().position(), CloseSeconds);
    }
    // Set outside the panel check, so the window is closed even when there is no panel to animate.
    schudle->Schudle(engine::Delegate(this, &BingoRulerUICtrl::CloseWindow), CloseSeconds, this);
}

void BingoRulerUICtrl::CloseWindow() {
    UIManager::instance()->Close(UIType::BingoRuluerUI);
}

// Passes this pop-up as the host, so the end of the step comes back to EndGuide.
void BingoRulerUICtrl::RequestGuide() {
    TouristGuideManager::ToristGuide(GuideStep, this);
}

// The step number is not looked at. The bet screen's guide is read when the timer fires, not now,
// so a bet screen made in the meantime is the one used.
void BingoRulerUICtrl::EndGuide(int) {
    CloseUI();
    // Not tied to this pop-up: it is gone by the time the bet screen takes the tutorial over.
    SchudleManger::instance()->Schudle(engine::Delegate<void()>::Function([] {
                                           TouristGuideManager::ToristGuide(
                                               NextGuideStep, TouristGuideManager::betScreenGuide.Get());
                                       }),
                                       CloseSeconds);
}
