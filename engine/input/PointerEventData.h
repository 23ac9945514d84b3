#pragma once
// What the event system tells pointer handlers: one record per pointer (the mouse, or one finger), kept across
// frames while the pointer is down. Handlers get it for the duration of the call; keep nothing of it but Refs.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

// One UI hit under a point, for the duration of the call that produced it.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    int depth = 0;  // orders the hits of one test: higher is drawn later, so nearer the player
    bool IsValid() const { return gameObject != nullptr; }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
public:
    int pointerId = -1;  // -1 the mouse, else the finger id
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where it went down
    Vector2 scrollDelta;
    float clickTime = -1;   // unscaled seconds of the last click
    int clickCount = 0;

    Ref<GameObject> pointerEnter;     // the object under the pointer that got OnPointerEnter
    Ref<GameObject> pointerPress;     // the object that handles this press (down/up/click), cleared by a drag
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the drag handler found at the press
    std::vector<Ref<GameObject>> pressHits;  // everything under the pointer at the press, topmost first
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that got OnPointerEnter

    RaycastResult pointerCurrentRaycast;  // valid for this frame only
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
