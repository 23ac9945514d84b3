#pragma once
// A count-up on a text: every frame writes m_Format of the number between start and end, by the time since its
// first frame over m_UseTime; at the end calls back with the text and removes itself, leaving the last text.
// A duration of 0 or less ends in its first frame with the end value. The top bar's counters use it.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TextNumberLerp : public engine::Component {
public:
    using ForMatNumber = std::function<std::string(float)>;

    // Finds or adds the component; a running one keeps its start time and drops its earlier callback.
    static TextNumberLerp* TextLerp(engine::GameObject* obj, float start, float end, float time, ForMatNumber format,
                                    std::function<void(engine::Text*)> callback = {});
    void SetInfo(float start, float end, float time, ForMatNumber format, std::function<void(engine::Text*)> callback = {});

    void Start() override;
    void Update() override;

private:
    ForMatNumber m_Format;
    std::function<void(engine::Text*)> m_Callback;
    float m_StartNumber = 0;
    float m_EndNumber = 0;
    float m_UseTime = 0;
    double m_StartTime = 0;
    engine::Ref<engine::Text> m_Text;
    bool done = false;
};
