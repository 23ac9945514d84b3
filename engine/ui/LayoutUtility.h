#pragma once
// Measures what layout needs of an object along an axis (0 horizontal, 1 vertical): its minimum, preferred and
// flexible sizes, from its layout group, its graphics' natural sizes and its LayoutElement (which wins).
// Within a layout pass (a Pass in scope) each answer is computed once. Main thread.

#include <map>
#include <utility>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GameObject;

class LayoutUtility {
public:
    static LayoutSizes Measure(GameObject& object, int axis);
    static float GetPreferredSize(GameObject& object, int axis) { return Measure(object, axis).preferred; }
    static float GetMinSize(GameObject& object, int axis) { return Measure(object, axis).min; }
    // Whether the object's LayoutElement takes it out of its parent's layout.
    static bool IgnoresLayout(const GameObject& object);

    // Memoizes Measure while it lives; Forget drops an object's answers (its size just changed).
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        friend class LayoutUtility;
        std::map<std::pair<const GameObject*, int>, LayoutSizes> memo;
        Pass* outer = nullptr;
    };
};

}  // namespace engine
