#pragma once
// The lobby room map's view: the children it finds by path when it wakes, the bottom buttons bound to three
// virtual handlers, and the records of a room item and of the now-playing marker. A missing child leaves its
// feature doing nothing. Owned by the lobby window; main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

class DaTingCtrl_Base : public engine::Component {
public:
    // One room item's parts, attached to the item under "ic" and made once.
    struct LevelItem_IC {
        explicit LevelItem_IC(engine::Transform& item);
        engine::Ref<engine::Transform> self;
        engine::Ref<engine::Image> background;       // "Background"
        engine::Ref<engine::Transform> title;        // "Title"
        engine::Ref<engine::Transform> lockLevel;    // "LockLevel": the lock overlay, with a canvas group
        engine::Ref<engine::Text> unLockLevel;       // "LockLevel/UnLockLevel"
        engine::Ref<engine::CanvasGroup> lockGroup;  // the overlay's canvas group
    };
    struct NowPlayMark_IC {
        explicit NowPlayMark_IC(engine::Transform& mark);
        engine::Ref<engine::Transform> self;
        engine::Ref<engine::Transform> light;    // "Light": the glow while the marker rests
        engine::Ref<engine::Transform> markAni;  // "MarkAni"
        engine::Ref<engine::Image> headPic;      // "MarkAni/HeadPic"
    };

    virtual void FindObjs();
    virtual void InitUIEvent();
    virtual void OnMoreGameClick() {}
    virtual void OnQuestClick() {}
    virtual void OnAdEarnClick() {}

    void Awake() override;

protected:
    engine::Ref<engine::Transform> _content;         // "Content"
    engine::Ref<engine::Transform> _gameSelect;      // "Content/GameSelect"
    engine::Ref<engine::Transform> _gameLevels;      // "Content/GameSelect/GameLevels", with the scroll view
    engine::Ref<engine::Transform> _levelItemLists;  // the parent of the room items
    engine::Ref<engine::Transform> _levelItem;       // the item template, one of the list's children
    engine::Ref<engine::Button> _moreGame;           // "Content/Bottom/MoreGame"
    engine::Ref<engine::Button> _quest;              // "Content/Bottom/Quest"
    engine::Ref<engine::Button> _adEarn;             // "Content/Bottom/AdEarn"
    engine::Ref<engine::Transform> _nowPlayMark;     // "Content/NowPlayMark"
};
