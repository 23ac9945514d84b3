#pragma once
// The rule pop-up (how to play): shows the demo content of its Level, whose panel daubs the demo card through
// the tapping hands made here, hosts tutorial step 5 and flies back to the bet screen's tip button when it
// closes. Window "Prefabs/Bingo2/OtherUI/BingoRuler" of the window manager; the opener sets Level and
// isAutoOpen when the window has loaded, before it starts. A Level of 0 or less asks for the current room's
// demo (RoomDemoLevel). Main thread.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "meta/ITouristGuide.h"

namespace engine {
class GameObject;
}
class RulerBingoGridNode;

class BingoRulerUICtrl : public engine::Component, public ITouristGuide {
public:
    static constexpr float AutoCloseSeconds = 6;
    static constexpr float CloseSeconds = 0.5f;
    static constexpr float HandSeconds = 0.5f;
    static constexpr float GuideDelaySeconds = 0.5f;  // after the start, before the tutorial step opens
    static constexpr int GuideStep = 5;
    static constexpr int NextGuideStep = 2;  // over the bet screen, once this pop-up's step ends

    static inline engine::Ref<BingoRulerUICtrl> instance;  // the pop-up made last

    std::int32_t Level = 1;  // 0 or less: the current room's, decided when the pop-up starts
    bool isAutoOpen = false;  // opened without being asked: closes itself after AutoCloseSeconds
    ENGINE_FIELDS(BingoRulerUICtrl, Level, isAutoOpen)  // the opener's settings

    void Awake() override;
    void Start() override;

    // The demo level of a room: its own number where the rule table has an entry and a demo template for it,
    // else the classic demo 1.
    static std::int32_t RoomDemoLevel(std::int32_t room);

    void CloseUI();
    // A tapping hand at the cell (or a world position); HandSeconds later it goes and the callback runs.
    void ShowClickNodeHand(RulerBingoGridNode* node, std::function<void()> callback);
    void ShowClickNodeHand(engine::Vector3 worldPosition, std::function<void()> callback);

    // Tutorial host operations: the end of any step closes the pop-up and hands the tutorial to the bet
    // screen.
    void StartGuide(int) override {}
    void EndGuide(int step) override;

    engine::GameObject* content() const { return _content.Get(); }
    engine::GameObject* demo() const { return _demo.Get(); }

private:
    void LoadDemo();
    void CloseWindow();
    void RequestGuide();

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _rulerContent;
    engine::Ref<engine::GameObject> _hands;
    engine::Ref<engine::GameObject> _clickNodeHand;
    engine::Ref<engine::GameObject> _demo;  // the copy of the demo content
    bool isClosing = false;
};
