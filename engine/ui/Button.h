#pragma once
// A clickable widget: onClick runs when the pointer goes down and up on it (no drag between) while it is
// interactable. Owned by its GameObject; listeners run in the input phase.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    ENGINE_FIELDS_WITH_BASE(Button, Selectable)

    void OnPointerClick(PointerEventData& event) override;
    // Clicks it as the pointer would (when interactable).
    void Press();
};

}  // namespace engine
