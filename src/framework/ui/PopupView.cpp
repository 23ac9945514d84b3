/*
 * Static helpers that hold no state of their own. A button is bound by Bind, which finds it
 * through Find and FindObject and passes it to OnClick; a null result travels through these steps,
 * so a window lacking a part still wakes with its other buttons working. Both ways of leaving
 * start a motion on the content and then hand over to CloseLater, so the closing rests on the
 * timer and not on the motion finishing.
 */
#include "framework/ui/PopupView.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Console.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIManager.h"

engine::GameObject* PopupView::FindObject(engine::GameObject& root, std::string_view path) {
    if (path.empty()) return &root;
    engine::Transform* found = root.transform().Find(std::string(path));
    if (!found) {
        WarnMissing(root, path, "child");
        return nullptr;
    }
    return &found->gameObject();
}

void PopupView::WarnMissing(engine::GameObject& root, std::string_view path, std::string_view what) {
    engine::Console::Warning("'" + root.Path() + "' has no " + std::string(what) + " at '" +
                             std::string(path) + "'; its template lacks a part the window uses");
}

void PopupView::SetSprite(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (!image) return;
    image->CurrentSprite();  // the template's path is resolved now, so it does not replace the sprite later
    image->sprite = std::move(sprite);
}

// The sprite goes in first because the native size is taken from the image's current sprite.
void PopupView::SetIcon(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
    SetSprite(image, std::move(sprite));
    if (image) image->SetNativeSize();
}

void PopupView::Click() {
    SoundManager::instance()->PlayBingoSound(SoundType::click);
}

void PopupView::Play(std::string_view sound) {
    SoundManager::instance()->PlayBingoSound(sound);
}

void PopupView::SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) target->text = std::move(value);
}

void PopupView::OnClick(engine::Component& owner, engine::Button* button, std::function<void()> action) {
    // The owner goes along with the action as the listener's tie.
    if (button) button->onClick.AddListener(std::move(action), &owner);
}

engine::Ref<engine::Button> PopupView::Bind(engine::Component& owner, std::string_view path,
                                            std::function<void()> action) {
    engine::Ref<engine::Button> button = Find<engine::Button>(owner.gameObject(), path);
    OnClick(owner, button.Get(), std::move(action));
    return button;
}

void PopupView::ScaleIn(engine::GameObject* content, float seconds) {
    if (!content) return;
    // Starting from 0 makes each showing grow again; without it a content already at full scale
    // would have nothing to grow.
    content->transform().localScale = engine::Vector3(0, 0, 1);
    engine::ScaleTo(content->transform(), engine::Vector3(1, 1, 1), seconds);
}

engine::Animation* PopupView::AnimationOf(engine::GameObject* content) {
    return content ? content->GetComponent<engine::Animation>() : nullptr;
}

void PopupView::ScaleOutAndClose(engine::Component& owner, engine::GameObject* content,
                                 const GameAsset& window, float seconds, std::function<void()> after) {
    // Null content skips the shrinking, yet the window still closes after the same delay.
    if (content)
        engine::ScaleTo(content->transform(), engine::Vector3(0, 0, 0), seconds)
            .SetEase(engine::Ease::Linear);
    // The same seconds drive both: with 0.3 the content takes 0.3 seconds to shrink and the window
    // is closed 0.3 seconds from now.
    CloseLater(owner, window, seconds, std::move(after));
}

void PopupView::ReverseAndClose(engine::Component& owner, engine::GameObject* content,
                                const GameAsset& window, float seconds, std::function<void()> after,
                                std::string_view clip) {
    AnimationExtent::ReserverPlay(AnimationOf(content), clip);
    CloseLater(owner, window, seconds, std::move(after));
}

void PopupView::CloseLater(engine::Component& owner, const GameAsset& window, float seconds,
                           std::function<void()> after) {
    // The action runs after this call has returned, so it holds its own copy of window and owns
    // `after`; a captured reference could outlive the caller's object.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [window, after = std::move(after)] {
                                               // Close comes before `after`, so a follow-up that
                                               // opens another window does so once this one has
                                               // been told to close.
                                               UIManager::instance()->Close(window);
                                               if (after) after();
                                           },
                                           &owner),
                                       seconds);
}
