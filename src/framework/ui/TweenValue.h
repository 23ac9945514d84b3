#pragma once
// The value records that TweenRunner interpolates: a colour, a float or an int from a start to a target over a
// duration, each step handed to a callback. Plain values, copied into the routine that runs them.

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

class ITweenValue {
public:
    virtual ~ITweenValue() = default;
    virtual void TweenValue(float percentage) = 0;
    virtual bool ignoreTimeScale() const = 0;
    virtual float duration() const = 0;
    virtual bool ValidTarget() const = 0;
    virtual void Finish() = 0;
};

// Shared fields of the three records.
template <class V>
struct TweenValueBase : ITweenValue {
    std::function<void(V)> m_Target;
    std::function<void()> m_FishCallBack;
    float m_Duration = 0;  // seconds
    bool m_IgnoreTimeScale = false;

    float duration() const override { return m_Duration; }
    bool ignoreTimeScale() const override { return m_IgnoreTimeScale; }
    bool ValidTarget() const override { return static_cast<bool>(m_Target); }
    void Finish() override {
        if (m_FishCallBack) m_FishCallBack();
    }
};

struct ColorTween : TweenValueBase<engine::Color> {
    enum class ColorTweenMode : std::int32_t { All = 0, RGB = 1, Alpha = 2 };

    engine::Color m_StartColor;
    engine::Color m_TargetColor;
    ColorTweenMode m_TweenMode = ColorTweenMode::All;

    // Stored unchecked: an unknown mode interpolates all four channels.
    void SetColorTweenMode(std::int32_t mode) { m_TweenMode = static_cast<ColorTweenMode>(mode); }

    void TweenValue(float percentage) override {
        if (!m_Target) return;
        engine::Color c = engine::Color::Lerp(m_StartColor, m_TargetColor, percentage);
        if (m_TweenMode == ColorTweenMode::RGB) c.a = m_StartColor.a;
        if (m_TweenMode == ColorTweenMode::Alpha) c = m_StartColor.WithAlpha(c.a);
        m_Target(c);
    }
};

struct FloatTween : TweenValueBase<float> {
    float m_StartValue = 0;
    float m_TargetValue = 0;

    void TweenValue(float percentage) override {
        if (m_Target) m_Target(engine::Lerp(m_StartValue, m_TargetValue, percentage));
    }
};

struct IntTween : TweenValueBase<std::int32_t> {
    std::int32_t m_StartValue = 0;
    std::int32_t m_TargetValue = 0;

    // The difference is taken in 32 bits (wrapping as the game's integers do), scaled without clamping and
    // rounded half to even.
    void TweenValue(float percentage) override {
        if (!m_Target) return;
        auto diff = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_TargetValue) - static_cast<std::uint32_t>(m_StartValue));
        float value = static_cast<float>(diff) * percentage + static_cast<float>(m_StartValue);
        m_Target(static_cast<std::int32_t>(std::nearbyint(value)));
    }
};
