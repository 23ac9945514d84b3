#pragma once
// The view of the finished-quest pop-up "Prefabs/Common/QuestFinishUI": its parts by fixed path, found when
// it wakes, and the four buttons bound to overridable slots.

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class QuestFinishUICtrl_Base : public PopupViewBase {
public:
    void FindObjs() override;
    void InitUIEvent() override;
    virtual void OnCloseButtonClick() {}
    virtual void OnShareClick() {}
    virtual void OnNoShareClick() {}
    virtual void OnNoshareOkClick() {}

protected:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _finishTip;
    engine::Ref<engine::Image> _taskIcon;
    engine::Ref<engine::Text> _tip;  // not written
    engine::Ref<engine::Image> _rewardIcon;
    engine::Ref<engine::Text> _rewardCount;
    engine::Ref<engine::GameObject> _shareButtons;
    engine::Ref<engine::Button> _share;
    engine::Ref<engine::Text> _shareRewardCount;
    engine::Ref<engine::Button> _noShare;
    engine::Ref<engine::Button> _noshareOk;
};
