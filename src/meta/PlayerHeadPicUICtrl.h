#pragma once
// The head-picture picker (window UIType::PlayerHeadPicUI): the built-in pictures with the one in use marked;
// a tap on one, or a photo taken through the device bridge, becomes the player's picture
// (PlayerData.HeadPic), goes to the opener as a sprite and is announced with message 2; then the picker
// closes. Opened by the top bar. Owned by its window; main thread only.

#include <functional>
#include <memory>
#include <string_view>

#include "framework/ui/PopupView.h"
#include "meta/PlayerHeadPicUICtrlCtrl_Base.h"

namespace engine {
class Sprite;
}

class PlayerHeadPicUICtrl : public PlayerHeadPicUICtrlCtrl_Base {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;
    static constexpr std::string_view NumberKey = "i";  // an item's picture number, attached to it

    static void SelectHeadPic(SpriteCallback callback);
    // The built-in number of the code in use; -1 for a photo or a code that names none.
    static int GetNowUseIndex();

    void Awake() override;
    void Start() override;

    void OnClickHeadPic(engine::Transform* item);
    void OnClickUpLoadButton();
    void CloseUI();
    void InitUI();
    void UpdateItemSelect();

private:
    void ShowList();
    void Choose(std::string code);
    std::shared_ptr<SelectItem_IC> ItemOf(engine::Transform* item);

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _headPicList;
    engine::Ref<engine::GameObject> _headPicItem;
    SpriteCallback _onSelectHeadPic;
    int _nowUseIndex = -1;
    PopupView::Once closing;  // one choice per picker
};
