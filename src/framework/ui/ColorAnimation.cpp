/*
 * Fades a graphic's colour or a canvas group's alpha by interpolating from values captured in
 * Start to a target given through SetInfor. The static calls reuse a component already on the
 * object, so a second call replaces the target, duration and loop type of a running fade. Update
 * writes the value for the current time and, once it equals the target, EndPass swaps the ends,
 * restarts or removes the component. Start has to run before Update, which reads the references
 * and start values it fills.
 */
#include "framework/ui/ColorAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

ColorAnimation* FindOrAdd(engine::GameObject* target) {
    if (auto* existing = target->GetComponent<ColorAnimation>()) return existing;
    return &target->AddComponent<ColorAnimation>();
}

bool ApproximatelyEqual(engine::Color a, engine::Color b) {
    return engine::Approximately(a.r, b.r) && engine::Approximately(a.g, b.g) && engine::Approximately(a.b, b.b) &&
           engine::Approximately(a.a, b.a);
}

}  // namespace

void ColorAnimation::ColorTo(engine::GameObject* target, engine::Color color, float time, LoopType loopType) {
    // A zero or negative time leaves the target untouched; it does not jump to the end colour.
    if (!target || time <= 0) return;
    FindOrAdd(target)->SetInfor(color, time, loopType, false);
}

void ColorAnimation::OnlyCanvasGroup(engine::GameObject* target, float alpha, float time, LoopType loopType) {
    if (!target || time <= 0) return;
    // Only the alpha of this colour is read in canvas group mode; the white is filler.
    FindOrAdd(target)->SetInfor(engine::Color(1, 1, 1, alpha), time, loopType, true);
}

void ColorAnimation::DestroyColorAnimation(engine::GameObject* target, bool isCover) {
    auto* fade = target ? target->GetComponent<ColorAnimation>() : nullptr;
    if (!fade) return;
    if (isCover) fade->Cover();
    engine::DestroyImmediate(fade);
}

void ColorAnimation::SetInfor(engine::Color color, float time, LoopType loopType, bool isOnlyCanvasGroup) {
    m_EndColor = color;
    m_Time = time;
    m_LoopType = loopType;
    m_isOnlycanvaGroup = isOnlyCanvasGroup;
}

// Does nothing before Start, when m_Image is still empty. m_ImageColor is written only in Start,
// so the swaps of a ping-pong do not change what is restored.
void ColorAnimation::Cover() {
    if (auto* graphic = m_Image.Get()) graphic->color = m_ImageColor;
}

void ColorAnimation::Start() {
    started = true;
    m_CanVansGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    if (m_isOnlycanvaGroup && !m_CanVansGroup) {
        engine::Destroy(this);
        return;
    }
    engine::Graphic* graphic = GetComponent<engine::Image>();
    if (!graphic) graphic = GetComponent<engine::Text>();
    m_Image = engine::Ref<engine::Graphic>(graphic);
    if (!graphic && !m_CanVansGroup) {
        engine::Destroy(this);
        return;
    }
    if (graphic) m_StartColor = m_ImageColor = graphic->color;
    if (auto* group = m_CanVansGroup.Get()) m_StartAlpha = group->alpha;
    m_StartTime = engine::Time::time;
}

// started is false until Start has run, so an enable before that leaves a new fade in place.
void ColorAnimation::OnEnable() {
    // A one-shot fade interrupted by a hide does not resume: the window shows its final state instead.
    if (started && m_LoopType == LoopType::None) engine::Destroy(this);
}

void ColorAnimation::Update() {
    // With m_Time 0.5, a frame 0.125 s after the start gives t = 0.25. t is not limited to 1 here,
    // so the end tests below need Lerp to stop at the target.
    float t = m_Time > 0 ? static_cast<float>(engine::Time::time - m_StartTime) / m_Time : 1.0f;
    if (m_isOnlycanvaGroup) {
        auto* group = m_CanVansGroup.Get();
        if (!group) {
            engine::Destroy(this);
            return;
        }
        group->alpha = engine::Lerp(m_StartAlpha, m_EndColor.a, t);
        if (group->alpha == m_EndColor.a) EndPass();
        return;
    }
    auto* graphic = m_Image.Get();
    if (!graphic) {
        engine::Destroy(this);
        return;
    }
    graphic->color = engine::Color::Lerp(m_StartColor, m_EndColor, t);
    // A canvas group on the same object follows the graphic's alpha, so what it covers fades
    // along.
    if (auto* group = m_CanVansGroup.Get()) group->alpha = graphic->color.a;
    if (ApproximatelyEqual(graphic->color, m_EndColor)) EndPass();
}

void ColorAnimation::EndPass() {
    switch (m_LoopType) {
    case LoopType::PingPong:
        // A fade from alpha 1 to 0 runs from 0 to 1 on the next pass; restarting the clock brings
        // t back to 0.
        if (m_isOnlycanvaGroup) {
            float end = m_EndColor.a;
            m_EndColor.a = m_StartAlpha;
            m_StartAlpha = end;
        } else {
            std::swap(m_StartColor, m_EndColor);
        }
        m_StartTime = engine::Time::time;
        break;
    case LoopType::Reset:
        // The start value goes back in the same Update that reached the target. In colour mode a
        // canvas group gets its alpha back only on the next Update.
        if (m_isOnlycanvaGroup) {
            if (auto* group = m_CanVansGroup.Get()) group->alpha = m_StartAlpha;
        } else if (auto* graphic = m_Image.Get()) {
            graphic->color = m_StartColor;
        }
        m_StartTime = engine::Time::time;
        break;
    case LoopType::None:
        engine::Destroy(this);
        break;
    }
}
