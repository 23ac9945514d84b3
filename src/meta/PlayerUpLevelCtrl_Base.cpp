/*
 * Looks up the dialog's parts by path and ties the OK button to a virtual slot, so a press reaches
 * the derived dialog's override. FindObjs has to run before InitUIEvent, which reads _okButton.
 */
#include "meta/PlayerUpLevelCtrl_Base.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void PlayerUpLevelCtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _playerLevel = PopupView::Find<engine::Text>(self, "Content/LevelPart/Levelback/PlayerLevel");
    _rewardCount = PopupView::Find<engine::Text>(self, "Content/RewardPart/RewardCount");
    _rewardIcon = PopupView::FindRef(self, "Content/RewardPart/RewardIcon");
    _okButton = PopupView::Find<engine::Button>(self, "Content/OkButton");
}

void PlayerUpLevelCtrl_Base::InitUIEvent() {
    PopupView::OnClick(*this, _okButton.Get(), [this] { OnOkButtonClick(); });
}
