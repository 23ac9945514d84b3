#pragma once
// The engine's scroll view with two parameterless events, raised after its own handling when the player starts
// and ends dragging it. The lobby's room map listens to the begin event.

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

class ScrollRectExtent : public engine::ScrollRect {
public:
    engine::UiEvent<> onBeginDrag;
    engine::UiEvent<> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& event) override {
        ScrollRect::OnBeginDrag(event);
        onBeginDrag.Invoke();
    }
    void OnEndDrag(engine::PointerEventData& event) override {
        ScrollRect::OnEndDrag(event);
        onEndDrag.Invoke();
    }
};
