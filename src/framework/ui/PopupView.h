#pragma once
// What the pop-up windows share: finding the parts of their view by the fixed paths below them (a missing
// part is one warning naming the window and the path, and reads null), binding their buttons, the content
// growing in from nothing, their two ways of leaving (the content scaled to 0, or its opening clip played
// backwards, then the window closed some seconds later), the once-guard of a press that must act once, and
// the base of the views that find their parts when they wake. Everything scheduled or bound is tied to the
// owner: once the window is gone, nothing runs. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/GameAsset.h"
#include "framework/ui/ComponentKind.h"
#include "framework/ui/UIManager.h"

namespace engine {
class Animation;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

struct PopupView {
    // True for the first Take only: a close, an answer or a payment that a second press must not repeat.
    class Once {
    public:
        bool Take() { return !std::exchange(taken, true); }
        bool Taken() const { return taken; }

    private:
        bool taken = false;
    };

    // Opens window with its controller T (added when the template lacks one) and hands the controller to fill
    // on every show; a window that does not open calls nothing.
    template <class T>
    static void Open(const GameAsset& window, std::function<void(T&)> fill) {
        UIManager::instance()->OpenUI(window, ComponentKind::Of<T>(),
                                      [fill = std::move(fill)](engine::GameObject* shown) {
                                          T* popup = shown ? shown->GetComponent<T>() : nullptr;
                                          if (popup && fill) fill(*popup);
                                      });
    }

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

    // Runs action on every press of button (none: nothing), while owner lives.
    static void OnClick(engine::Component& owner, engine::Button* button, std::function<void()> action);
    // The button at path below the owner's object, bound as OnClick; the button, or null.
    static engine::Ref<engine::Button> Bind(engine::Component& owner, std::string_view path,
                                            std::function<void()> action);

    // The content grows from nothing (z kept at 1) to its full size over seconds.
    static void ScaleIn(engine::GameObject* content, float seconds);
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
    // A sound of the game by name, played once.
    static void Play(std::string_view sound);
    // Writes a text part when the window has it.
    static void SetText(const engine::Ref<engine::Text>& text, std::string value);

private:
    static void WarnMissing(engine::GameObject& root, std::string_view path, std::string_view what);
};

// The base of the pop-ups' views: when the window wakes, its parts are found (FindObjs), then its buttons
// bound (InitUIEvent).
class PopupViewBase : public engine::Component {
public:
    virtual void FindObjs() {}
    virtual void InitUIEvent() {}

    void Awake() override {
        FindObjs();
        InitUIEvent();
    }
};
