#pragma once
// A widget of icons and value texts set together: every Image named "Icon" and every Text named "Value" on its
// object and below (inactive ones too), collected once. The tip overlay's rising labels use it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class IconValueCtrl : public engine::Component {
public:
    void Init();
    void SetValue(std::string_view value);
    void SetActiveValue(bool isActive);
    // The sprite by asset path, each image resized to the sprite's own size; empty clears it.
    void SetIcon(std::string_view spritePath);
    void SetActiveIcon(bool isActive);

    static IconValueCtrl* GetValueButtonCtrl(engine::GameObject* button);
    static void SetValue(engine::GameObject* button, std::string_view value);
    static void SetIcon(engine::GameObject* button, std::string_view spritePath);
    static void SetActiveValue(engine::GameObject* button, bool isActive);
    static void SetActiveIcon(engine::GameObject* button, bool isActive);

    void Awake() override { Init(); }

private:
    std::vector<engine::Ref<engine::Text>> _valueTexts;
    std::vector<engine::Ref<engine::Image>> _iconImages;
    bool _isInit = false;
};
