#include "engine/input/EventSystem.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPartCache.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr float DoubleClickSeconds = 0.3f;

// What the mouse's last hit test saw: the UI as of these versions.
struct UiSeen {
    std::uint64_t scene = 0, layout = 0, passes = 0;
    bool valid = false;
    bool operator==(const UiSeen&) const = default;
};

UiSeen UiNow() {
    return {detail::SceneAccess::ChangeVersion(), detail::LayoutVersion(), UiSystem::layoutPassCount(), true};
}

// A press that Input kept for the next frame and what lay topmost where it was made, as the frame that kept it
// saw the UI.
struct KeptPress {
    Ref<GameObject> madeOn;
    bool hitSomething = false;
};

struct EventState {
    std::map<int, PointerEventData> pointers;  // -1 mouse, else finger id
    Ref<GameObject> selected;
    UiSeen mouseSaw;
    std::vector<KeptPress> kept;  // for the next frame's presses, in order
    bool pressOnGone = false;     // this frame's
};

EventState& State() {
    static EventState state;
    return state;
}

GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

void HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it)
            EventSystem::Execute<IPointerExitHandler>(it->Get(), [&](auto& h) { h.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    GameObject* common = CommonAncestor(old, newEnter);
    for (GameObject* t = old; t && t != common; t = t->parent()) {
        EventSystem::Execute<IPointerExitHandler>(t, [&](auto& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r; });
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
        EventSystem::Execute<IPointerEnterHandler>(t, [&](auto& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(t);
    }
}

void Press(PointerEventData& data, GameObject* current, bool isTouch) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anywhere but the selection (or its selectable parent) drops the selection.
    GameObject* selectable = EventSystem::GetEventHandler<ISelectHandler>(current);
    if (selectable != EventSystem::currentSelectedGameObject()) EventSystem::SetSelectedGameObject(nullptr);

    if (isTouch) HandleEnterExit(data, current);

    GameObject* pressed = EventSystem::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(current);

    auto now = static_cast<float>(Time::unscaledTime);
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < DoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(current);
    data.pointerDrag = Ref<GameObject>(EventSystem::GetEventHandler<IDragHandler>(current));
    if (GameObject* drag = data.pointerDrag.Get())
        EventSystem::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Something came over the press where it was made before its release (a pop-up opening as the player clicks):
// every hit above the press's handler at the release was not under the pointer at the press.
bool CoveredSincePress(const PointerEventData& data, GameObject* pressed, const std::vector<RaycastResult>& hits) {
    if (!pressed || data.dragging) return false;
    const float threshold = EventSystem::pixelDragThreshold;
    if ((data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold) return false;
    for (const RaycastResult& hit : hits) {
        if (EventSystem::GetEventHandler<IPointerClickHandler>(hit.gameObject) == pressed) return true;
        for (const Ref<GameObject>& before : data.pressHits)
            if (before.Get() == hit.gameObject) return false;
    }
    return false;
}

void Release(PointerEventData& data, GameObject* current, const std::vector<RaycastResult>& hits, bool isTouch) {
    GameObject* pressed = data.pointerPress.Get();
    EventSystem::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* upHandler = EventSystem::GetEventHandler<IPointerClickHandler>(current);
    // The click goes to what it was pressed on: a window that opened over it meanwhile does not take it.
    if (pressed && (pressed == upHandler || CoveredSincePress(data, pressed, hits)) && data.eligibleForClick)
        EventSystem::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        EventSystem::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.dragging = false;
    data.pointerDrag.Reset();
    data.pressHits.clear();
    if (isTouch) HandleEnterExit(data, nullptr);
}

void Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = EventSystem::pixelDragThreshold;
        bool far = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            EventSystem::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        // The drag takes over the press: the pressed object is released without a click.
        EventSystem::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if ((drag = data.pointerDrag.Get()))
        EventSystem::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool held, bool isTouch,
                    Vector2 scroll, bool pressMadeOnGone) {
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    auto hits = EventSystem::RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject;

    // The mouse is over what it presses before the press arrives (a tap jumps there and presses in one frame).
    if (!isTouch) HandleEnterExit(data, current);
    if (pressed) {
        Press(data, pressMadeOnGone ? nullptr : current, isTouch);
        data.pressHits.clear();
        if (!pressMadeOnGone)
            for (const RaycastResult& hit : hits) data.pressHits.emplace_back(hit.gameObject);
    }
    if (released) Release(data, current, hits, isTouch);
    if (held && !released) Drag(data);
    if (scroll != Vector2::Zero())
        EventSystem::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    return UiSystem::RaycastAll(screenPosition);
}

bool EventSystem::IsPointerOverGameObject() {
    if (Input::touchCount() == 0 && !Input::mousePresent()) return false;  // no pointer over the window
    Vector2 p = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    return !RaycastAll(p).empty();
}

GameObject* EventSystem::currentSelectedGameObject() { return State().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    EventState& s = State();
    GameObject* old = s.selected.Get();
    if (old == selected) return;
    s.selected = Ref<GameObject>(selected);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<Ref<Component>> EventSystem::HandlersOn(GameObject& target) {
    std::vector<Ref<Component>> out;
    out.reserve(static_cast<std::size_t>(target.componentCount()));
    for (int i = 0; i < target.componentCount(); ++i)
        if (Component* c = target.GetComponentAt(i); c && c->IsAlive()) out.emplace_back(c);
    return out;
}

namespace {

void ProcessPointers(EventState& s, const std::vector<KeptPress>& kept) {
    // A press kept from a long frame goes to what it was made on: when that has gone since (a pop-up that closed
    // in that frame), the press reaches nothing rather than what lay beneath.
    std::size_t nextKept = 0;
    auto madeOnGone = [&](bool pressed) {
        if (!pressed || nextKept >= kept.size()) return false;
        const KeptPress& k = kept[nextKept++];
        GameObject* madeOn = k.madeOn.Get();
        const bool gone = k.hitSomething && !(madeOn && madeOn->activeInHierarchy());
        s.pressOnGone = s.pressOnGone || gone;
        return gone;
    };
    if (Input::fingerCount() > 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            PointerEventData& data = s.pointers[t.fingerId];
            data.pointerId = t.fingerId;
            bool pressed = t.phase == TouchPhase::Began;
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            if (pressed) data.position = t.position;
            ProcessPointer(data, t.position, pressed, released, true, true, {}, madeOnGone(pressed));
        }
        return;
    }
    PointerEventData& mouse = s.pointers[-1];
    mouse.pointerId = -1;
    Vector2 position = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0) || down;
    Vector2 scroll = Input::mouseScrollDelta();
    if (!down && !up && !held && scroll == Vector2::Zero()) {
        // A mouse that is not over the window hovers nothing: it leaves what it was over and is not hit-tested
        // until a real event brings it back.
        if (!Input::mousePresent()) {
            if (mouse.pointerEnter || !mouse.hovered.empty()) HandleEnterExit(mouse, nullptr);
            mouse.pointerCurrentRaycast = {};
            mouse.delta = {};
            mouse.scrollDelta = {};
            s.mouseSaw = {};
            return;
        }
        // A resting mouse over a UI that has not changed would hit what it hit last frame: keep that.
        if (position == mouse.position && s.mouseSaw == UiNow()) {
            mouse.delta = {};
            mouse.scrollDelta = {};
            return;
        }
    }
    ProcessPointer(mouse, position, down, up, held, false, scroll, madeOnGone(down));
    s.mouseSaw = UiNow();
}

}  // namespace

bool EventSystem::IsPressOnGone() { return State().pressOnGone; }

void EventSystem::Process() {
    State().pressOnGone = false;
    if (!enabled) return;
    UiSystem::UpdateLayout();
    EventState& s = State();
    const std::vector<KeptPress> keptForNow = std::exchange(s.kept, {});
    // Noted before this frame's clicks act and its updates and delays run: the UI the player saw when making the
    // kept press, so a pop-up that this frame closes still takes it.
    for (Vector2 position : Input::KeptPresses()) {
        auto hits = RaycastAll(position);
        s.kept.push_back({Ref<GameObject>(hits.empty() ? nullptr : hits.front().gameObject), !hits.empty()});
    }
    ProcessPointers(s, keptForNow);
}

void EventSystem::Reset() {
    State().pointers.clear();
    State().selected.Reset();
    State().mouseSaw = {};
    State().kept.clear();
    State().pressOnGone = false;
}

}  // namespace engine
