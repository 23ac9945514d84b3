#pragma once
// No window and no sleeping: every frame covers a fixed step (1/30 s unless set, or 1 / the target frame rate
// when Application::targetFrameRate is positive), so a minute of play runs in milliseconds.

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    static constexpr float DefaultStep = 1.0f / 30.0f;

    Kind GetKind() const override { return Kind::Headless; }
    float NextDeltaTime() override;

    void SetStep(float seconds) { step = seconds; }  // 0 or less: back to the default rules

private:
    float step = 0;
};

}  // namespace engine
