/*
 * Binds the lobby map's view to the scene: Awake looks the children up by path, then connects the
 * bottom buttons to virtual handlers that a derived map overrides. The found parts are kept as
 * references that are tested before use.
 */
#include "lobby/DaTingCtrl_Base.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/EngineExtention.h"

namespace {}  // namespace

// Paths are relative to the item, so the same record fits the template and its copies. The overlay
// is looked up twice, once as a transform to move or hide and once as a canvas group to fade.
DaTingCtrl_Base::LevelItem_IC::LevelItem_IC(engine::Transform& item)
    : self(&item),
      background(EngineExtention::FindPart<engine::Image>(item, "Background")),
      title(EngineExtention::FindPart<engine::Transform>(item, "Title")),
      lockLevel(EngineExtention::FindPart<engine::Transform>(item, "LockLevel")),
      unLockLevel(EngineExtention::FindPart<engine::Text>(item, "LockLevel/UnLockLevel")),
      lockGroup(EngineExtention::FindPart<engine::CanvasGroup>(item, "LockLevel")) {}

DaTingCtrl_Base::NowPlayMark_IC::NowPlayMark_IC(engine::Transform& mark)
    : self(&mark),
      light(EngineExtention::FindPart<engine::Transform>(mark, "Light")),
      markAni(EngineExtention::FindPart<engine::Transform>(mark, "MarkAni")),
      headPic(EngineExtention::FindPart<engine::Image>(mark, "MarkAni/HeadPic")) {}

void DaTingCtrl_Base::Awake() {
    // The lookup has to come first, because InitUIEvent reads the button references it fills. A
    // derived class that overrides Awake must call this one before it uses them.
    FindObjs();
    InitUIEvent();
}

void DaTingCtrl_Base::FindObjs() {
    engine::Transform& root = transform();
    _content = EngineExtention::FindPart<engine::Transform>(root, "Content");
    _gameSelect = EngineExtention::FindPart<engine::Transform>(root, "Content/GameSelect");
    _gameLevels = EngineExtention::FindPart<engine::Transform>(root, "Content/GameSelect/GameLevels");
    _levelItemLists = EngineExtention::FindPart<engine::Transform>(
        root, "Content/GameSelect/GameLevels/Viewport/GameLevelContent/LevelItemLists");
    // The template lies inside the list it is copied into, so it counts as one of the list's
    // children.
    _levelItem = EngineExtention::FindPart<engine::Transform>(
        root, "Content/GameSelect/GameLevels/Viewport/GameLevelContent/LevelItemLists/LevelItem");
    _moreGame = EngineExtention::FindPart<engine::Button>(root, "Content/Bottom/MoreGame");
    _quest = EngineExtention::FindPart<engine::Button>(root, "Content/Bottom/Quest");
    _adEarn = EngineExtention::FindPart<engine::Button>(root, "Content/Bottom/AdEarn");
    _nowPlayMark = EngineExtention::FindPart<engine::Transform>(root, "Content/NowPlayMark");
}

void DaTingCtrl_Base::InitUIEvent() {
    // The lambda calls the handler virtually, so the click reaches the derived class's override
    // although it is bound here.
    if (engine::Button* button = _moreGame.Get())
        button->onClick.AddListener([this] { OnMoreGameClick(); }, this);
    if (engine::Button* button = _quest.Get()) button->onClick.AddListener([this] { OnQuestClick(); }, this);
    if (engine::Button* button = _adEarn.Get())
        button->onClick.AddListener([this] { OnAdEarnClick(); }, this);
}
