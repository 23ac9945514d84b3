/*
 * Shows a room's picture and passes the chosen button's answer to the opener. Show stores the room
 * and the callback on the pop-up, Start reads the room, and both buttons end in CloseUI.
 */
#include "meta/NewThemeOpenUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "player/PlayerGlobalData.h"

namespace {

constexpr float CloseTime = 0.5f;

}  // namespace

void NewThemeOpenUICtrl::Show(int room, std::function<void(int)> callback) {
    PopupView::Open<NewThemeOpenUICtrl>(UIType::NewThemeOpenUI,
                                        [room, callback = std::move(callback)](NewThemeOpenUICtrl& popup) {
                                            popup.showLevel = room;
                                            popup.callback = callback;
                                        });
}

void NewThemeOpenUICtrl::Awake() {
    NewThemeOpenUICtrl_Base::Awake();
    AnimationExtent::OrderPlay(PopupView::AnimationOf(_content.Get()));
}

void NewThemeOpenUICtrl::Start() {
    // The picture is set here rather than in Awake because it depends on showLevel, which Show
    // fills in through the setup function.
    PopupView::SetSprite(_levelImage.Get(), PlayerGlobalData::LoadBackgroundSprite(showLevel));
}

void NewThemeOpenUICtrl::OnContinueClick() {
    CloseUI(ContinueAnswer);
}

void NewThemeOpenUICtrl::OnLobbyClick() {
    CloseUI(LobbyAnswer);
}

void NewThemeOpenUICtrl::CloseUI(int answer) {
    // Taken before the click sound, so a second press is silent too.
    if (!answered.Take()) return;
    PopupView::Click();
    // The callback is copied into the closing function, so the answer needs nothing from the
    // pop-up by then.
    PopupView::ReverseAndClose(*this, _content.Get(), UIType::NewThemeOpenUI, CloseTime,
                               [done = callback, answer] {
                                   if (done) done(answer);
                               });
}
