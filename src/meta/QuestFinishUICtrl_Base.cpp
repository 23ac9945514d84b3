/*
 * Looks up the pop-up's parts by path and routes its four buttons to virtual slots. FindObjs has
 * to run before InitUIEvent, which reads the button references that FindObjs fills.
 */
#include "meta/QuestFinishUICtrl_Base.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The paths mirror the prefab's tree, so an object renamed or moved there needs its path changed
// here. NoshareOk sits directly under Content and not under ShareButtons, so hiding that group
// does not hide it.
void QuestFinishUICtrl_Base::FindObjs() {
    engine::GameObject& self = gameObject();
    _content = PopupView::FindRef(self, "Content");
    _closeButton = PopupView::Find<engine::Button>(self, "Content/CloseButton");
    _title = PopupView::Find<engine::Text>(self, "Content/Title");
    _finishTip = PopupView::Find<engine::Text>(self, "Content/FinishTip");
    _taskIcon = PopupView::Find<engine::Image>(self, "Content/IconBox/TaskIcon");
    _tip = PopupView::Find<engine::Text>(self, "Content/Reward/Tip");
    _rewardIcon = PopupView::Find<engine::Image>(self, "Content/Reward/RewardIcon");
    _rewardCount = PopupView::Find<engine::Text>(self, "Content/Reward/RewardCount");
    _shareButtons = PopupView::FindRef(self, "Content/ShareButtons");
    _share = PopupView::Find<engine::Button>(self, "Content/ShareButtons/Share");
    _shareRewardCount = PopupView::Find<engine::Text>(self, "Content/ShareButtons/Share/ShareRewardCount");
    _noShare = PopupView::Find<engine::Button>(self, "Content/ShareButtons/NoShare");
    _noshareOk = PopupView::Find<engine::Button>(self, "Content/NoshareOk");
}

// The lambdas call virtual methods, so presses reach the derived class although the binding is
// done here.
void QuestFinishUICtrl_Base::InitUIEvent() {
    PopupView::OnClick(*this, _closeButton.Get(), [this] { OnCloseButtonClick(); });
    PopupView::OnClick(*this, _share.Get(), [this] { OnShareClick(); });
    PopupView::OnClick(*this, _noShare.Get(), [this] { OnNoShareClick(); });
    PopupView::OnClick(*this, _noshareOk.Get(), [this] { OnNoshareOkClick(); });
}
