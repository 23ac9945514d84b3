#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider (no drag threshold).
// It stretches fillRect from the start to the value and puts handleRect at the value, both by their anchors in
// their parent. onValueChanged runs with each new value. Owned by its GameObject.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    static constexpr auto Fields() {
        return std::tuple_cat(FieldsOf<Selectable>(),
                              std::make_tuple(Field{"fillRect", &Slider::fillRect}, Field{"handleRect", &Slider::handleRect},
                                              Field{"direction", &Slider::direction}, Field{"minValue", &Slider::minValue},
                                              Field{"maxValue", &Slider::maxValue},
                                              Field{"wholeNumbers", &Slider::wholeNumbers},
                                              Field{"value", &Slider::current}));
    }

    float value() const { return current; }
    void SetValue(float value);  // clamped (and rounded with wholeNumbers); runs onValueChanged on a change
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;

    void Awake() override;
    void LateUpdate() override;  // keeps fill and handle on the value

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& event);
    float Clamped(float value) const;

    float current = 0;
};
ENGINE_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

}  // namespace engine
