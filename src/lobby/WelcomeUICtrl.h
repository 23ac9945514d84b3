#pragma once
// The first-run welcome: the player accepts the terms of service and the privacy policy, or leaves the app.
// Not a window of the window manager: Show copies the built-in template under the caller's parent, and the
// pop-up destroys itself after Accept. Shown until "isAcceptPrivateKey" holds 1. Main thread only.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class WelcomeUICtrl : public engine::Component {
public:
    static constexpr std::string_view resPath = "CommonTools/WelcomeUI";
    static constexpr std::string_view isAcceptPrivateKey = "isAcceptPrivateKey";  // int, 1 once accepted

    static bool isAcceptPrivate();
    // Calls back with true at once when the terms were accepted before; else shows the pop-up under tfParent
    // and calls back with true after Accept. Closing quits the app, so false is never given.
    static void Show(engine::Transform* tfParent, std::function<void(bool)> callback);

    void Start() override;

private:
    void OnAccept();
    void OnTerms();
    void OnPrivacy();
    void OnClose();
    void Finish();

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _termsButton;
    engine::Ref<engine::Button> _privacyPolicy;
    engine::Ref<engine::Button> _closeUI;
    std::function<void(bool)> _onfinish;
    PopupView::Once accepted;  // Accept answers once; a second press during the close does nothing
};
