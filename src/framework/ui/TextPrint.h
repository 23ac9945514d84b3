#pragma once
// Types its text out character by character over m_UseTime seconds (2 by default) with the typing sound, then
// calls back and removes itself. Placed on a text of a window template, it types the authored text when shown.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TextPrint : public engine::Component {
public:
    // Nothing when obj has no text.
    static TextPrint* TextLerp(engine::GameObject* obj, std::string text, float time, std::function<void()> callback = {});
    void SetInfo(std::string text, float time, std::function<void()> callback = {});

    float m_UseTime = 2.0f;
    ENGINE_FIELDS(TextPrint, m_UseTime)

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::function<void()> m_Callback;
    float m_StartTime = 0;  // seconds typed so far
    std::u16string m_String;  // counted in 16-bit units, as the texts were written
    int m_CharCount = 0;
    engine::Ref<engine::Text> m_Text;
    bool done = false;
};
