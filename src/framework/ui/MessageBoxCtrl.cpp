/*
 * Shows a modal-style box and passes the pressed button to a callback as true or false. Awake
 * finds the parts and wires the buttons, the action given to OpenUI fills in kind, texts and
 * callback, and Start shows the buttons for that kind. Answer then reports the press, shrinks the
 * content and schedules the close.
 */
#include "framework/ui/MessageBoxCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SchudleManger.h"
#include "framework/ui/JianBianInterCtrl.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr float ScaleTime = 0.3f;

// Gives an empty reference when the parent, the path or the component is absent, so callers test
// Get() and a template may leave parts out.
template <class T>
engine::Ref<T> Part(engine::GameObject* under, const char* path) {
    engine::Transform* t = under ? under->transform().Find(path) : nullptr;
    return engine::Ref<T>(t ? t->gameObject().GetComponent<T>() : nullptr);
}

}  // namespace

void MessageBoxCtrl::OpenMessageBox(const GameAsset& boxType, std::string title, std::string content,
                                    std::function<void(bool)> callback, bool reSetContent) {
    Open(2, boxType, std::move(title), std::move(content), std::move(callback), reSetContent);
}

void MessageBoxCtrl::OpenQueryBox(const GameAsset& boxType, std::string title, std::string content,
                                  std::function<void(bool)> callback, bool reSetContent) {
    Open(1, boxType, std::move(title), std::move(content), std::move(callback), reSetContent);
}

void MessageBoxCtrl::Open(int type, const GameAsset& boxType, std::string title, std::string content,
                          std::function<void(bool)> callback, bool reSetContent) {
    UIManager::instance()->OpenUI(
        boxType, {},
        [type, boxType, title = std::move(title), content = std::move(content), callback = std::move(callback),
         reSetContent](engine::GameObject* window) {
            auto* box = window ? window->GetComponent<MessageBoxCtrl>() : nullptr;
            if (!box) return;
            // Needed before Start, which picks the buttons from it; otherwise the default kind 1
            // would show Yes and No.
            box->_type = type;
            box->_callback = callback;
            box->_boxType = boxType;
            box->answered = false;
            // When false, the texts already in the template stay. Setting them relies on Awake
            // having filled _title and _content; an empty reference is skipped.
            if (reSetContent) {
                if (auto* t = box->_title.Get()) t->text = title;
                if (auto* c = box->_content.Get()) c->text = content;
            }
        });
}

void MessageBoxCtrl::Awake() {
    engine::Transform* content = transform().Find("Content");
    _objContent = engine::Ref<engine::GameObject>(content ? &content->gameObject() : nullptr);
    engine::GameObject* box = _objContent.Get();
    // The paths are child names inside the template and must match it exactly.
    _content = Part<engine::Text>(box, "Content");
    _title = Part<engine::Text>(box, "Tile");
    _yesButton = Part<engine::Button>(box, "Yes");
    _noButton = Part<engine::Button>(box, "No");
    _okButton = Part<engine::Button>(box, "Ok");
    // Yes and Ok both answer true and No answers false, so a message box's callback receives true.
    if (auto* b = _yesButton.Get()) b->onClick.AddListener([this] { Answer(true); }, this);
    if (auto* b = _noButton.Get()) b->onClick.AddListener([this] { Answer(false); }, this);
    if (auto* b = _okButton.Get()) b->onClick.AddListener([this] { Answer(true); }, this);
    JianBianInterCtrl::JianBianByScale(box, {0, 0, 0}, {1, 1, 1}, ScaleTime);
}

void MessageBoxCtrl::Start() {
    if (auto* b = _yesButton.Get()) b->gameObject().SetActive(_type == 1);
    if (auto* b = _noButton.Get()) b->gameObject().SetActive(_type == 1);
    if (auto* b = _okButton.Get()) b->gameObject().SetActive(_type == 2);
}

void MessageBoxCtrl::Answer(bool value) {
    if (answered) return;
    // Set before the callback runs, so a second press or a call back into Answer cannot report
    // twice.
    answered = true;
    // Runs while the box is still open at full size; the shrinking starts after it returns.
    if (_callback) _callback(value);
    if (auto* box = _objContent.Get()) engine::ScaleTo(box->transform(), engine::Vector3(0, 0, 0), ScaleTime).SetEase(engine::Ease::Linear);
    // The scheduled action captures this copy and not the box, so it still works if the box is
    // destroyed before the time is up.
    GameAsset boxType = _boxType;
    // The delay equals the shrinking time, so the window closes as its content reaches zero scale.
    SchudleManger::instance()->MustExecuteSchudle(
        SchudleManger::Action::Function([boxType] { UIManager::instance()->Close(boxType); }), ScaleTime);
}
