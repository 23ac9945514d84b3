#pragma once
// The more-games list (window UIType::MoreGameUI): one icon per configured store address, in order, each
// opening its address; the icons are the sprites _iconPath + 1, 2, ... The addresses are a setting with
// placeholder defaults. Owned by its window; main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class GameObject;
}

class MoreGameUICtrl : public engine::Component {
public:
    static inline std::vector<std::string> _iconMarketPaths{
        "https://store.example/apps/more-games/1", "https://store.example/apps/more-games/2",
        "https://store.example/apps/more-games/3", "https://store.example/apps/more-games/4",
        "https://store.example/apps/more-games/5", "https://store.example/apps/more-games/6",
        "https://store.example/apps/more-games/7", "https://store.example/apps/more-games/8"};
    static constexpr std::string_view _iconPath = "Sprite/MoreGames/";

    void Start() override;

private:
    void BuildIcons();
    void ShowList();
    void OnIcon(int index);
    void OnClose();

    engine::Ref<engine::GameObject> _iconList;
    engine::Ref<engine::GameObject> _content;
    PopupView::Once closing;
};
