#pragma once
// A flip-book of child objects: shows one direct child at a time, switching every m_TimeInterval seconds of
// scaled time, for ever. The round's 3-2-1 countdown (1 s) and tool effects (0.2 s) add it at run time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class UIAnimation : public engine::Component {
public:
    float m_TimeInterval = 0.05f;  // seconds per child
    ENGINE_FIELDS(UIAnimation, m_TimeInterval)

    // Restarts the counter: the next switch shows child 1 whatever is shown now.
    void Play();
    // Shows child index mod count and hides the one before it.
    void ShowIndex(int index);

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::GameObject>> m_Children;
    int m_CurFrameIndex = 0;
    float m_StartTime = 0;  // seconds gathered towards the next switch
};
