/*
 * Queues raw input events between frames and turns them into the state that game code reads for
 * one frame. Backend calls append to one list, while injection calls append whole frames to a
 * second queue, of which one entry plays per frame. BeginFrame ends the last frame's edges and
 * finished touches, joins both sources, applies the events through Apply, and leaves a repeated
 * press and what follows it for the next frame. The getters only read the single shared state, so
 * their answers hold still between two BeginFrame calls. The first feed or injection also hooks
 * this into the engine's input phase.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <iterator>
#include <map>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// One record serves all kinds, and each kind reads just the fields it needs; a scroll carries its
// delta in `position`. The brace initializers below fill the fields by place, so a new or moved
// field means changing them too.
struct RawEvent {
    enum class Kind { Key, MouseButton, MouseMove, MouseLeave, Scroll, Text, Touch } kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int button = 0;
    bool down = false;
    Vector2 position;
    std::string text;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
};

struct FingerState {
    Touch touch;
    // Position at the start of the frame, before its events; GetTouch subtracts it to get the
    // frame's delta.
    Vector2 previous;
    bool endPending = false;  // ended in the frame it began: reported as ended in the next frame
};

constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    // `held` lasts from frame to frame, while `down` and `up` are edges that BeginFrame clears.
    std::array<bool, KeyCount> held{}, down{}, up{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mouse, mousePrevious, scroll;
    bool mousePresent = false;  // a motion or button event came since the start or since the mouse left
    std::string typed;
    // Id order gives GetTouch(index) a repeatable order. An ended finger stays here for the frame
    // that reports its end.
    std::map<int, FingerState> fingers;  // real touches by finger id, in id order
    // Holds new backend events and, ahead of them, those the last BeginFrame kept back.
    std::vector<RawEvent> fed;
    std::deque<std::vector<RawEvent>> injected;
    std::vector<Vector2> keptPresses;  // where the left-button and finger presses kept for the next frame were made
    bool installed = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// A code outside the table, negative ones included, lands in slot 0 instead of past the arrays;
// anyKey and anyKeyDown skip that slot.
std::size_t Index(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    return i < KeyCount ? i : 0;
}

void Feed(RawEvent e) {
    Input::Install();
    State().fed.push_back(std::move(e));
}

void Inject(std::vector<RawEvent> frame) {
    Input::Install();
    State().injected.push_back(std::move(frame));
}

RawEvent Move(Vector2 p) { return {RawEvent::Kind::MouseMove, KeyCode::None, 0, false, p, {}, 0, {}}; }
RawEvent Button(bool down, Vector2 p) { return {RawEvent::Kind::MouseButton, KeyCode::None, 0, down, p, {}, 0, {}}; }
RawEvent Key(KeyCode k, bool down) { return {RawEvent::Kind::Key, k, 0, down, {}, {}, 0, {}}; }

// Sets an edge only on a real change, so a repeated down from a key that is already held is no new
// press. A down and an up in the same frame leave both edges set and `held` false, so a quick tap
// still shows.
void Press(bool& held, bool& down, bool& up, bool pressed) {
    if (pressed && !held) down = true;
    if (!pressed && held) up = true;
    held = pressed;
}

// Began replaces whatever entry the finger id had. The other phases need an existing entry and
// must not hide a Began that game code has not read yet.
void ApplyTouch(InputState& s, const RawEvent& e) {
    auto it = s.fingers.find(e.finger);
    if (e.phase == TouchPhase::Began) {
        FingerState f;
        f.touch.fingerId = e.finger;
        f.touch.position = e.position;
        f.touch.phase = TouchPhase::Began;
        f.previous = e.position;
        s.fingers[e.finger] = f;
        return;
    }
    if (it == s.fingers.end()) return;  // a move or end of a finger we never saw begin
    FingerState& f = it->second;
    f.touch.position = e.position;
    if (e.phase == TouchPhase::Moved) {
        // A finger that began and moved in one frame still reports Began, with the newer position.
        if (f.touch.phase != TouchPhase::Began) f.touch.phase = TouchPhase::Moved;
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        // One touch holds one phase per frame, so the end waits for the next BeginFrame; otherwise
        // a short tap would show no Began at all.
        if (f.touch.phase == TouchPhase::Began)
            f.endPending = true;
        else
            f.touch.phase = e.phase;
    }
}

void Apply(InputState& s, const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::Kind::Key: {
            std::size_t k = Index(e.key);
            Press(s.held[k], s.down[k], s.up[k], e.down);
            break;
        }
        case RawEvent::Kind::MouseButton: {
            if (e.button < 0 || e.button > 2) break;
            auto b = static_cast<std::size_t>(e.button);
            s.mouse = e.position;
            s.mousePresent = true;
            bool held = s.mouseHeld[b], down = s.mouseDown[b], up = s.mouseUp[b];
            Press(held, down, up, e.down);
            s.mouseHeld[b] = held;
            s.mouseDown[b] = down;
            s.mouseUp[b] = up;
            break;
        }
        case RawEvent::Kind::MouseMove:
            s.mouse = e.position;
            s.mousePresent = true;
            break;
        case RawEvent::Kind::MouseLeave: s.mousePresent = false; break;
        // Adds up, so several wheel steps within one frame all count.
        case RawEvent::Kind::Scroll: s.scroll += e.position; break;
        case RawEvent::Kind::Text: s.typed += e.text; break;
        case RawEvent::Kind::Touch: ApplyTouch(s, e); break;
    }
}

// Events of one key, mouse button or finger, and whether each starts or ends a press.
struct PressKind {
    // Numbers keys, buttons and fingers in one range: keys from 0, buttons 0 to 2 from KeyCount,
    // finger n at KeyCount + 3 + n. The left button and finger 0 thus count as different sources.
    int source = -1;  // -1: none (moves, text, scroll)
    bool starts = false, ends = false;
};

PressKind KindOf(const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::Kind::Key: return {static_cast<int>(Index(e.key)), e.down, !e.down};
        case RawEvent::Kind::MouseButton:
            return {static_cast<int>(KeyCount) + e.button, e.down, !e.down};
        case RawEvent::Kind::Touch:
            return {static_cast<int>(KeyCount) + 3 + e.finger, e.phase == TouchPhase::Began,
                    e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled};
        default: return {};
    }
}

// How many of the events make this frame: up to a release that a press of the same key, button or finger
// follows, so that press, and what came with it (the move to where it is made), starts the next frame.
std::size_t FrameCut(const std::vector<RawEvent>& events) {
    // For down, up, move, down, up of one button, the release at i = 1 finds the press at j = 3
    // and the result is 2: this frame gets the first click, the next one the move and the second
    // click. The cut is at least 1 when there are events, so kept events cannot block the queue.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PressKind end = KindOf(events[i]);
        if (end.source < 0 || !end.ends) continue;
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            const PressKind next = KindOf(events[j]);
            if (next.source == end.source && next.starts) return i + 1;
        }
    }
    return events.size();
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().up[Index(key)]; }
bool Input::anyKey() {
    for (std::size_t i = 1; i < KeyCount; ++i)
        if (State().held[i]) return true;
    return State().mouseHeld[0] || State().mouseHeld[1] || State().mouseHeld[2];
}
bool Input::anyKeyDown() {
    for (std::size_t i = 1; i < KeyCount; ++i)
        if (State().down[i]) return true;
    return State().mouseDown[0] || State().mouseDown[1] || State().mouseDown[2];
}
// Refers to the live buffer, which the next BeginFrame clears; copy it to keep the text longer.
const std::string& Input::inputString() { return State().typed; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && State().mouseHeld[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && State().mouseDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && State().mouseUp[static_cast<std::size_t>(b)]; }
Vector2 Input::mousePosition() { return State().mouse; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }
bool Input::mousePresent() { return State().mousePresent; }

int Input::touchCount() {
    InputState& s = State();
    if (!s.fingers.empty()) return static_cast<int>(s.fingers.size());
    // On the release frame the button is no longer held, so mouseUp keeps the touch alive for its
    // Ended phase. Real fingers, when there are any, replace the simulated one.
    return simulateTouchWithMouse && (s.mouseHeld[0] || s.mouseUp[0]) ? 1 : 0;
}

int Input::fingerCount() { return static_cast<int>(State().fingers.size()); }

Touch Input::GetTouch(int index) {
    InputState& s = State();
    if (index < 0 || index >= touchCount()) return {};
    if (!s.fingers.empty()) {
        auto it = s.fingers.begin();
        std::advance(it, index);
        Touch t = it->second.touch;
        t.deltaPosition = t.position - it->second.previous;
        return t;
    }
    Touch t;
    t.fingerId = 0;
    t.position = s.mouse;
    t.deltaPosition = s.mouse - s.mousePrevious;
    // Began is tested first, so a press that came with a move still reports Began.
    t.phase = s.mouseDown[0]                     ? TouchPhase::Began
              : s.mouseUp[0]                     ? TouchPhase::Ended
              : t.deltaPosition != Vector2::Zero() ? TouchPhase::Moved
                                                 : TouchPhase::Stationary;
    return t;
}

void Input::FeedKey(KeyCode key, bool down) { Feed(Key(key, down)); }
void Input::FeedMouseButton(int button, bool down, Vector2 p) {
    RawEvent e = Button(down, p);
    // Button() builds a left-button event, so the real number is set afterwards.
    e.button = button;
    Feed(e);
}
void Input::FeedMouseMove(Vector2 p) { Feed(Move(p)); }
void Input::FeedMouseLeave() { Feed({RawEvent::Kind::MouseLeave, KeyCode::None, 0, false, {}, {}, 0, {}}); }
void Input::FeedScroll(Vector2 delta) { Feed({RawEvent::Kind::Scroll, KeyCode::None, 0, false, delta, {}, 0, {}}); }
void Input::FeedText(std::string_view utf8) {
    Feed({RawEvent::Kind::Text, KeyCode::None, 0, false, {}, std::string(utf8), 0, {}});
}
void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 p) {
    Feed({RawEvent::Kind::Touch, KeyCode::None, 0, false, p, {}, fingerId, phase});
}

void Input::InjectTap(Vector2 p) {
    Inject({Move(p), Button(true, p)});
    Inject({Button(false, p)});
}

void Input::InjectDrag(Vector2 from, Vector2 to, int frames) {
    // At least one move, which also keeps the division below from being by zero.
    frames = std::max(1, frames);
    Inject({Move(from), Button(true, from)});
    // From x = 0 to 100 with 4 frames the moves are at 25, 50, 75 and 100; with the down and the
    // up the drag takes six frames.
    for (int i = 1; i <= frames; ++i)
        Inject({Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)))});
    Inject({Button(false, to)});
}

void Input::InjectKey(KeyCode key) {
    Inject({Key(key, true)});
    Inject({Key(key, false)});
}

void Input::InjectText(std::string_view utf8) {
    Inject({{RawEvent::Kind::Text, KeyCode::None, 0, false, {}, std::string(utf8), 0, {}}});
}

bool Input::InjectTapOn(std::string_view path) {
    GameObject* target = GameObject::Find(path);
    if (!target) {
        Console::Warning("InjectTapOn '" + std::string(path) + "': no active object by that name or path");
        return false;
    }
    // The point is worked out now, not when the tap plays: frames already queued run first, and if
    // they move the object the tap still goes to the old place.
    auto point = UiSystem::ScreenCenterOf(*target);
    if (!point) {
        Console::Warning("InjectTapOn '" + std::string(path) + "': the object has no RectTransform under a canvas");
        return false;
    }
    InjectTap(*point);
    return true;
}

int Input::PendingInjectedFrames() { return static_cast<int>(State().injected.size()); }

void Input::BeginFrame() {
    InputState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.scroll = {};
    s.typed.clear();
    // Taken before the new events are applied, so the simulated touch's delta covers all of this
    // frame's movement.
    s.mousePrevious = s.mouse;
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        FingerState& f = it->second;
        // The end was readable for one whole frame, so the finger can go now.
        if (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled) {
            it = s.fingers.erase(it);
            continue;
        }
        f.previous = f.touch.position;
        // A finger that began and ended in frame 1 reports Began there, Ended in frame 2, and is
        // erased in frame 3.
        f.touch.phase = f.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        f.endPending = false;
        ++it;
    }
    std::vector<RawEvent> events = std::move(s.fed);
    s.fed.clear();
    // The injected step comes after the fed events, and just one is taken per frame, so a scripted
    // down and up stay in separate frames.
    if (!s.injected.empty()) {
        for (auto& e : s.injected.front()) events.push_back(std::move(e));
        s.injected.pop_front();
    }
    // A frame holds one click per key, button or finger: a second one that came within one long frame (from
    // the events after the first release) is kept for the next frame, so it counts.
    const std::size_t cut = FrameCut(events);
    for (std::size_t i = 0; i < cut; ++i) Apply(s, events[i]);
    // Rebuilt each frame and read from `events` before the move below empties them. Only presses
    // that can act as a pointer are noted: the left button and fingers.
    s.keptPresses.clear();
    for (std::size_t i = cut; i < events.size(); ++i) {
        const RawEvent& e = events[i];
        if ((e.kind == RawEvent::Kind::MouseButton && e.button == 0 && e.down) ||
            (e.kind == RawEvent::Kind::Touch && e.phase == TouchPhase::Began))
            s.keptPresses.push_back(e.position);
    }
    // The kept events go back to the front of the queue, so what is fed before the next frame
    // follows them in order.
    s.fed.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(cut)),
                 std::make_move_iterator(events.end()));
}

const std::vector<Vector2>& Input::KeptPresses() { return State().keptPresses; }

void Input::Reset() {
    // The hooks outlive the state. If the flag were lost, the next feed would add them again, and
    // a second BeginFrame in a frame would clear the edges the first had just set.
    bool installed = State().installed;
    State() = InputState{};
    State().installed = installed;
}

void Input::Install() {
    InputState& s = State();
    if (s.installed) return;
    s.installed = true;
    // Frame order: see engine/README.md, "One frame" (input state first, then pointer events to the UI).
    Engine::AddPhaseHook(FramePhase::Input, [] {
        // EventSystem::Process must come second, so that it sees this frame's presses and not the
        // last one's.
        Input::BeginFrame();
        EventSystem::Process();
    });
    Engine::AddResetHook([] {
        Input::Reset();
        EventSystem::Reset();
    });
}

}  // namespace engine
