#pragma once
// A recycling list: a fixed number of children (one more than the window shows) covers an endless run of data
// rows. The owner scrolls it with Move; a child that leaves one end is moved to the other and told its new data
// row. Nothing is created or destroyed while scrolling. World units; main thread.
// Children are made from childPrefab (a template; "childPrefab" in templates names its path).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "framework/ui/FixCountLayout.h"
#include "framework/ui/FixedCountChildItem.h"

namespace engine {
class Template;
}

class FixCountScorll : public engine::Component {
public:
    bool isAutoSize = false;
    std::string childPrefabPath;                          // template path, loaded when the list wakes
    std::shared_ptr<const engine::Template> childPrefab;  // or set by the owner
    engine::Vector2 activeSize{1, 1};
    engine::Vector2 childSize{1, 1};
    FixCountScorllAspect aspect = FixCountScorllAspect::vertical;
    std::function<void(int posIndex, int dataIndex, engine::GameObject*)> onCreateChildItem;
    std::function<void(int dataIndex, engine::GameObject*)> onUpdateChildItemDataIndex;
    std::function<void(int posIndex, engine::GameObject*)> onUpdateChildItemPosIndex;
    bool canMove = true;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field{"isAutoSize", &FixCountScorll::isAutoSize},
                               engine::Field{"childPrefab", &FixCountScorll::childPrefabPath},
                               engine::Field{"activeSize", &FixCountScorll::activeSize},
                               engine::Field{"childSize", &FixCountScorll::childSize},
                               engine::Field{"aspect", &FixCountScorll::aspect},
                               engine::Field{"canMove", &FixCountScorll::canMove});
    }

    std::vector<std::unique_ptr<FixedCountChildItem>>& childItems() { return m_AllChildItems; }
    int ChildCount() const { return m_ChildCount; }
    const FixCountLayout& Layout() const { return layout; }

    virtual void AutoInit();
    virtual void InitFixCountScorll();
    virtual void InitScorllSize();
    virtual void InitChildCount();
    virtual void InitChild();
    virtual engine::GameObject* CreateChild(int posIndex);
    void UpdateTargetPos();
    // Moves every child along the list's direction by distance, then recycles at most one child.
    virtual void Move(engine::Vector3 distance);
    virtual void CheckOverSize();
    virtual void DoChange(bool isAdd);
    virtual void UpdatePosIndex();
    virtual void FocusPos();

    void Awake() override;
    void Start() override;

protected:
    engine::Vector3 SlotPosition(int k) const;

    std::vector<std::unique_ptr<FixedCountChildItem>> m_AllChildItems;  // window order: 0 is top or left
    FixCountLayout layout;  // m_ScorllSize: its Top, Bottom, Left and Right
    int m_ChildCount = 0;
    float centerZ = 0;
};
