/*
 * Finds the icon and value children by object name once, then applies each setter to the whole
 * list. The static forms look up the component on the given button, make sure it is initialised
 * and forward to the same setters.
 */
#include "framework/ui/IconValueCtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void IconValueCtrl::Init() {
    // Both Awake and GetValueButtonCtrl call this; without the guard the second call would list
    // each child twice. Children added afterwards are not picked up.
    if (_isInit) return;
    _isInit = true;
    for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().name == "Value") _valueTexts.emplace_back(text);
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name == "Icon") _iconImages.emplace_back(image);
}

void IconValueCtrl::SetValue(std::string_view value) {
    for (auto& ref : _valueTexts)
        if (auto* text = ref.Get()) text->text = std::string(value);
}

void IconValueCtrl::SetActiveValue(bool isActive) {
    // Switches the text's whole object; the reference stays in the list, so a hidden value can be
    // shown again.
    for (auto& ref : _valueTexts)
        if (auto* text = ref.Get()) text->gameObject().SetActive(isActive);
}

void IconValueCtrl::SetIcon(std::string_view spritePath) {
    for (auto& ref : _iconImages) {
        if (auto* image = ref.Get()) {
            image->SetSprite(spritePath);
            // An empty path has no sprite to take a size from, so the image keeps its current one.
            if (!spritePath.empty()) image->SetNativeSize();
        }
    }
}

void IconValueCtrl::SetActiveIcon(bool isActive) {
    for (auto& ref : _iconImages)
        if (auto* image = ref.Get()) image->gameObject().SetActive(isActive);
}

// Returns null for a null button or one without the component, which makes the static setters do
// nothing. Calling Init here lets them work before Awake has run.
IconValueCtrl* IconValueCtrl::GetValueButtonCtrl(engine::GameObject* button) {
    IconValueCtrl* ctrl = button ? button->GetComponent<IconValueCtrl>() : nullptr;
    if (ctrl) ctrl->Init();
    return ctrl;
}

void IconValueCtrl::SetValue(engine::GameObject* button, std::string_view value) {
    if (auto* ctrl = GetValueButtonCtrl(button)) ctrl->SetValue(value);
}
void IconValueCtrl::SetIcon(engine::GameObject* button, std::string_view spritePath) {
    if (auto* ctrl = GetValueButtonCtrl(button)) ctrl->SetIcon(spritePath);
}
void IconValueCtrl::SetActiveValue(engine::GameObject* button, bool isActive) {
    if (auto* ctrl = GetValueButtonCtrl(button)) ctrl->SetActiveValue(isActive);
}
void IconValueCtrl::SetActiveIcon(engine::GameObject* button, bool isActive) {
    if (auto* ctrl = GetValueButtonCtrl(button)) ctrl->SetActiveIcon(isActive);
}
