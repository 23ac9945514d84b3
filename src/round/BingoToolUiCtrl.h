#pragma once
// Base of the in-round display layer over the game screen: the templates of the icons that fly when cells are
// daubed, the rising labels and time effects built from them, the point the free centre's marker flies from,
// the temporary-objects parent and the page buttons for three to six cards. The room's tools overlay derives
// from it (the called-ball display, the clock and the switches come with it). A component of the layer's
// object; the static instance is the one created last while it lives. Main thread only; flights die with
// their objects.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/BingoNodeType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BingoToolUiCtrl : public engine::Component {
public:
    static BingoToolUiCtrl* instance() { return s_instance.Get(); }

    engine::Ref<engine::GameObject> moveSelecdStartPos;  // "SelecdMoveStarPos"

    void Awake() override;
    void Start() override;

    // The icon template of an item ("FlyObj/..."); null for types without one.
    engine::GameObject* GetFlyObj(BingoNodeType type) const;
    engine::Transform* tempObjParent() const;  // "TempObjParent", or the layer itself

    // Page buttons: "ChangeCard" with "TwoPage" (3 or 4 cards) or "ThreePage" (5 or 6); none for 2 cards or
    // fewer.
    void InitPageSlider(std::int32_t cardCount);
    void UpdatePageButtons(std::int32_t page);  // 1-based
    void DoAddPage();                           // the next page, wrapping; only while paging is allowed
    void DoChangePage(std::int32_t page);       // 0-based; only while paging is allowed

    // Rising labels from a world position: "+n XP", "+n", or a template with a text.
    void ShowFlyXp(engine::Vector3 startPos, std::int32_t amount);
    void ShowFlyCoin(engine::Vector3 startPos, std::int32_t amount);
    void ShowFlayAdd(engine::Vector3 startPos, engine::GameObject* temp, const std::string& text);
    // "GameTime/TimeAddEeffect" and "GameTime/TimeReduceEeffect" with +n or -n.
    void ShowTimeAddEffect(std::int32_t amount);
    void ShowTimeReduceEffect(std::int32_t amount);

protected:
    virtual void ChildAwake() {}
    virtual void ChildStart() {}

private:
    void ShowTimeEffect(engine::GameObject* temp, std::int32_t amount);

    static inline engine::Ref<BingoToolUiCtrl> s_instance;
    engine::Ref<engine::GameObject> m_FlyObj;
    engine::Ref<engine::Transform> m_TempObjParent;
    engine::Ref<engine::GameObject> m_ReduceTimeEffect;
    engine::Ref<engine::GameObject> m_AddTimeEffect;
    engine::Ref<engine::GameObject> _changePagePart;
    engine::Ref<engine::GameObject> _nowUsePagePart;
};
