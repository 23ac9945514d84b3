#pragma once
// A message box (OK) or question box (Yes and No) opened from one of the MessageBoxType templates: its content
// scales in over 0.3 s; a press answers the callback, scales it out and closes the box 0.3 s later.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/GameAsset.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct MessageBoxType {
    static inline const GameAsset SlotQuit{"messageBox", "Prefabs/Common/MessageBox/MessageBoxSlotQuit"};
    static inline const GameAsset BingoTip{"messageBox", "Prefabs/Common/MessageBox/MessageBoxBingoTip"};
};

class MessageBoxCtrl : public engine::Component {
public:
    static void OpenMessageBox(const GameAsset& boxType, std::string title, std::string content,
                               std::function<void(bool)> callback, bool reSetContent = true);
    static void OpenQueryBox(const GameAsset& boxType, std::string title, std::string content,
                             std::function<void(bool)> callback, bool reSetContent = true);

    int BoxKind() const { return _type; }  // 1 question, 2 message

    void Awake() override;
    void Start() override;

private:
    static void Open(int type, const GameAsset& boxType, std::string title, std::string content,
                     std::function<void(bool)> callback, bool reSetContent);
    void Answer(bool value);

    std::function<void(bool)> _callback;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::GameObject> _objContent;
    GameAsset _boxType;
    int _type = 1;
    bool answered = false;  // one answer per box: later presses during the close are ignored
};
