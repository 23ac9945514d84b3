/*
 * Runs a timed number on a component attached to the target object. The static calls find or add
 * that component and fill in its fields; Update then turns elapsed time into a value, passes it to
 * Report and decides at the end of a pass whether to remove the component or begin again.
 */
#include "framework/ui/LerpNumber.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

LerpNumber* LerpNumber::AddConpment(engine::GameObject* obj, float start, float end, float time,
                                    std::function<void(float)> callback, LoopType type) {
    if (!obj) return nullptr;
    LerpNumber* lerp = obj->GetComponent<LerpNumber>();
    if (!lerp) lerp = &obj->AddComponent<LerpNumber>();
    lerp->m_Start = start;
    lerp->m_End = end;
    lerp->m_UseTime = time;
    lerp->floatCallback = std::move(callback);
    lerp->m_Type = type;
    return lerp;
}

void LerpNumber::Lerp(engine::GameObject* obj, std::int32_t start, std::int32_t end, float time,
                      std::function<void(std::int32_t)> callback, LoopType type) {
    // The empty float callback replaces any left by an earlier call on the same component.
    if (LerpNumber* lerp = AddConpment(obj, static_cast<float>(start), static_cast<float>(end), time, {}, type))
        lerp->intCallback = std::move(callback);
}

void LerpNumber::Lerp(engine::GameObject* obj, float start, float end, float time, std::function<void(float)> callback,
                      LoopType type) {
    AddConpment(obj, start, end, time, std::move(callback), type);
}

void LerpNumber::Start() { m_StartTime = engine::Time::time; }

void LerpNumber::Report(float value) {
    m_TempValue = value;
    // Halves go to the even neighbour in the default rounding mode: from 10 to 20 over 2 seconds,
    // 0.5 s gives 12.5, reported as 12.
    if (intCallback) intCallback(static_cast<std::int32_t>(std::nearbyint(value)));
    if (floatCallback) floatCallback(value);
}

void LerpNumber::Update() {
    auto elapsed = static_cast<float>(engine::Time::time - m_StartTime);
    // A pass of no length is over at once (dividing by it would report NaN).
    float t = m_UseTime > 0 ? elapsed / m_UseTime : 1.0f;
    Report(engine::Lerp(m_Start, m_End, t));
    if (elapsed < m_UseTime) return;
    switch (m_Type) {
    case LoopType::None:
        // The last frame rarely lands exactly on m_UseTime, so the exact end value is reported
        // before removal.
        Report(m_End);
        engine::Destroy(this);
        break;
    case LoopType::PingPong:
        m_TempValue = m_End;
        // Swapping the ends makes the next pass run back. Its clock starts at this frame, so time
        // past the end of the old pass is dropped.
        std::swap(m_Start, m_End);
        m_StartTime = engine::Time::time;
        break;
    case LoopType::Reset:
        m_StartTime = engine::Time::time;
        break;
    }
}
