#pragma once
// Forwards the drag events of its object to three callbacks, each given the object and the pointer's screen
// position (pixels, z 0). A callback left empty is skipped.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"

struct DragEventParm {
    engine::GameObject* target = nullptr;
    engine::Vector3 position;
};

class DragEventListener : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    std::function<void(const DragEventParm&)> onBeginDrag;
    std::function<void(const DragEventParm&)> onDrag;
    std::function<void(const DragEventParm&)> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& event) override { Raise(onBeginDrag, event); }
    void OnDrag(engine::PointerEventData& event) override { Raise(onDrag, event); }
    void OnEndDrag(engine::PointerEventData& event) override { Raise(onEndDrag, event); }

private:
    void Raise(const std::function<void(const DragEventParm&)>& callback, const engine::PointerEventData& event) {
        if (callback) callback({&gameObject(), {event.position.x, event.position.y, 0}});
    }
};
