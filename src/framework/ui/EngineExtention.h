#pragma once
// Operations on scene objects built on the attached data (AttachDataExtention): the window flag "isOpen" and
// the close and will-close callback lists the window manager runs, show and hide by moving between two
// recorded positions, child queries and destruction, a UI colour setter and an overlap test of two UI
// rectangles. Every operation does nothing (or answers false, null or empty) for a missing object. Main
// thread only.

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

struct EngineExtention {
    using ObjectCallback = engine::Delegate<void(engine::GameObject*)>;
    using ChildCondition = std::function<bool(engine::GameObject*)>;

    static constexpr std::string_view IsOpenKey = "isOpen";
    static constexpr std::string_view CloseCallbacksKey = "closeCallbacks";
    static constexpr std::string_view WillCloseCallbacksKey = "willCloseCallbacks";
    static constexpr std::string_view IsAnimationKey = "isAnimation";
    static constexpr std::string_view ShowPosKey = "showPos";
    static constexpr std::string_view HiddenPosKey = "hiddenPos";
    static constexpr std::string_view IsShowKey = "isShow";

    // A handle on what a window keeps of its parts: the transform, the object or the first component of type
    // T at path under root (inactive ones too); none when the path or the component is missing.
    template <class T>
    static engine::Ref<T> FindPart(engine::Transform& root, std::string_view path) {
        engine::Transform* found = root.Find(path);
        if (!found) return {};
        if constexpr (std::is_same_v<T, engine::Transform>)
            return engine::Ref<T>(found);
        else if constexpr (std::is_same_v<T, engine::GameObject>)
            return engine::Ref<T>(&found->gameObject());
        else
            return engine::Ref<T>(found->gameObject().template GetComponent<T>());
    }

    // Children, always walked from the last to the first.
    static void DestroyChilds(engine::GameObject* go);
    static void DestroyChilds(engine::GameObject* go, const std::vector<int>& exceptIndex);
    static void OprationChilds(engine::GameObject* go,
                               const std::function<void(int, engine::GameObject*)>& action);
    static std::vector<engine::GameObject*> GetChilds(engine::GameObject* go,
                                                      const std::vector<ChildCondition>& condtions = {});
    static engine::GameObject* GetChild(engine::GameObject* go,
                                        const std::vector<ChildCondition>& condtions = {});
    static engine::GameObject* GetLastChild(engine::GameObject* go);
    // The object at path ("A/B") below go, inactive ones included; null when there is none.
    static engine::GameObject* FindChild(const engine::GameObject* go, std::string_view path);

    static std::vector<float> ToArray(engine::Vector3 src) { return {src.x, src.y, src.z}; }
    static engine::Vector3 ArrayToVector3(const std::vector<float>& src);

    // Colour of every image and text of obj and of its active descendants.
    static void SetUIColor(engine::GameObject* obj, engine::Color color);
    // Overlap of two UI rectangles that may be rotated or scaled; touching counts.
    static bool IsIntersect(const engine::RectTransform* a, const engine::RectTransform* b);
    static bool RectIsIntersect(const engine::RectTransform* a, const engine::RectTransform* b);

    // Window flags and callbacks (the window manager, Parts of the lobby).
    static bool GetUIIsOpen(engine::GameObject* go);
    static void SetUIIsOpen(engine::GameObject* go, bool isOpen);
    static void AddCloseCallback(engine::GameObject* go, ObjectCallback callback);
    static void AddWillCloseCallback(engine::GameObject* go, ObjectCallback callback);
    // The first occurrence of callback; an empty callback empties the list.
    static void RemoveCloseCallback(engine::GameObject* go, const ObjectCallback& callback = {});
    static void RemoveWillCloseCallback(engine::GameObject* go, const ObjectCallback& callback = {});
    // In the order of adding, each given go; the list is kept. A callback that throws ends the run (a
    // warning).
    static void ExecuteCloseCallback(engine::GameObject* go);
    static void ExecuteWillCloseCallback(engine::GameObject* go);

    // Show and hide by position.
    static bool IsAnimation(engine::GameObject* go);
    static void SetIsAnimation(engine::GameObject* go, bool isAnimation);
    static void RecoderShowHiddenPos(engine::GameObject* obj, engine::Vector3 showPos,
                                     engine::Vector3 hiddenPos);
    // Moves obj (world position, out-back ease over time seconds) to its shown or hidden place; nothing when
    // it is already there. callback runs when the move completes.
    static void SwapHiddenAndShowByPos(engine::GameObject* obj, bool isShow, float time = 0.5f,
                                       std::function<void()> callback = {});
    static bool GetIsShowForSwapByPos(engine::GameObject* obj);
    static void SetShowForSwapByPos(engine::GameObject* obj, bool isShow);

private:
    static void AddCallback(engine::GameObject* go, std::string_view key, ObjectCallback callback);
    static void RemoveCallback(engine::GameObject* go, std::string_view key, const ObjectCallback& callback);
    static void ExecuteCallbacks(engine::GameObject* go, std::string_view key);
};
