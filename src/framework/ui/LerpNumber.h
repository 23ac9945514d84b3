#pragma once
// Interpolates a number from m_Start to m_End over m_UseTime seconds of scaled time and reports it every frame to
// an int and a float callback; loops ping-pong or from the start, or (None) reports m_End once more and removes
// itself. The timing starts on its first frame; a later Lerp on the same object keeps that start.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class GameObject;
}

class LerpNumber : public engine::Component {
public:
    enum class LoopType { None = 0, PingPong = 1, Reset = 2 };

    static void Lerp(engine::GameObject* obj, std::int32_t start, std::int32_t end, float time,
                     std::function<void(std::int32_t)> callback, LoopType type = LoopType::None);
    static void Lerp(engine::GameObject* obj, float start, float end, float time, std::function<void(float)> callback,
                     LoopType type = LoopType::None);
    static LerpNumber* AddConpment(engine::GameObject* obj, float start, float end, float time,
                                   std::function<void(float)> callback, LoopType type = LoopType::None);

    float m_Start = 0;
    float m_End = 0;
    float m_UseTime = 0;  // seconds of one pass
    double m_StartTime = 0;
    LoopType m_Type = LoopType::None;
    float m_TempValue = 0;  // the last value reported
    std::function<void(std::int32_t)> intCallback;
    std::function<void(float)> floatCallback;
    ENGINE_FIELDS(LerpNumber, m_Start, m_End, m_UseTime, m_Type)

    void Start() override;
    void Update() override;

private:
    void Report(float value);
};
ENGINE_ENUM(LerpNumber::LoopType, None, PingPong, Reset)
