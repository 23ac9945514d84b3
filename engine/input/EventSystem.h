#pragma once
// Routes the pointer to the UI each frame, in the input phase after Input (engine/README.md, "One frame"):
// raycasts all UI under each pointer (topmost first), then sends enter/exit, down/up/click and
// begin-drag/drag/end-drag to the handler interfaces of EventHandlers.h. A click needs down and up on the same
// handler with no drag in between (a window that opened over the press before the release does not count); a
// drag past pixelDragThreshold cancels the press (the pressed object gets its up, never a click). Real touches
// are routed one pointer per finger; without them, the mouse's left button.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class EventSystem {
public:
    static inline float pixelDragThreshold = 10;  // screen pixels
    static inline bool enabled = true;            // false: no pointer events reach the UI

    // Everything the pointer would hit at a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    // The mouse (or the first finger) is over a UI raycast target; false while no finger is down and the mouse
    // is not over the window (Input::mousePresent).
    static bool IsPointerOverGameObject();

    // This frame's press was kept from a long frame and made on what has gone since (a pop-up closed in that
    // frame): it reaches no UI, and code that reads presses itself (a tap lattice, a swipe area) skips it too.
    static bool IsPressOnGone();

    static GameObject* currentSelectedGameObject();
    // Sends OnDeselect to the old selection and OnSelect to the new one.
    static void SetSelectedGameObject(GameObject* selected);

    // The first object from `start` up the parents with an enabled component implementing H.
    template <class H> static GameObject* GetEventHandler(GameObject* start);
    // Calls `call(handler)` on every enabled H component of target; false when there was none.
    template <class H, class F> static bool Execute(GameObject* target, F&& call);
    // Execute on GetEventHandler<H>(start); returns the object that handled it.
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
        GameObject* handler = GetEventHandler<H>(start);
        if (handler) Execute<H>(handler, std::forward<F>(call));
        return handler;
    }

    static void Process();  // the input phase
    static void Reset();

private:
    static std::vector<Ref<Component>> HandlersOn(GameObject& target);
};

// ---- templates ----

template <class H> GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c && c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
        }
    }
    return nullptr;
}

template <class H, class F> bool EventSystem::Execute(GameObject* target, F&& call) {
    if (!target || !target->IsAlive()) return false;
    bool any = false;
    // A handler may add, remove or destroy components: walk a snapshot of Refs.
    for (const Ref<Component>& ref : HandlersOn(*target)) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            any = true;
            call(*h);
        }
    }
    return any;
}

}  // namespace engine
