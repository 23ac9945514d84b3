#pragma once
// Base of the tool power meter: here only its icon, the point a used tool flies from to its cell. The meter's
// charging and firing come with the room's overlays. A component of the meter's object; the static instance
// is the one created last while it lives. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ToolsPowerUICtrl : public engine::Component {
public:
    static ToolsPowerUICtrl* instance() { return s_instance.Get(); }

    engine::GameObject* powerIcon() const { return m_powerIcon.Get(); }  // "Background/Image"

    void Awake() override;

private:
    static inline engine::Ref<ToolsPowerUICtrl> s_instance;
    engine::Ref<engine::GameObject> m_powerIcon;
};
