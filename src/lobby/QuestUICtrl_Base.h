#pragma once
// The view of the quest list "Prefabs/Common/QuestUI": its parts by fixed path, found when it wakes, the two
// buttons bound to overridable slots, and the view record of one row.

#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class QuestUICtrl_Base : public PopupViewBase {
public:
    // One row of the list; attached to the row under "ic" and made once.
    struct TaskItem_IC {
        engine::Ref<engine::GameObject> self;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> descript;
        engine::Ref<engine::Image> rewardIcon;
        engine::Ref<engine::Text> rewardCount;
        engine::Ref<engine::Button> receive;
        engine::Ref<engine::Slider> progressSlider;
        engine::Ref<engine::Text> progressText;
        engine::Ref<engine::GameObject> waitRestMark;
    };

    void FindObjs() override;
    void InitUIEvent() override;
    virtual void OnMenusClick() {}
    virtual void OnCloseButtonClick() {}

protected:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _menus;
    engine::Ref<engine::GameObject> _taskBodyList;
    engine::Ref<engine::GameObject> _taskItem;
    engine::Ref<engine::Button> _closeButton;
};
