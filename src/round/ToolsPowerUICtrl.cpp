#include "round/ToolsPowerUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ToolsPowerUICtrl::Awake() {
    s_instance = engine::Ref<ToolsPowerUICtrl>(this);
    if (engine::Transform* icon = transform().Find("Background/Image"))
        m_powerIcon = engine::Ref<engine::GameObject>(&icon->gameObject());
}
