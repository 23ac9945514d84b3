/*
 * Drives a number on a text from start to end and hands the text to a callback when the time is
 * up. TextLerp picks or adds the component and fills it, Start fixes the time origin, and Update
 * writes each value.
 */
#include "framework/ui/TextNumberLerp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

TextNumberLerp* TextNumberLerp::TextLerp(engine::GameObject* obj, float start, float end, float time, ForMatNumber format,
                                         std::function<void(engine::Text*)> callback) {
    if (!obj) return nullptr;
    TextNumberLerp* lerp = obj->GetComponent<TextNumberLerp>();
    // A finished component may still be found on the object, so done keeps it from being reused.
    if (!lerp || lerp->done) lerp = &obj->AddComponent<TextNumberLerp>();
    lerp->SetInfo(start, end, time, std::move(format), std::move(callback));
    return lerp;
}

void TextNumberLerp::SetInfo(float start, float end, float time, ForMatNumber format, std::function<void(engine::Text*)> callback) {
    m_StartNumber = start;
    m_EndNumber = end;
    m_UseTime = time;
    m_Format = std::move(format);
    m_Callback = std::move(callback);
}

void TextNumberLerp::Start() {
    m_Text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    m_StartTime = engine::Time::time;
}

void TextNumberLerp::Update() {
    engine::Text* text = m_Text.Get();
    if (done || !text || !m_Format) return;
    auto elapsed = static_cast<float>(engine::Time::time - m_StartTime);
    // A count-up of no length ends at once at its end value.
    float t = m_UseTime > 0 ? elapsed / m_UseTime : 1.0f;
    // From 100 to 200 over 2 seconds, 0.5 seconds in gives t = 0.25 and the number 125.
    text->text = m_Format(engine::Lerp(m_StartNumber, m_EndNumber, t));
    if (m_UseTime > 0 && elapsed <= m_UseTime) return;
    done = true;
    // Moved to a local first, so the call doesn't depend on this component after Destroy.
    auto callback = std::move(m_Callback);
    engine::Destroy(this);
    if (callback) callback(text);
}
