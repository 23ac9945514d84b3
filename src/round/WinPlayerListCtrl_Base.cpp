/*
 * Resolves the list's parts by path below this object, so that InitUIEvent and derived classes
 * find the references already filled when Awake reaches them.
 */
#include "round/WinPlayerListCtrl_Base.h"

#include "engine/core/GameObject.h"
#include "framework/ui/EngineExtention.h"

void WinPlayerListCtrl_Base::FindObjs() {
    auto find = [this](const char* path) { return EngineExtention::FindChild(&gameObject(), path); };
    _content = find("Content");
    _playerItem = find("Content/PlayerItem");
    _playerListPos = find("Content/PlayerListPos");
    _playerList = find("Content/PlayerList");
    _playerStartPos = find("Content/PlayerStartPos");
    _hiddenPos = find("HiddenPos");
}
