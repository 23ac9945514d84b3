#include "round/RoundWindows.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

void RoundWindows::ShowCharge(std::int32_t tab) {
    OpenWith(UIType::GameChargeUI, ChargeType, {{"chargetType", tab}});
}

void RoundWindows::ShowHowToPlay(std::int32_t level, bool isAuto) {
    OpenWith(UIType::BingoRuluerUI, RulerType, {{"Level", level}, {"isAutoOpen", isAuto}});
}

engine::GameObject* RoundWindows::OpenWith(const GameAsset& asset, std::string_view typeName,
                                           const nlohmann::json& settings) {
    engine::GameObject* opened = nullptr;
    UIManager::instance()->OpenUI(asset, {}, [&](engine::GameObject* window) {
        opened = window;
        if (!window) return;
        for (int i = 0; i < window->componentCount(); ++i) {
            engine::Component* component = window->GetComponentAt(i);
            if (component && component->IsAlive() && component->TypeName() == typeName) {
                engine::ComponentRegistry::ApplySettings(*component, settings, window);
                break;
            }
        }
    });
    return opened;
}
