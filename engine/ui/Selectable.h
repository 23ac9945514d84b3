#pragma once
// Base of the widgets that take the pointer (Button, Toggle, Slider, InputField): interactable (and allowed by
// the canvas groups above), with a colour transition on targetGraphic for the normal, highlighted, pressed,
// selected and disabled states. The pointer callbacks run in the input phase. Owned by its GameObject.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    ENGINE_FIELDS(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                  colorMultiplier)
};

enum class Transition { None, ColorTint };
ENGINE_ENUM(Transition, None, ColorTint)

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the object's own graphic when not given
    ENGINE_FIELDS(Selectable, interactable, transition, colors, targetGraphic)

    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    bool IsPressed() const { return isPointerDown && isPointerInside; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // follows interactable changes

protected:
    void ApplyTransition();
    bool isPointerDown = false;
    bool isPointerInside = false;
    bool hasSelection = false;

private:
    mutable CanvasGroupChain groups;  // the groups above, asked every frame by the transition
};

}  // namespace engine
