#pragma once
// A button that eases to PressScale while pressed and back to its rest scale on release or exit. The rest scale is
// the one it had before its first press, so quick repeated presses never shrink it step by step.

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

class ScaleButton : public engine::Button {
public:
    engine::Vector3 PressScale{1, 1, 1};
    float AniTime = 0.2f;  // seconds of each ease
    ENGINE_FIELDS_WITH_BASE(ScaleButton, engine::Button, PressScale, AniTime)

    engine::Vector3 RestScale() const { return beforeScale.value_or(transform().localScale); }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

private:
    void EaseTo(engine::Vector3 scale);

    std::optional<engine::Vector3> beforeScale;  // taken at the first press
};
