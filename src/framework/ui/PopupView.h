#pragma once
// What the pop-up windows share: finding the parts of their view by the fixed paths below them (a missing
// part is one warning naming the window and the path, and reads null), and their two ways of leaving: the
// content scaled to 0, or its opening clip played backwards, then the window closed (destroyed) some seconds
// later. The delayed close is tied to the owner: once the window is gone, nothing runs. Main thread only.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/GameAsset.h"

namespace engine {
class Animation;
class Image;
class Sprite;
}  // namespace engine

struct PopupView {
    // The object at path below root ("" is root itself).
    static engine::GameObject* FindObject(engine::GameObject& root, std::string_view path);
    // Its first component of type T.
    template <class T>
    static engine::Ref<T> Find(engine::GameObject& root, std::string_view path) {
        engine::GameObject* found = FindObject(root, path);
        if (!found) return {};
        T* part = found->GetComponent<T>();
        if (!part) WarnMissing(root, path, "component");
        return engine::Ref<T>(part);
    }
    static engine::Ref<engine::GameObject> FindRef(engine::GameObject& root, std::string_view path) {
        return engine::Ref<engine::GameObject>(FindObject(root, path));
    }

    // The content's scale goes linearly to 0 over seconds; the window closes then, then `after` runs.
    static void ScaleOutAndClose(engine::Component& owner, engine::GameObject* content,
                                 const GameAsset& window, float seconds, std::function<void()> after = {});
    // The content's clip (default clip for "") plays backwards; the window closes seconds later, then
    // `after`.
    static void ReverseAndClose(engine::Component& owner, engine::GameObject* content,
                                const GameAsset& window, float seconds, std::function<void()> after = {},
                                std::string_view clip = "");
    // Closes the window after seconds, then runs `after`; tied to owner.
    static void CloseLater(engine::Component& owner, const GameAsset& window, float seconds,
                           std::function<void()> after = {});

    static engine::Animation* AnimationOf(engine::GameObject* content);
    // Shows a sprite made by code in place of the template's picture (which would come back otherwise);
    // SetIcon also gives the image the sprite's native size.
    static void SetSprite(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite);
    static void SetIcon(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite);
    // The sound of a button press ("click"), played first by the pop-ups' buttons.
    static void Click();

private:
    static void WarnMissing(engine::GameObject& root, std::string_view path, std::string_view what);
};
