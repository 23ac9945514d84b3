#pragma once
// This frame's keys, mouse and touches, read by game code on the main thread. Backends feed raw events between
// frames and the injection calls queue scripted ones (tests, headless runs); both turn into state at the start
// of the next frame, in the input phase (engine/README.md, "One frame"), just before the event system runs.
// The mouse counts as a touch (finger 0) while its left button is held, as on a phone.
// Positions are screen pixels, origin bottom-left, y up.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool anyKey();
    static bool anyKeyDown();
    static const std::string& inputString();  // text typed this frame (UTF-8)

    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();  // wheel steps this frame, y up
    // The mouse is over the window: a motion or button event (fed or injected) came since the start or since
    // it left. A headless run without mouse events never has one.
    static bool mousePresent();

    static int touchCount();
    static int fingerCount();  // touches of a real touch screen only (the mouse not counted)
    static Touch GetTouch(int index);  // a default Touch outside 0..touchCount()-1
    static inline bool simulateTouchWithMouse = true;

    // ---- backends: raw events, applied at the next input phase ----
    static void FeedKey(KeyCode key, bool down);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseLeave();  // the mouse left the window; its next motion or button brings it back
    static void FeedScroll(Vector2 delta);
    static void FeedText(std::string_view utf8);
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);  // a real touch screen

    // ---- injection: scripted events, one step per frame from the next input phase ----
    // Down in the next frame, up in the one after.
    static void InjectTap(Vector2 screenPosition);
    // Down at `from`, then `frames` moves ending at `to`, then up in the frame after the last move.
    static void InjectDrag(Vector2 from, Vector2 to, int frames = 10);
    static void InjectKey(KeyCode key);
    static void InjectText(std::string_view utf8);
    // Taps the middle of a UI object found by GameObject::Find (name or "Root/Child" path); the tap then goes
    // through the raycast like a finger, so whatever covers the object gets it. False, with a warning, when
    // there is no such active object with a RectTransform.
    static bool InjectTapOn(std::string_view path);
    static int PendingInjectedFrames();  // frames of injected events still queued

    // ---- engine side ----
    // Applies what was fed and the next injected step to this frame's state (the input phase calls it).
    static void BeginFrame();
    // Where the presses of the left button and of fingers that this frame kept for the next one were made (a
    // second click within one long frame), in order; empty in most frames. The event system notes what each was
    // made on.
    static const std::vector<Vector2>& KeptPresses();
    static void Reset();  // all state and queues; Engine::Reset calls it
    // Installs the input phase (input state, then the event system); done on first use of the input calls.
    static void Install();
};

}  // namespace engine
