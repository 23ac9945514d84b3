#pragma once
// Fades its object's image (else its text) to a colour, or only its canvas group's alpha, over m_Time seconds of
// scaled time; then ping-pongs, restarts, or (None) removes itself leaving the end colour. A second start while it
// runs keeps its timing and start colour. Windows fade in and out with it.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Graphic;
}  // namespace engine

class ColorAnimation : public engine::Component {
public:
    enum class LoopType { PingPong = 0, Reset = 1, None = 2 };

    static void ColorTo(engine::GameObject* target, engine::Color color, float time, LoopType loopType = LoopType::None);
    static void OnlyCanvasGroup(engine::GameObject* target, float alpha, float time, LoopType loopType = LoopType::None);
    // With isCover the graphic gets back the colour it had before the fade.
    static void DestroyColorAnimation(engine::GameObject* target, bool isCover = false);

    void SetInfor(engine::Color color, float time, LoopType loopType = LoopType::None, bool isOnlyCanvasGroup = false);
    void Cover();

    engine::Color m_EndColor = engine::Color::White();
    float m_Time = 0;
    LoopType m_LoopType = LoopType::None;
    ENGINE_FIELDS(ColorAnimation, m_EndColor, m_Time, m_LoopType)

    void Start() override;
    void Update() override;
    void OnEnable() override;

private:
    void EndPass();

    engine::Ref<engine::Graphic> m_Image;
    engine::Color m_StartColor = engine::Color::White();
    double m_StartTime = 0;
    engine::Color m_ImageColor = engine::Color::White();
    engine::Ref<engine::CanvasGroup> m_CanVansGroup;
    bool m_isOnlycanvaGroup = false;
    float m_StartAlpha = 1;
    bool started = false;  // `temp` of the original: set once it has started
};
ENGINE_ENUM(ColorAnimation::LoopType, PingPong, Reset, None)
