#pragma once
// The view of the level-up dialog "Prefabs/Common/PlayerUpLevel": its parts by fixed path, found when it
// wakes, and the OK button bound to an overridable slot.

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class PlayerUpLevelCtrl_Base : public PopupViewBase {
public:
    void FindObjs() override;
    void InitUIEvent() override;
    virtual void OnOkButtonClick() {}

protected:
    engine::Ref<engine::GameObject> _content;     // "Content"
    engine::Ref<engine::Text> _playerLevel;       // "Content/LevelPart/Levelback/PlayerLevel"
    engine::Ref<engine::Text> _rewardCount;       // "Content/RewardPart/RewardCount"
    engine::Ref<engine::GameObject> _rewardIcon;  // "Content/RewardPart/RewardIcon", where the gems fly from
    engine::Ref<engine::Button> _okButton;        // "Content/OkButton"
};
