/*
 * Opens windows owned by higher layers, through a hook when one is set and otherwise through the
 * UI manager by asset. OpenWith hands settings to a component of the opened window, while OpenThen
 * ties a continuation to its closing. Callers waiting on a continuation get it even when the
 * window could not be opened.
 */
#include "round/RoundWindows.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/IChargeWindow.h"

void RoundWindows::ShowCharge(std::int32_t tab) {
    if (IChargeWindow::show)
        IChargeWindow::Show(tab);
    else
        OpenWith(UIType::GameChargeUI, ChargeType, {{"chargetType", tab}});
}

void RoundWindows::ShowHowToPlay(std::int32_t level, bool isAuto) {
    OpenWith(UIType::BingoRuluerUI, RulerType, {{"Level", level}, {"isAutoOpen", isAuto}});
}

void RoundWindows::ShowPlayerLevelUpUI(std::int32_t gems, std::int32_t level, Done onClose) {
    if (showLevelUp) {
        showLevelUp(gems, level, std::move(onClose));
        return;
    }
    OpenThen(UIType::BingoTimePayerUpLevel, std::move(onClose));
}

// Without a hook no window is opened here, and done runs before this returns.
void RoundWindows::CheckNewTaskFinish(Done done) {
    if (checkNewTaskFinish) {
        checkNewTaskFinish(std::move(done));
        return;
    }
    if (done) done();
}

void RoundWindows::ShowNewThemeOpen(std::int32_t room, std::function<void(int answer)> answer) {
    if (showNewThemeOpen) {
        showNewThemeOpen(room, std::move(answer));
        return;
    }
    // The plain window reports no choice, so its closing counts as answer 1, Continue; so does a
    // failure to open it.
    OpenThen(UIType::NewThemeOpenUI, [answer] {
        if (answer) answer(1);
    });
}

engine::GameObject* RoundWindows::OpenWith(const GameAsset& asset, std::string_view typeName,
                                           const nlohmann::json& settings) {
    engine::GameObject* opened = nullptr;
    // The callback writes to a local by reference, so this relies on OpenUI running it before
    // returning.
    UIManager::instance()->OpenUI(asset, {}, [&](engine::GameObject* window) {
        opened = window;
        if (!window) return;
        for (int i = 0; i < window->componentCount(); ++i) {
            engine::Component* component = window->GetComponentAt(i);
            // The name must match exactly, and the first living match alone gets the settings.
            // Without a match the window still opens and is returned, just without them.
            if (component && component->IsAlive() && component->TypeName() == typeName) {
                engine::ComponentRegistry::ApplySettings(*component, settings, window);
                break;
            }
        }
    });
    return opened;
}

void RoundWindows::OpenThen(const GameAsset& asset, Done done) {
    bool opened = false;
    UIManager::instance()->OpenUI(asset, {}, [&](engine::GameObject* window) {
        opened = window != nullptr;
        if (!window) return;
        EngineExtention::AddCloseCallback(
            window, EngineExtention::ObjectCallback::Function([done](engine::GameObject*) {
                if (done) done();
            }));
    });
    if (opened) return;
    engine::Console::Warning("The window '" + asset.assetName + "' is not there; going on without it");
    if (done) done();
}
